#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

enum class AudioOp {
    PreloadMusic,
    PlayMusic,
    PauseMusic,
    ResumeMusic,
    SetMusicVolume,
    PreloadEffect,
    PlayEffect,
    StopAllEffects,
    SetEffectsVolume,
    End,
};

// One call that reached the backend. `file` is the name the game used; `volume` is the volume
// set, or the one in force when a sound was played.
struct AudioCall {
    AudioOp op;
    std::string file;
    bool loop = false;
    float volume = 0.0f;

    bool operator==(const AudioCall&) const = default;
};

// Plays nothing and notes every call, in order, for tests.
class RecordingAudioBackend final : public AudioBackend {
public:
    void preloadMusic(const SoundFile& file) override;
    void playMusic(const SoundFile& file, bool loop, float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const SoundFile& file) override;
    void playEffect(const SoundFile& file, float volume) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void end() override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    // How many calls of `op` there were (for `file` only, when it is given).
    int count(AudioOp op, const std::string& file = {}) const;
    void clear() { calls_.clear(); }

private:
    void note(AudioOp op, const std::string& file = {}, bool loop = false, float volume = 0.0f);

    std::vector<AudioCall> calls_;
};

}  // namespace engine
