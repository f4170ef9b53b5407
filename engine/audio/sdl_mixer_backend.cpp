/*
 * Plays music and effects through SDL_mixer, loading a file on its first request and keeping it by
 * name until the device closes. `open()` hands out the objects with `open_` set, and the public
 * calls check that flag before touching the mixer, so after `end()` they do nothing and the
 * queries answer false or 0. Preloading and playing share one lookup, so a preload is a play's
 * loading step done early.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/quiet_alsa.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "audio";
// Enough for a screen-clearing bomb's burst of explosions; a burst beyond it drops sounds
// rather than cutting off the ones playing.
constexpr int kEffectChannels = 32;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string* why) {
    QuietAlsaErrors quiet;  // a failure to open is told once, below
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = std::string("no audio device (") + SDL_GetError() + ")";
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        ENGINE_LOGW(kTag, "OGG support missing: %s", Mix_GetError());
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *why = std::string("cannot open the audio device (") + Mix_GetError() + ")";
        // Undoes the initialisations above, last one first, so a failed open leaves nothing
        // running.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend);
    backend->open_ = true;
    ENGINE_LOGI(kTag, "audio device open (%s)", SDL_GetCurrentAudioDriver());
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    end();
}

// The null entry goes in before loading, so a missing or unreadable file is found as null on later
// calls and the disk is not tried again.
_Mix_Music* SdlMixerBackend::music(const SoundFile& file) {
    auto [entry, firstTime] = music_.try_emplace(file.name, nullptr);
    if (firstTime && FileUtils::fileExists(file.fullPath)) {
        entry->second = Mix_LoadMUS(file.fullPath.c_str());
        if (!entry->second) {
            ENGINE_LOGW(kTag, "cannot load music %s: %s", file.name.c_str(), Mix_GetError());
        }
    }
    return entry->second;
}

Mix_Chunk* SdlMixerBackend::effect(const SoundFile& file) {
    auto [entry, firstTime] = effects_.try_emplace(file.name, nullptr);
    if (firstTime && FileUtils::fileExists(file.fullPath)) {
        entry->second = Mix_LoadWAV(file.fullPath.c_str());
        if (!entry->second) {
            ENGINE_LOGW(kTag, "cannot load effect %s: %s", file.name.c_str(), Mix_GetError());
        }
    }
    return entry->second;
}

void SdlMixerBackend::preloadMusic(const SoundFile& file) {
    if (open_) {
        music(file);
    }
}

void SdlMixerBackend::playMusic(const SoundFile& file, bool loop, float volume) {
    if (!open_) {
        return;
    }
    // Set ahead of the early return so that a repeated request still changes the volume.
    Mix_VolumeMusic(mixerVolume(volume));
    // The mixer counts a paused track as playing, hence the second test: asking for a paused track
    // starts it from the beginning.
    if (file.name == currentMusic_ && Mix_PlayingMusic() && !Mix_PausedMusic()) {
        return;  // the same track asked for again carries on
    }
    _Mix_Music* track = music(file);
    // Without a usable track the previous one stops too, rather than playing on.
    if (!track) {
        Mix_HaltMusic();
        currentMusic_.clear();
        return;
    }
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        ENGINE_LOGW(kTag, "cannot play music %s: %s", file.name.c_str(), Mix_GetError());
        currentMusic_.clear();
        return;
    }
    currentMusic_ = file.name;
}

void SdlMixerBackend::pauseMusic() {
    if (open_) {
        Mix_PauseMusic();
    }
}

void SdlMixerBackend::resumeMusic() {
    if (open_) {
        Mix_ResumeMusic();
    }
}

void SdlMixerBackend::setMusicVolume(float volume) {
    if (open_) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

void SdlMixerBackend::preloadEffect(const SoundFile& file) {
    if (open_) {
        effect(file);
    }
}

void SdlMixerBackend::playEffect(const SoundFile& file, float volume) {
    if (!open_) {
        return;
    }
    Mix_Chunk* chunk = effect(file);
    if (!chunk) {
        return;
    }
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        // The channel is known only once the mixer has picked one, and it keeps its previous
        // volume, so each play sets its own.
        Mix_Volume(channel, mixerVolume(volume));
    }
}

void SdlMixerBackend::stopAllEffects() {
    if (open_) {
        Mix_HaltChannel(-1);
    }
}

void SdlMixerBackend::setEffectsVolume(float volume) {
    if (open_) {
        Mix_Volume(-1, mixerVolume(volume));
    }
}

void SdlMixerBackend::end() {
    if (!open_) {
        return;
    }
    open_ = false;
    // Playback stops before the sounds it reads are freed, and they are freed while the mixer is
    // still open; the closing calls then mirror `open()` in reverse.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [name, track] : music_) {
        if (track) {
            Mix_FreeMusic(track);
        }
    }
    for (auto& [name, chunk] : effects_) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    music_.clear();
    effects_.clear();
    currentMusic_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::musicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0;
}

bool SdlMixerBackend::musicPaused() const {
    return open_ && Mix_PausedMusic() != 0;
}

int SdlMixerBackend::effectsPlaying() const {
    return open_ ? Mix_Playing(-1) : 0;
}

int SdlMixerBackend::musicVolumeLevel() const {
    return open_ ? Mix_VolumeMusic(-1) : 0;
}

// A volume of -1 only asks. For channel -1 the answer is the average over the channels, so it
// matches a single effect's level only when they agree.
int SdlMixerBackend::effectsVolumeLevel() const {
    return open_ ? Mix_Volume(-1, -1) : 0;
}

}  // namespace engine
