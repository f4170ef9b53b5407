/*
 * Silences music and effects: the bodies are empty, so code that plays, pauses, stops or changes a
 * volume runs through without a sound and leaves nothing behind to check.
 */
#include "frontend/music.h"

void Music::preloadResouse() {}
void Music::playMainUIBgMusic() {}
void Music::playLevel_1_BgMusic() {}
void Music::playBoss_1_BgMusic() {}
void Music::stopBackgroundMusic(bool) {}
void Music::pauseBackgroundMusic() {}
void Music::resumeBackgroundMusic() {}
void Music::playClickEffect() {}
void Music::playWarnEffect() {}
void Music::playItemEffect() {}
void Music::playExplode1Effect() {}
void Music::playExplode2Effect() {}
void Music::playExplode3Effect() {}
void Music::playFireEffect() {}
void Music::stopAllEffects() {}
void Music::setEffectVolume(float) {}
void Music::setBackgroundMusicVolume(float) {}
