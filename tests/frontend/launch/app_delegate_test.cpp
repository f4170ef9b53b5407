/*
 * Takes an AppDelegate through launch, background, foreground and destruction, and checks what
 * that does to the shared director, the settings file and the recorded audio calls. The tests
 * begin with a director that was reset and an empty audio record, and those that need a launched
 * app call onLaunch themselves. Tests that compare audio calls clear the record once more just
 * before the step they look at, so the expected list covers that step alone.
 */
#include "frontend/app_delegate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_backend.h"
#include "engine/storage/settings_store.h"
#include "frontend/start_scene.h"
#include "support/game_fixture.h"

namespace {

using engine::AudioOp;

class AppDelegateTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The base fixture has to be set up first, since the resets here undo the running state it
        // leaves behind.
        director().reset();  // as the engine is before the launch
        engine::SettingsStore::resetShared();
        audio()->clear();
        app_ = std::make_unique<AppDelegate>();
    }

    // Keeps the order of the calls and drops their files, so a test can compare a whole sequence
    // in one go and an extra call fails it too.
    std::vector<AudioOp> audioOps() const {
        std::vector<AudioOp> ops;
        for (const engine::AudioCall& call : audio()->calls()) {
            ops.push_back(call.op);
        }
        return ops;
    }

    std::unique_ptr<AppDelegate> app_;
};

TEST_F(AppDelegateTest, LaunchSetsUpTheScreenAndShowsTheFirstScene) {
    ASSERT_TRUE(app_->onLaunch());
    EXPECT_EQ(director().winSize().width, 480);
    EXPECT_EQ(director().winSize().height, 800);
    EXPECT_EQ(director().visibleSize().height, 800);
    EXPECT_FALSE(director().isFrameRateShown());
    EXPECT_FLOAT_EQ(director().frameInterval(), 1.0f / 60.0f);
    EXPECT_EQ(director().windowTitle(), "Vorlenk");
    advanceFrames();
    EXPECT_NE(findByType<StartScene>(), nullptr);
}

TEST_F(AppDelegateTest, SettingsFilesKeepTheNameTheyHaveAlwaysHad) {
    ASSERT_TRUE(app_->onLaunch());
    engine::SettingsStore::shared().setInt("LevelUnlock", 2);
    // The file is read back straight from disk, so the value has to be written out first.
    ASSERT_TRUE(engine::SettingsStore::shared().flush());
    std::ifstream file(engine::SettingsStore::filePath());
    std::string firstLine;
    std::getline(file, firstLine);
    EXPECT_EQ(firstLine, "vorlenk-settings 1");
}

TEST_F(AppDelegateTest, BackgroundStopsTheLoopAndPausesTheMusicForegroundRestartsBoth) {
    ASSERT_TRUE(app_->onLaunch());
    advanceFrames();
    audio()->clear();
    goToBackground();
    EXPECT_FALSE(director().isAnimating());
    comeToForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(audioOps(), (std::vector<AudioOp>{AudioOp::PauseMusic, AudioOp::ResumeMusic}));
}

TEST_F(AppDelegateTest, TeardownEndsTheAudioEngine) {
    ASSERT_TRUE(app_->onLaunch());
    audio()->clear();
    // Destroying the delegate is the step under test; app_ is null from here on.
    app_.reset();
    EXPECT_EQ(audioOps(), std::vector<AudioOp>{AudioOp::End});
}

TEST_F(AppDelegateTest, NamesTheNetworkNoticeForTheJavaPart) {
    std::vector<engine::JavaNative> natives = app_->javaNatives();
    ASSERT_EQ(natives.size(), 1u);
    EXPECT_STREQ(natives[0].classPath, "com/zuq/vorlenk/VorLenk");
    EXPECT_STREQ(natives[0].name, "ConnectStateChangeHandle");
    EXPECT_STREQ(natives[0].signature, "()V");
    EXPECT_NE(natives[0].function, nullptr);
}

}  // namespace
