#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/audio/audio_backend.h"

namespace engine {

// The one place the game's sound goes through: a single looping background track and
// overlapping one-shot effects, each with its own volume. Main thread only.
//
// The device opens on first use. Without an audio device, or after `useSilence` (headless
// runs), every call is accepted and nothing is heard; that is logged once. A sound file that is
// not there is logged once by name and otherwise ignored.
class AudioEngine {
public:
    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // The process-wide engine the game uses.
    static AudioEngine& shared();

    // Runs silent from now on (headless mode); `reason` goes to the log line.
    void useSilence(const char* reason);
    // Replaces the backend (tests install a recording one). The old backend is ended.
    void installBackend(std::unique_ptr<AudioBackend> backend);

    void preloadBackgroundMusic(const std::string& file);
    // A track asked for again while it plays carries on; any other track replaces it.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // 0 (silent) to 1; applies to the track playing now and to tracks started later.
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    void playEffect(const std::string& file);
    void stopAllEffects();
    // 0 (silent) to 1; applies to effects playing now and to effects started later.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // Stops everything and releases all sounds and the device (the app's teardown). Later calls
    // are still accepted and make no sound.
    void end();

private:
    AudioBackend& backend();
    SoundFile locate(const std::string& name);

    std::unique_ptr<AudioBackend> backend_;
    bool ended_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    // The names looked for so far, so a file is looked for (and a missing one reported) once.
    std::unordered_set<std::string> namesChecked_;
};

}  // namespace engine
