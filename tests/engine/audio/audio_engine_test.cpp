#include "engine/audio/audio_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/recording_backend.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The defaults describe a call that carries no file, loop flag or volume, so entries such as
// PauseMusic need only the operation.
AudioCall call(AudioOp op, std::string file = {}, bool loop = false, float volume = 0.0f) {
    return AudioCall{op, std::move(file), loop, volume};
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        assets_ = fs::temp_directory_path() / ("audio_engine_test_" + std::to_string(::getpid()));
        fs::create_directories(assets_ / "sounds");
        // The content is no real sound. The file only has to exist, since the recording backend
        // decodes nothing.
        std::ofstream(assets_ / "sounds" / "Click_01.ogg") << "present";
        std::ofstream(assets_ / "sounds" / "MainUI.ogg") << "present";
        FileUtils::setAssetRoot(assets_.string());
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
        setLogSink([this](LogLevel level, const std::string& tag, const std::string& text) {
            if (tag == "audio" && level >= LogLevel::Info) {
                lines_.push_back(text);
            }
        });
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The engine takes ownership of the backend in the next step, so the raw pointer is
        // fetched first and is valid only while the engine keeps that backend.
        recording_ = backend.get();
        audio_.installBackend(std::move(backend));
    }
    void TearDown() override {
        setLogSink({});
        fs::remove_all(assets_);
    }

    fs::path assets_;
    std::vector<std::string> lines_;
    AudioEngine audio_;
    RecordingAudioBackend* recording_ = nullptr;
};

