#pragma once

// Every sound of the game goes through here; which track plays, the volumes and the pause state
// live in the engine's audio engine. Nothing here looks at the player's sound options: the
// settings page mutes by setting the volumes to 0.
class Music {
public:
    Music() = delete;

    // The two music tracks, then the five effects (the warning is not preloaded).
    static void preloadResouse();

    static void playMainUIBgMusic();
    static void playLevel_1_BgMusic();
    static void playBoss_1_BgMusic();
    static void stopBackgroundMusic(bool releaseData);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();

    static void playClickEffect();
    static void playWarnEffect();
    static void playItemEffect();
    static void playExplode1Effect();
    static void playExplode2Effect();
    static void playExplode3Effect();
    static void playFireEffect();
    static void stopAllEffects();

    // 0 to 1.
    static void setEffectVolume(float volume);
    static void setBackgroundMusicVolume(float volume);
};
