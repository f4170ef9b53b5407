#include <gtest/gtest.h>

#include <thread>

#include "engine/jni/jvm_test_support.h"
#include "identity_test_support.h"
#include "upload/connect.h"

// These run against a counting stand-in of the Java part's Tool (see java/).
using vorlenk::testing::setJavaProperty;
using vorlenk::testing::startTestJvm;

TEST(IdentityCacheFill, TwoThreadsAtOnceFetchOnce) {
    ASSERT_TRUE(startTestJvm(IDENTITY_STUB_JAR,
                             {"-Dvorlenk.imei=356938035643809", "-Dvorlenk.imsi=460001234567890"}));
    std::string imei[2], imsi[2];
    std::thread first([&] { Connect::getCachedIdentity(imei[0], imsi[0]); });
    std::thread second([&] { Connect::getCachedIdentity(imei[1], imsi[1]); });
    first.join();
    second.join();
    EXPECT_EQ(stubToolCalls("getImei"), 1);
    EXPECT_EQ(stubToolCalls("getImsi"), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(imei[i], "356938035643809");
        EXPECT_EQ(imsi[i], "460001234567890");
    }
}

TEST(IdentityCacheFill, FetchedAgainWhileBothAreEmpty) {
    ASSERT_TRUE(startTestJvm(IDENTITY_STUB_JAR));
    std::string imei, imsi;
    Connect::getCachedIdentity(imei, imsi);
    Connect::getCachedIdentity(imei, imsi);
    EXPECT_EQ(stubToolCalls("getImei"), 2);
    EXPECT_EQ(stubToolCalls("getImsi"), 2);
    // Only the IMSI known: that is enough to keep both from then on.
    setJavaProperty("vorlenk.imsi", "460001234567890");
    Connect::getCachedIdentity(imei, imsi);
    Connect::getCachedIdentity(imei, imsi);
    EXPECT_EQ(stubToolCalls("getImsi"), 3);
    EXPECT_EQ(imei, "");
    EXPECT_EQ(imsi, "460001234567890");
}

TEST(IdentityCacheFill, NullFromJavaIsTheEmptyText) {
    ASSERT_TRUE(startTestJvm(IDENTITY_STUB_JAR));
    EXPECT_EQ(Connect::getPhoneType(), "");
    EXPECT_EQ(stubToolCalls("getPhoneType"), 1);
    // A method the stand-in lacks is no failure either.
    EXPECT_EQ(Connect::getBusinessID(), "");
}
