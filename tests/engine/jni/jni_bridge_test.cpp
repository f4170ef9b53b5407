/*
 * Exercises JniHelper with and without a Java VM, and through it the app's Java part calling back
 * into native code. JvmBridge makes sure of the VM before each test, while JniWithoutVM hides it.
 * The later tests call static Java methods by name and then look at effects outside the bridge:
 * the thread count, SDL's screen saver, the reported window size and the log.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "engine/jni/jni_helper.h"
#include "engine/jni/jvm_test_support.h"
#include "engine/platform/log.h"
#include "engine/platform/screen_saver.h"

using engine::JniHelper;
using engine::JniMethodInfo;
using vorlenk::testing::javaPartJar;
using vorlenk::testing::startTestJvm;

namespace {

// A failed ASSERT in SetUp keeps the test body from running, so the bodies can use
// JniHelper::env() without first checking that the VM started.
class JvmBridge : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(startTestJvm(javaPartJar())); }
};

// The bridge as the game has it without a Java VM. A process can start only one VM, and an
// earlier test of this one may have started it: the bridge is then kept from it for the test.
class JniWithoutVM : public ::testing::Test {
protected:
    void SetUp() override {
        held_ = JniHelper::javaVM();
        JniHelper::setJavaVM(nullptr);
    }
    // Restoring belongs here because TearDown runs even when an ASSERT has left the test body
    // early; otherwise later tests in the process would find no VM.
    void TearDown() override { JniHelper::setJavaVM(held_); }

private:
    JavaVM* held_ = nullptr;
};

}  // namespace

TEST_F(JniWithoutVM, EveryLookUpFailsCleanly) {
    ASSERT_EQ(JniHelper::javaVM(), nullptr);
    EXPECT_EQ(JniHelper::env(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/zuq/vorlenk/Tool", "getImei",
                                                "()Ljava/lang/String;"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("com/zuq/vorlenk/Tool", "acquireWakeScreenLock"));
    EXPECT_EQ(JniHelper::callStaticStringMethod("com/zuq/vorlenk/Tool", "getPhoneType"), "");
    EXPECT_EQ(JniHelper::jstringToUtf8(nullptr, nullptr), "");
}

TEST_F(JvmBridge, MissingClassOrMethodFailsWithoutPendingException) {
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {"com/zuq/vorlenk/NoSuchClass", "getImei", "()Ljava/lang/String;"},
        {"com/zuq/vorlenk/Tool", "noSuchMethod", "()Ljava/lang/String;"},
        {"com/zuq/vorlenk/Tool", "getImei", "()V"},  // right name, wrong signature
    };
    JNIEnv* env = JniHelper::env();
    for (const Case& c : cases) {
        JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.classPath, c.method, c.signature))
            << c.classPath << "." << c.method << c.signature;
        // JNI's own look-ups leave a Java exception pending when they find nothing, and few JNI
        // calls are allowed until it is cleared. They match the whole signature, return type
        // included, which is why getImei with ()V is not found.
        EXPECT_FALSE(env->ExceptionCheck());
    }
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("com/zuq/vorlenk/NoSuchClass", "run"));
    EXPECT_EQ(JniHelper::callStaticStringMethod("com/zuq/vorlenk/Tool", "noSuchMethod"), "");
}

TEST_F(JvmBridge, TextsRoundTripAsRealUtf8) {
    JNIEnv* env = JniHelper::env();
    // Plain, accented, CJK, and a character outside the BMP, which JNI's modified UTF-8 would
    // turn into six bytes instead of four; and a NUL, which modified UTF-8 encodes as two.
    const std::string texts[] = {
        "", "ZUQ", "Ünïcödé", "游戏", "\xF0\x9F\x9B\xA9 jet", std::string("a\0b", 3)};
    for (const std::string& text : texts) {
        jstring java = JniHelper::utf8ToJstring(env, text);
        ASSERT_NE(java, nullptr);
        EXPECT_EQ(JniHelper::jstringToUtf8(env, java), text);
        // Local references are released by themselves when native code returns to Java, which does
        // not happen between the texts, so each one is deleted here.
        env->DeleteLocalRef(java);
    }
    EXPECT_EQ(JniHelper::jstringToUtf8(env, nullptr), "");
}

TEST_F(JvmBridge, CallsStaticMethodsOfTheJavaPart) {
    EXPECT_EQ(JniHelper::callStaticStringMethod("com/zuq/vorlenk/Tool", "getSimIsValid"), "0");
    EXPECT_TRUE(
        JniHelper::callStaticVoidMethod("com/zuq/recommend/RecommendFactory", "showRecommend"));
    for (const char* method : {"startGame", "rateGame", "moreGame", "exitGame"}) {
        EXPECT_TRUE(
            JniHelper::callStaticVoidMethod("com/brundo/kelbrinu/QuellinBrightOrchard", method))
            << method;
    }
}

TEST_F(JvmBridge, NativeThreadIsAttachedOnDemandAndDetachedWhenItEnds) {
    const int before = vorlenk::testing::javaThreadCount();
    int during = 0;
    bool attached = false;
    std::string text;
    // Both readings are taken inside the worker, after the call that attaches it, because the
    // attachment is gone once the thread ends. The detach must be complete when join() returns, so
    // that the count is back at its old value.
    std::thread worker([&] {
        text = JniHelper::callStaticStringMethod("com/zuq/vorlenk/Tool", "getSimIsValid");
        attached = JniHelper::attachedByBridge();
        during = vorlenk::testing::javaThreadCount();
    });
    worker.join();
    EXPECT_EQ(text, "0");
    EXPECT_TRUE(attached);
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(vorlenk::testing::javaThreadCount(), before);
    // The thread that created the VM is the VM's own, never detached by the bridge.
    EXPECT_FALSE(JniHelper::attachedByBridge());
}

TEST_F(JvmBridge, WakeLockKeepsTheDesktopScreenSaverOff) {
    // SDL picks its video driver during initialisation, so the variable has to be set first; the
    // dummy driver needs no display.
    ASSERT_EQ(SDL_setenv("SDL_VIDEODRIVER", "dummy", 1), 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL switches the screen saver off by default when video starts. It is enabled first, since
    // otherwise the check after acquireWakeScreenLock would pass even if that call did nothing.
    engine::setKeepScreenOn(false);
    ASSERT_TRUE(SDL_IsScreenSaverEnabled());

    ASSERT_TRUE(JniHelper::callStaticVoidMethod("com/zuq/vorlenk/Tool", "acquireWakeScreenLock"));
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    // Releasing twice (the main menu releases whether or not a battle ran) is harmless.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(
            JniHelper::callStaticVoidMethod("com/zuq/vorlenk/Tool", "releaseWakeScreenLock"));
        EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(JvmBridge, ResolutionIsTheOpenWindowsPixelSize) {
    // With no window open the answer comes from this property; once a window exists, its size
    // wins. The two sizes differ so that the second check can tell them apart.
    vorlenk::testing::setJavaProperty("vorlenk.windowSize", "480x800");
    EXPECT_EQ(JniHelper::callStaticStringMethod("com/zuq/vorlenk/Tool", "getPhoneResolution"),
              "480x800");

    ASSERT_EQ(SDL_setenv("SDL_VIDEODRIVER", "dummy", 1), 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 360, 640, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    EXPECT_EQ(JniHelper::callStaticStringMethod("com/zuq/vorlenk/Tool", "getPhoneResolution"),
              "360x640");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(JvmBridge, NoticeWithoutTheGamesEntryIsDroppedWithOneLogLine) {
    // This test registers no network-state entry.
    std::vector<std::string> lines;
    std::mutex linesMutex;
    engine::setLogSink([&](engine::LogLevel, const std::string& tag, const std::string& text) {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.push_back(tag + ": " + text);
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(
            JniHelper::callStaticVoidMethod("com/zuq/vorlenk/VorLenk", "networkStateChanged"));
    }
    // The sink refers to the local lines and linesMutex, so it is removed before they go out of
    // scope and before the ASSERT below, which may return from the test early.
    engine::setLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "VorLenk: the game has no network-state entry; notices are dropped");
}
