/*
 * Checks names and volumes and hands each request to the one installed backend. Playing and volume
 * calls get it through backend(), which chooses one on first use: the SDL mixer, or silence if the
 * device does not open. The volumes are kept here and passed along with every sound played, so
 * they also hold for a backend installed later.
 */
#include "engine/audio/audio_engine.h"

#include <cmath>

#include "engine/audio/sdl_mixer_backend.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "audio";

float clampVolume(float volume) {
    // NaN fails every comparison and would slip through the range checks, so it is tested by name
    // and counts as silent.
    if (std::isnan(volume) || volume < 0.0f) {
        return 0.0f;
    }
    return volume > 1.0f ? 1.0f : volume;
}

}  // namespace

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() {
    if (!ended_) {
        end();
    }
}

AudioEngine& AudioEngine::shared() {
    // Never destroyed: the device must not be closed during static destruction, after SDL has
    // gone. The app's teardown calls end().
    static AudioEngine* engine = new AudioEngine;
    return *engine;
}

void AudioEngine::useSilence(const char* reason) {
    installBackend(std::make_unique<SilentAudioBackend>());
    ENGINE_LOGI(kTag, "no sound: %s", reason);
}

void AudioEngine::installBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend lets go of its device before the new one takes over. Clearing ended_ makes
    // the engine usable again after end().
    if (backend_) {
        backend_->end();
    }
    backend_ = std::move(backend);
    ended_ = false;
}

AudioBackend& AudioEngine::backend() {
    // After end() without a backend, a late call gets silence instead of opening the device again.
    if (!backend_ && ended_) {
        backend_ = std::make_unique<SilentAudioBackend>();
    }
    if (!backend_) {
        std::string why;
        backend_ = SdlMixerBackend::open(&why);
        if (!backend_) {
            useSilence(why.c_str());
        }
    }
    return *backend_;
}

SoundFile AudioEngine::locate(const std::string& name) {
    SoundFile file{name, FileUtils::fullPathForAsset(name)};
    // insert() reports true only for a new name, so the disk is asked once per name. The location
    // is returned even if the file is missing.
    if (namesChecked_.insert(name).second && !FileUtils::fileExists(file.fullPath)) {
        ENGINE_LOGW(kTag, "sound file missing: %s", name.c_str());
    }
    return file;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    backend().preloadMusic(locate(file));
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    backend().playMusic(locate(file), loop, musicVolume_);
}

void AudioEngine::pauseBackgroundMusic() {
    backend().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    backend().resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped before it is stored, so the getter reports the volume in force: 1.5 reads back as 1.
    musicVolume_ = clampVolume(volume);
    backend().setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& file) {
    backend().preloadEffect(locate(file));
}

void AudioEngine::playEffect(const std::string& file) {
    backend().playEffect(locate(file), effectsVolume_);
}

void AudioEngine::stopAllEffects() {
    backend().stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    backend().setEffectsVolume(effectsVolume_);
}

void AudioEngine::end() {
    // The backend stays installed (ended) so that calls after the teardown stay harmless and a
    // recording backend keeps its record.
    if (backend_) {
        backend_->end();
    }
    ended_ = true;
}

}  // namespace engine
