#pragma once

#include "bosses/base_boss.h"
#include "bosses/boss_frame.h"
#include "state/records.h"

// The first level's boss: no picture and never hit. 3 s after it is added it sends a closing
// wave of 23 planes, one about every second, in three lanes across the top, and 5 s after the
// last one it clears the level. It then stays, invisible, until the battle ends.
class CBoss : public BaseBoss {
public:
    static constexpr int kStatusWaiting = 2;
    static constexpr int kStatusWaveRunning = 5;
    static constexpr int kStatusFinished = 9;

    static CBoss* createBoss(BOSS_KINDS kind);

    void onEnter() override;
    void onExit() override;

    void bossUpdate(float dt);
    void underAttack(int damage) override;
    bool isCheck() override;
    engine::Rect getCurBoundbox() override;
    void runEffect();
    void removeSelf();

    int getStatus() const { return frame.status; }
    int getStage() const { return frame.stage; }

private:
    CBoss() = default;
    void createSprite(BOSS_KINDS kind);
    void initCommandos();
    void commandosUpdate(float dt);

    // winSize, frameCache, status and stage; nothing else of the frame applies.
    BossFrame frame{this};
    BOSS_KINDS bossKind = BOSS_FIRST_LEVEL;
    float waveTime = 0.0f;
    int planesLeft = 0;
    float planeInterval = 0.0f;
};
