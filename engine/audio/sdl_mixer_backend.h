#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: one music stream and a pool of effect channels.
class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the audio device; null (with the reason in `why`) when there is none.
    static std::unique_ptr<SdlMixerBackend> open(std::string* why);
    ~SdlMixerBackend() override;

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

    // What the mixer is doing, for tests.
    bool musicPlaying() const;
    bool musicPaused() const;
    const std::string& currentMusic() const { return currentMusic_; }
    int effectsPlaying() const;
    // Mixer volumes, 0 to 128.
    int musicVolumeLevel() const;
    int effectsVolumeLevel() const;

private:
    SdlMixerBackend() = default;
    _Mix_Music* music(const SoundFile& file);
    Mix_Chunk* effect(const SoundFile& file);

    bool open_ = false;
    // A file that failed to load stays null here, so it is reported and tried only once.
    std::unordered_map<std::string, _Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
    std::string currentMusic_;
};

}  // namespace engine