TEST_F(AudioEngineTest, EveryCallReachesTheBackendInOrderWithTheVolumeInForce) {
    audio_.preloadBackgroundMusic("sounds/MainUI.ogg");
    audio_.preloadEffect("sounds/Click_01.ogg");
    audio_.setBackgroundMusicVolume(0.4f);
    audio_.setEffectsVolume(0.5f);
    // No loop argument is given here, and the expected list shows that music loops by default. The
    // later call passes false and must be recorded that way.
    audio_.playBackgroundMusic("sounds/MainUI.ogg");
    audio_.playEffect("sounds/Click_01.ogg");
    audio_.pauseBackgroundMusic();
    audio_.resumeBackgroundMusic();
    audio_.setEffectsVolume(0.0f);
    audio_.playEffect("sounds/Click_01.ogg");  // muted effects still go through
    audio_.stopAllEffects();
    audio_.playBackgroundMusic("sounds/MainUI.ogg", false);
    audio_.end();

    // Play calls carry the volume set last for their kind: 0.4 for music, 0.5 for the first effect
    // and 0 for the second. Calls without a volume of their own keep the default 0.
    std::vector<AudioCall> expected = {
        call(AudioOp::PreloadMusic, "sounds/MainUI.ogg"),
        call(AudioOp::PreloadEffect, "sounds/Click_01.ogg"),
        call(AudioOp::SetMusicVolume, "", false, 0.4f),
        call(AudioOp::SetEffectsVolume, "", false, 0.5f),
        call(AudioOp::PlayMusic, "sounds/MainUI.ogg", true, 0.4f),
        call(AudioOp::PlayEffect, "sounds/Click_01.ogg", false, 0.5f),
        call(AudioOp::PauseMusic),
        call(AudioOp::ResumeMusic),
        call(AudioOp::SetEffectsVolume, "", false, 0.0f),
        call(AudioOp::PlayEffect, "sounds/Click_01.ogg", false, 0.0f),
        call(AudioOp::StopAllEffects),
        call(AudioOp::PlayMusic, "sounds/MainUI.ogg", false, 0.4f),
        call(AudioOp::End),
    };
    EXPECT_EQ(recording_->calls(), expected);
    EXPECT_EQ(recording_->count(AudioOp::PlayEffect, "sounds/Click_01.ogg"), 2);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(AudioEngineTest, VolumesAreKeptBetweenZeroAndOne) {
    struct Case {
        float asked;
        float kept;
    };
    // Values beyond the range land on the nearer end, so -0.5 gives 0 and infinity gives 1. NAN
    // compares false with both bounds and would slip through a plain clamp, so it needs its own
    // rule: it becomes 0.
    const Case cases[] = {{0.4f, 0.4f}, {0.0f, 0.0f}, {1.0f, 1.0f},    {-0.5f, 0.0f},
                          {1.5f, 1.0f}, {NAN, 0.0f},  {INFINITY, 1.0f}};
    for (const Case& c : cases) {
        audio_.setBackgroundMusicVolume(c.asked);
        audio_.setEffectsVolume(c.asked);
        EXPECT_EQ(audio_.backgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_EQ(audio_.effectsVolume(), c.kept) << c.asked;
        // The effects volume was set last, so the newest recorded call is that one. It shows that
        // the backend receives the limited value, not the one asked for.
        EXPECT_EQ(recording_->calls().back().volume, c.kept) << c.asked;
    }
}

TEST_F(AudioEngineTest, AMissingFileIsLoggedOnceByNameAndTheCallsGoOn) {
    for (int i = 0; i < 3; ++i) {
        audio_.playEffect("sounds/Warning.ogg");
    }
    audio_.preloadBackgroundMusic("sounds/Level01.ogg");
    audio_.playBackgroundMusic("sounds/Level01.ogg");

    // Three plays of one missing file give one line, as do a preload and a play of another. The
    // line carries the name the caller used, not the full path.
    EXPECT_EQ(lines_, (std::vector<std::string>{"sound file missing: sounds/Warning.ogg",
                                                "sound file missing: sounds/Level01.ogg"}));
    EXPECT_EQ(recording_->count(AudioOp::PlayEffect, "sounds/Warning.ogg"), 3);
    EXPECT_EQ(recording_->count(AudioOp::PlayMusic, "sounds/Level01.ogg"), 1);
}

TEST_F(AudioEngineTest, CallsWithNothingPlayingAndAfterTheEndAreHarmless) {
    audio_.pauseBackgroundMusic();
    audio_.resumeBackgroundMusic();
    audio_.stopAllEffects();
    audio_.end();
    audio_.playEffect("sounds/Click_01.ogg");
    // The engine still forwards calls after end(), so the effect must be the newest entry, after
    // End.
    EXPECT_EQ(recording_->calls().back().op, AudioOp::PlayEffect);
}

TEST(AudioEngineSilence, HeadlessRunsSilentAndSaysSoOnce) {
    std::vector<std::string> lines;
    // The sink refers to the local lines, so it is removed before this test returns.
    setLogSink([&](LogLevel, const std::string& tag, const std::string& text) {
        if (tag == "audio") {
            lines.push_back(text);
        }
    });
    FileUtils::setAssetRoot(fs::temp_directory_path().string());
    AudioEngine audio;
    audio.useSilence("headless mode");
    audio.setBackgroundMusicVolume(0.3f);
    audio.playBackgroundMusic("sounds/none.ogg");
    audio.playBackgroundMusic("sounds/none.ogg");
    audio.pauseBackgroundMusic();
    audio.end();
    setLogSink({});

    // Going silent does not skip the file check: the missing track is still reported, and only
    // once for two plays.
    EXPECT_EQ(lines, (std::vector<std::string>{"no sound: headless mode",
                                               "sound file missing: sounds/none.ogg"}));
    // The volume is remembered although nothing can be heard.
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 0.3f);
}

// The driver name overrides whatever the environment chose and matches no SDL driver, so opening a
// device fails. No backend is installed and useSilence is not called, so the engine has to find
// this out for itself.
TEST(AudioEngineSilence, NoAudioDeviceMeansSilenceWithOneLogLine) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, const std::string& tag, const std::string& text) {
        if (tag == "audio") {
            lines.push_back(text);
        }
    });
    FileUtils::setAssetRoot(fs::temp_directory_path().string());
    AudioEngine audio;
    audio.setEffectsVolume(0.5f);
    audio.stopAllEffects();
    audio.end();
    setLogSink({});

    // Three calls go to an engine without a device, yet the failure may be logged only once.
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The reason after the prefix is left open.
    EXPECT_EQ(lines[0].rfind("no sound: ", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace engine
