#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/jni/jni_helper.h"
#include "engine/jni/jvm_test_support.h"
#include "upload/connect.h"

using vorlenk::testing::javaPartJar;
using vorlenk::testing::setJavaProperty;
using vorlenk::testing::startTestJvm;

namespace {

struct Getter {
    const char* property;
    std::function<std::string()> get;
};

const Getter kGetters[] = {
    {"vorlenk.imei", Connect::getIMEI},
    {"vorlenk.imsi", Connect::getIMSI},
    {"vorlenk.businessID", Connect::getBusinessID},
    {"vorlenk.packageID", Connect::getPackageID},
    {"vorlenk.phoneType", Connect::getPhoneType},
    {"vorlenk.phoneResolution", Connect::getPhoneResolution},
    {"vorlenk.dbVersion", Connect::getDBVersion},
    {"vorlenk.simIsValid", Connect::getSimIsValid},
};

}  // namespace

TEST(DeviceIdentity, EachGetterReturnsItsPropertyText) {
    ASSERT_TRUE(startTestJvm(javaPartJar()));
    int n = 0;
    for (const Getter& getter : kGetters) {
        std::string value = std::string("value-") + std::to_string(++n);
        setJavaProperty(getter.property, value);
        EXPECT_EQ(getter.get(), value) << getter.property;
    }
    // Outside ASCII, and outside the BMP: the bytes are UTF-8, not JNI's modified form.
    setJavaProperty("vorlenk.phoneType", "Pixel Ünï 游戏 \xF0\x9F\x9B\xA9");
    EXPECT_EQ(Connect::getPhoneType(), "Pixel Ünï 游戏 \xF0\x9F\x9B\xA9");
}

TEST(DeviceIdentity, DesktopDefaultsAndEmptyProperties) {
    ASSERT_TRUE(startTestJvm(
        javaPartJar(),
        {"-Dvorlenk.windowSize=480x800", "-Dvorlenk.phoneResolution=", "-Dvorlenk.dbVersion="}));
    // No personal identifiers are made up on a desktop.
    EXPECT_EQ(Connect::getIMEI(), "");
    EXPECT_EQ(Connect::getIMSI(), "");
    EXPECT_EQ(Connect::getBusinessID(), "");
    EXPECT_EQ(Connect::getPackageID(), "");
    EXPECT_EQ(Connect::getSimIsValid(), "0");
    EXPECT_NE(Connect::getPhoneType().find("Linux"), std::string::npos);
    // Set but empty is empty, whatever the default would be.
    EXPECT_EQ(Connect::getPhoneResolution(), "");
    EXPECT_EQ(Connect::getDBVersion(), "");
}

TEST(DeviceIdentity, ResolutionAndDatabaseVersionDefaults) {
    ASSERT_TRUE(startTestJvm(javaPartJar(), {"-Dvorlenk.windowSize=720x1200"}));
    EXPECT_EQ(Connect::getPhoneResolution(), "720x1200");
    EXPECT_FALSE(Connect::getDBVersion().empty());
}

TEST(DeviceIdentity, WithoutTheJavaClassEveryTextIsEmpty) {
    ASSERT_TRUE(startTestJvm("/nonexistent/vorlenk.jar"));
    for (const Getter& getter : kGetters) {
        EXPECT_EQ(getter.get(), "") << getter.property;
    }
    std::string imei = "x", imsi = "x";
    Connect::getCachedIdentity(imei, imsi);
    EXPECT_EQ(imei, "");
    EXPECT_EQ(imsi, "");
}

TEST(DeviceIdentity, WithoutAJavaVMEveryTextIsEmpty) {
    for (const Getter& getter : kGetters) {
        EXPECT_EQ(getter.get(), "") << getter.property;
    }
}

TEST(DeviceIdentity, GetterWorksOnAFreshNativeThreadThatThenDetaches) {
    ASSERT_TRUE(startTestJvm(javaPartJar(), {"-Dvorlenk.imei=356938035643809"}));
    const int before = vorlenk::testing::javaThreadCount();
    std::string imei;
    bool attached = false;
    std::thread worker([&] {
        imei = Connect::getIMEI();
        attached = engine::JniHelper::attachedByBridge();
    });
    worker.join();
    EXPECT_EQ(imei, "356938035643809");
    EXPECT_TRUE(attached);
    EXPECT_EQ(vorlenk::testing::javaThreadCount(), before);
}

TEST(IdentityCache, KeepsAtMostNineteenBytes) {
    ASSERT_TRUE(startTestJvm(javaPartJar(), {"-Dvorlenk.imei=3569380356438091234567890",
                                             "-Dvorlenk.imsi=460001234567890"}));
    std::string imei, imsi;
    Connect::getCachedIdentity(imei, imsi);
    EXPECT_EQ(imei, "3569380356438091234");  // the first 19 of 25
    EXPECT_EQ(imsi, "460001234567890");      // 15 digits, whole
    // Filled once: a later change in the Java part is not fetched again.
    setJavaProperty("vorlenk.imei", "111111111111111");
    Connect::getCachedIdentity(imei, imsi);
    EXPECT_EQ(imei, "3569380356438091234");
}
