#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "app/jvm_host.h"
#include "engine/jni/jni_helper.h"
#include "engine/jni/jvm_test_support.h"

// This program stands in for the game's network-state entry, so the host registers it, and
// counts how often and on which kind of thread the Java part calls it.
namespace {

std::atomic<int> notices{0};
std::atomic<bool> onAttachedNativeThread{false};
std::atomic<bool> hadEnvironment{false};

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_com_zuq_vorlenk_VorLenk_ConnectStateChangeHandle(JNIEnv* env,
                                                                                        jobject) {
    hadEnvironment = env != nullptr && engine::JniHelper::env() == env;
    onAttachedNativeThread = engine::JniHelper::attachedByBridge();
    ++notices;
}

TEST(NetworkNotice, WatcherReportsOnceAtStartOnItsOwnJavaThread) {
    vorlenk::JvmStartOptions options;
    options.classPath = vorlenk::testing::javaPartJar();
    options.watchNetwork = true;
    options.extraOptions = {"-Dvorlenk.networkSettleMillis=0"};
    ASSERT_TRUE(vorlenk::startJavaVM(options));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (notices == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(hadEnvironment);
    // A Java thread has its environment already: the bridge attaches nothing.
    EXPECT_FALSE(onAttachedNativeThread);
}

TEST(NetworkNotice, JavaSideNoticeReachesTheNativeEntry) {
    ASSERT_TRUE(vorlenk::testing::startTestJvm(vorlenk::testing::javaPartJar()));
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(engine::JniHelper::callStaticVoidMethod("com/zuq/vorlenk/VorLenk",
                                                            "networkStateChanged"));
        EXPECT_EQ(notices, i);
    }
}
