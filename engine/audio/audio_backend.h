#pragma once

#include <string>

namespace engine {

// A sound as the game names it ("sounds/Click_01.ogg") and where it lies on disk.
struct SoundFile {
    std::string name;
    std::string fullPath;
};

// What actually makes (or records, or swallows) the sound. The audio engine has checked and
// clamped every argument before a call reaches a backend; volumes are 0 to 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadMusic(const SoundFile& file) = 0;
    // Plays `file` as the one background track. `volume` is the music volume now in force.
    virtual void playMusic(const SoundFile& file, bool loop, float volume) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const SoundFile& file) = 0;
    // Plays `file` once; effects overlap. `volume` is the effects volume now in force.
    virtual void playEffect(const SoundFile& file, float volume) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // Stops everything and releases every loaded sound and the device.
    virtual void end() = 0;
};

// Accepts every call and plays nothing: no audio device, or the launcher runs headless.
class SilentAudioBackend final : public AudioBackend {
public:
    void preloadMusic(const SoundFile&) override {}
    void playMusic(const SoundFile&, bool, float) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    void preloadEffect(const SoundFile&) override {}
    void playEffect(const SoundFile&, float) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void end() override {}
};

}  // namespace engine
