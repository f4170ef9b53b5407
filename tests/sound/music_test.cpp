/*
 * Checks which calls the Music functions cause on the shared audio engine. The fixture installs a
 * recording backend, sets known volumes and empties the log; a test then runs Music functions and
 * compares the recorded calls with an expected list. Vector equality makes number, order and
 * arguments all count, so a missing or extra call fails too.
 */
#include "sound/music.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_backend.h"

namespace {

using engine::AudioCall;
using engine::AudioOp;

// The defaults are the values expected for arguments an operation does not carry:
// call(AudioOp::PauseMusic) stands for an empty file, no loop and volume 0.
AudioCall call(AudioOp op, std::string file = {}, bool loop = false, float volume = 0.0f) {
    return AudioCall{op, std::move(file), loop, volume};
}

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // Taken before the move, since afterwards the backend can no longer be reached through
        // this variable.
        recording_ = backend.get();
        engine::AudioEngine::shared().installBackend(std::move(backend));
        // Volumes that differ from the engine's defaults, so a play shows the volume in force.
        engine::AudioEngine::shared().setBackgroundMusicVolume(0.4f);
        engine::AudioEngine::shared().setEffectsVolume(0.5f);
        // Volume changes are recorded as calls themselves, so the log is emptied to start each
        // test at zero.
        recording_->clear();
    }

    // Not owned; usable only while the backend from this test's SetUp stays installed.
    engine::RecordingAudioBackend* recording_ = nullptr;
};

TEST_F(MusicTest, PreloadsTheTwoTracksThenFiveEffectsWithoutTheWarning) {
    Music::preloadResouse();
    const std::vector<AudioCall> expected = {
        call(AudioOp::PreloadMusic, "sounds/MainUI.ogg"),
        call(AudioOp::PreloadMusic, "sounds/Level01.ogg"),
        call(AudioOp::PreloadEffect, "sounds/Click_01.ogg"),
        call(AudioOp::PreloadEffect, "sounds/Item01.ogg"),
        call(AudioOp::PreloadEffect, "sounds/Explode01.ogg"),
        call(AudioOp::PreloadEffect, "sounds/Explode02.ogg"),
        call(AudioOp::PreloadEffect, "sounds/N_Explode03.ogg"),
    };
    EXPECT_EQ(recording_->calls(), expected);
}

// Volumes carry over from one case to the next, so the two setters come last. With
// setEffectVolume(0.25f) placed earlier, the effects after it would be recorded at 0.25 and not at
// the expected 0.5.
TEST_F(MusicTest, EachOperationMakesItsOneCallOrNone) {
    struct Case {
        const char* name;
        std::function<void()> operation;
        // An empty list means that the operation must not reach the backend at all.
        std::vector<AudioCall> calls;
    };
    const std::vector<Case> cases = {
        {"playMainUIBgMusic",
         Music::playMainUIBgMusic,
         {call(AudioOp::PlayMusic, "sounds/MainUI.ogg", true, 0.4f)}},
        {"playLevel_1_BgMusic",
         Music::playLevel_1_BgMusic,
         {call(AudioOp::PlayMusic, "sounds/Level01.ogg", true, 0.4f)}},
        {"playBoss_1_BgMusic", Music::playBoss_1_BgMusic, {}},
        {"stopBackgroundMusic", [] { Music::stopBackgroundMusic(false); }, {}},
        {"stopBackgroundMusic(true)", [] { Music::stopBackgroundMusic(true); }, {}},
        {"pauseBackgroundMusic", Music::pauseBackgroundMusic, {call(AudioOp::PauseMusic)}},
        {"resumeBackgroundMusic", Music::resumeBackgroundMusic, {call(AudioOp::ResumeMusic)}},
        {"playClickEffect",
         Music::playClickEffect,
         {call(AudioOp::PlayEffect, "sounds/Click_01.ogg", false, 0.5f)}},
        {"playWarnEffect",
         Music::playWarnEffect,
         {call(AudioOp::PlayEffect, "sounds/Warning.ogg", false, 0.5f)}},
        {"playItemEffect",
         Music::playItemEffect,
         {call(AudioOp::PlayEffect, "sounds/Item01.ogg", false, 0.5f)}},
        {"playExplode1Effect",
         Music::playExplode1Effect,
         {call(AudioOp::PlayEffect, "sounds/Explode01.ogg", false, 0.5f)}},
        {"playExplode2Effect",
         Music::playExplode2Effect,
         {call(AudioOp::PlayEffect, "sounds/Explode02.ogg", false, 0.5f)}},
        {"playExplode3Effect",
         Music::playExplode3Effect,
         {call(AudioOp::PlayEffect, "sounds/N_Explode03.ogg", false, 0.5f)}},
        {"playFireEffect", Music::playFireEffect, {}},
        {"stopAllEffects", Music::stopAllEffects, {call(AudioOp::StopAllEffects)}},
        {"setEffectVolume",
         [] { Music::setEffectVolume(0.25f); },
         {call(AudioOp::SetEffectsVolume, "", false, 0.25f)}},
        {"setBackgroundMusicVolume",
         [] { Music::setBackgroundMusicVolume(0.75f); },
         {call(AudioOp::SetMusicVolume, "", false, 0.75f)}},
    };
    for (const Case& c : cases) {
        recording_->clear();
        c.operation();
        // EXPECT lets the loop go on after a mismatch, and the name tells which case failed.
        EXPECT_EQ(recording_->calls(), c.calls) << c.name;
    }
}

// Volume 0 must not suppress a play, and a repeated request must not be merged with the first: two
// music requests give two PlayMusic calls.
TEST_F(MusicTest, SilentVolumesStillLetEveryOperationThrough) {
    Music::setBackgroundMusicVolume(0.0f);
    Music::setEffectVolume(0.0f);
    // Drops the two volume calls, which are not part of the expected list.
    recording_->clear();
    Music::playMainUIBgMusic();
    Music::playMainUIBgMusic();  // asked for again while it plays
    Music::playClickEffect();
    const std::vector<AudioCall> expected = {
        call(AudioOp::PlayMusic, "sounds/MainUI.ogg", true, 0.0f),
        call(AudioOp::PlayMusic, "sounds/MainUI.ogg", true, 0.0f),
        call(AudioOp::PlayEffect, "sounds/Click_01.ogg", false, 0.0f),
    };
    EXPECT_EQ(recording_->calls(), expected);
}

}  // namespace
