#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>

#include "engine/jni/jvm_test_support.h"
#include "identity_test_support.h"
#include "upload/connect.h"

// These run against a counting stand-in of the Java part's Tool (see java/).
using vorlenk::testing::setJavaProperty;
using vorlenk::testing::startTestJvm;

namespace {

// The stand-in's VM, which the first test of the process starts (a process can create only
// one), with both identity properties empty and the cache empty, as a fresh start has them.
class IdentityCacheFill : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(startTestJvm(IDENTITY_STUB_JAR));
        setJavaProperty("vorlenk.imei", "");
        setJavaProperty("vorlenk.imsi", "");
        Connect::forgetCachedIdentityForTesting();
        for (const char* method : {"getImei", "getImsi", "getPhoneType"}) {
            callsBefore_[method] = stubToolCalls(method);
        }
    }

    // The calls the stand-in has seen of the method during this test.
    int calls(const std::string& method) { return stubToolCalls(method) - callsBefore_[method]; }

private:
    std::map<std::string, int> callsBefore_;
};

}  // namespace

TEST_F(IdentityCacheFill, TwoThreadsAtOnceFetchOnce) {
    setJavaProperty("vorlenk.imei", "356938035643809");
    setJavaProperty("vorlenk.imsi", "460001234567890");
    std::string imei[2], imsi[2];
    std::thread first([&] { Connect::getCachedIdentity(imei[0], imsi[0]); });
    std::thread second([&] { Connect::getCachedIdentity(imei[1], imsi[1]); });
    first.join();
    second.join();
    EXPECT_EQ(calls("getImei"), 1);
    EXPECT_EQ(calls("getImsi"), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(imei[i], "356938035643809");
        EXPECT_EQ(imsi[i], "460001234567890");
    }
}

TEST_F(IdentityCacheFill, FetchedAgainWhileBothAreEmpty) {
    std::string imei, imsi;
    Connect::getCachedIdentity(imei, imsi);
    Connect::getCachedIdentity(imei, imsi);
    EXPECT_EQ(calls("getImei"), 2);
    EXPECT_EQ(calls("getImsi"), 2);
    // Only the IMSI known: that is enough to keep both from then on.
    setJavaProperty("vorlenk.imsi", "460001234567890");
    Connect::getCachedIdentity(imei, imsi);
    Connect::getCachedIdentity(imei, imsi);
    EXPECT_EQ(calls("getImsi"), 3);
    EXPECT_EQ(imei, "");
    EXPECT_EQ(imsi, "460001234567890");
}

TEST_F(IdentityCacheFill, NullFromJavaIsTheEmptyText) {
    EXPECT_EQ(Connect::getPhoneType(), "");
    EXPECT_EQ(calls("getPhoneType"), 1);
    // A method the stand-in lacks is no failure either.
    EXPECT_EQ(Connect::getBusinessID(), "");
}
