/*
 * Ties each sound to a file and passes requests on to the shared audio engine, so callers choose a
 * method and never handle a path. No state is kept here, and the methods with empty bodies can be
 * called without effect.
 */
#include "sound/music.h"

#include "engine/audio/audio_engine.h"

namespace {

constexpr char kMainUiMusic[] = "sounds/MainUI.ogg";
constexpr char kLevelMusic[] = "sounds/Level01.ogg";
constexpr char kClick[] = "sounds/Click_01.ogg";
constexpr char kWarning[] = "sounds/Warning.ogg";
constexpr char kItem[] = "sounds/Item01.ogg";
constexpr char kExplode1[] = "sounds/Explode01.ogg";
constexpr char kExplode2[] = "sounds/Explode02.ogg";
constexpr char kExplode3[] = "sounds/N_Explode03.ogg";

// Fetched at each use instead of being kept in a global, so the engine is not touched during
// static initialisation.
engine::AudioEngine& audio() {
    return engine::AudioEngine::shared();
}

}  // namespace

void Music::preloadResouse() {
    // Preloading and playing share the same path constants, so what is loaded here is what the
    // play methods ask for.
    audio().preloadBackgroundMusic(kMainUiMusic);
    audio().preloadBackgroundMusic(kLevelMusic);
    // The warning is left out: it is loaded on its first play.
    for (const char* effect : {kClick, kItem, kExplode1, kExplode2, kExplode3}) {
        audio().preloadEffect(effect);
    }
}

void Music::playMainUIBgMusic() {
    audio().playBackgroundMusic(kMainUiMusic, true);
}

void Music::playLevel_1_BgMusic() {
    audio().playBackgroundMusic(kLevelMusic, true);
}

// A boss fight keeps the level's music: the boss track and the stop are deliberately silent.
void Music::playBoss_1_BgMusic() {}

// The argument is ignored, so the music plays on whatever is passed; pauseBackgroundMusic is the
// call that interrupts it.
void Music::stopBackgroundMusic(bool) {}

void Music::pauseBackgroundMusic() {
    audio().pauseBackgroundMusic();
}

void Music::resumeBackgroundMusic() {
    audio().resumeBackgroundMusic();
}

void Music::playClickEffect() {
    audio().playEffect(kClick);
}

void Music::playWarnEffect() {
    audio().playEffect(kWarning);
}

void Music::playItemEffect() {
    audio().playEffect(kItem);
}

void Music::playExplode1Effect() {
    audio().playEffect(kExplode1);
}

void Music::playExplode2Effect() {
    audio().playEffect(kExplode2);
}

void Music::playExplode3Effect() {
    audio().playEffect(kExplode3);
}

// There is no firing sound.
void Music::playFireEffect() {}

void Music::stopAllEffects() {
    audio().stopAllEffects();
}

// Passed on as given, with no clamping here, and separate from the music's volume.
void Music::setEffectVolume(float volume) {
    audio().setEffectsVolume(volume);
}

void Music::setBackgroundMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}
