#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "app/jvm_host.h"
#include "engine/jni/jni_helper.h"
#include "engine/jni/jvm_test_support.h"

// This program registers its own network-state entry in place of the game's, and counts how
// often and on which kind of thread the Java part calls it.
namespace {

std::atomic<int> notices{0};
std::atomic<bool> onAttachedNativeThread{false};
std::atomic<bool> hadEnvironment{false};

void JNICALL countNotice(JNIEnv* env, jobject) {
    hadEnvironment = env != nullptr && engine::JniHelper::env() == env;
    onAttachedNativeThread = engine::JniHelper::attachedByBridge();
    ++notices;
}

const std::vector<engine::JavaNative> kCountingEntry = {{"com/zuq/vorlenk/VorLenk",
                                                         "ConnectStateChangeHandle", "()V",
                                                         reinterpret_cast<void*>(&countNotice)}};

}  // namespace

TEST(NetworkNotice, WatcherReportsOnceAtStartOnItsOwnJavaThread) {
    vorlenk::JvmStartOptions options;
    options.classPath = vorlenk::testing::javaPartJar();
    options.watchNetwork = true;
    options.extraOptions = {"-Dvorlenk.networkSettleMillis=0"};
    options.gameNatives = kCountingEntry;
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
    ASSERT_TRUE(
        vorlenk::testing::startTestJvm(vorlenk::testing::javaPartJar(), {}, kCountingEntry));
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(engine::JniHelper::callStaticVoidMethod("com/zuq/vorlenk/VorLenk",
                                                            "networkStateChanged"));
        EXPECT_EQ(notices, i);
    }
}
