#pragma once

#include "battle/bullet_data.h"
#include "battle/combat_tags.h"
#include "bosses/base_boss.h"
#include "bosses/boss_frame.h"
#include "bosses/sprite_boss.h"
#include "engine/sprites/sprite.h"

// The four-part boss of level 3 (and of the endless level): a base with an upper centre part,
// left and right gun parts and a lower centre part. Its three fights are fought on one part
// each: the lower centre part while it patrols the top firing fans, the left part sweeping
// bursts with rockets to the left, the right part a fast single-shot sweep with rockets to the
// right. Boss9 and Boss15 repeat it with more hit points.
class CBossThree : public SpriteBoss {
public:
    // What the repeats change: the hit points of the three fights.
    struct Numbers {
        int stageHp[3];
    };

    static CBossThree* createBoss();

    void onEnter() override;

    void bossCallback() override;
    void underAttack(int damage) override;

    void stage2Direction();
    void stage2Fire();
    void stage3Fire();

protected:
    explicit CBossThree(const Numbers& numbers);
    void fightUpdate(float dt) override;

private:
    void fanUpdate(float dt);
    void rocketUpdate(float dt, float dirX);

    const Numbers numbers_;
    float shotTime = 0.0f;
    engine::Sprite* baseSprite = nullptr;
    engine::Action* stageAction = nullptr;
    engine::Sprite* body01Sprite = nullptr;
    engine::Sprite* body02Sprite = nullptr;
    engine::Sprite* body03Sprite = nullptr;
    engine::Sprite* body04Sprite = nullptr;
    int sweepStep = 0;
    BULLET_DATA sweepShot;
};

// Level 9: the four-part boss with twice the hit points.
class Boss9 : public CBossThree {
public:
    static Boss9* createBoss();

private:
    Boss9();
};

// Level 15: the four-part boss with three times the hit points.
class Boss15 : public CBossThree {
public:
    static Boss15* createBoss();

private:
    Boss15();
};
