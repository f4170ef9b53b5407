#pragma once

#include "battle/bullet_data.h"
#include "battle/combat_tags.h"
#include "bosses/base_boss.h"
#include "bosses/boss_frame.h"
#include "bosses/sprite_boss.h"
#include "engine/sprites/sprite.h"

// The five-part boss of level 4 (and of the endless level): a hidden base, an upper and a lower
// centre part and three copies of one gun part (left, right, bottom). It fights on the lower
// centre part while it patrols near the top, firing spread pairs, rockets and rings, then on the
// upper centre part in the middle of the screen, its side guns sweeping. Boss10 repeats it with
// more hit points.
class CBossFour : public SpriteBoss {
public:
    // What the repeat changes: the hit points of the two fights.
    struct Numbers {
        int stageHp[2];
    };

    static CBossFour* createBoss();

    void onEnter() override;

    void bossCallback() override;
    void underAttack(int damage) override;

    void stage2Direction();
    void stage2Fire();

protected:
    explicit CBossFour(const Numbers& numbers);
    void fightUpdate(float dt) override;

private:
    void volleyUpdate(float dt);
    void rocketUpdate(float dt);
    void ringUpdate(float dt);

    const Numbers numbers_;
    float shotTime = 0.0f;
    engine::Sprite* baseSprite = nullptr;
    engine::Action* stageAction = nullptr;
    engine::Sprite* body01Sprite = nullptr;
    engine::Sprite* body02Sprite = nullptr;
    engine::Sprite* leftBody03 = nullptr;
    engine::Sprite* rightBody03 = nullptr;
    engine::Sprite* bottomBody03 = nullptr;
    float ringTime = 0.0f;
    int sweepStep = 0;
    BULLET_DATA sweepShot;
};

// Level 10: the five-part boss with twice the hit points.
class Boss10 : public CBossFour {
public:
    static Boss10* createBoss();

private:
    Boss10();
};
