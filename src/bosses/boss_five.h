#pragma once

#include "bosses/base_boss.h"
#include "bosses/boss_frame.h"
#include "bosses/gun_aim.h"
#include "bosses/sprite_boss.h"
#include "engine/sprites/sprite.h"

// The gun-turret boss of level 5 (and of the endless level): a base with four parts and a turret
// on top that turns toward the player's plane and fires a laser along its barrel once a second
// in every fight. Its three fights are fought on one part each: the lower centre part while it
// patrols the top with fast straight shots and rockets, then the left part and the right part,
// standing to one side and sending rocket pairs the other way. Boss11 repeats it with more hit
// points.
class CBossFive : public SpriteBoss {
public:
    // What the repeat changes: the hit points of the three fights.
    struct Numbers {
        int stageHp[3];
    };

    static CBossFive* createBoss();

    void onEnter() override;

    void bossCallback() override;
    void underAttack(int damage) override;

    // The turret's loop: turn toward the plane, then a laser along the barrel.
    void lockTarget();
    void lockFire();

protected:
    explicit CBossFive(const Numbers& numbers);
    void fightUpdate(float dt) override;

private:
    void straightShotUpdate(float dt);
    void rocketPairUpdate(float dt, float dirX);
    void startTurretLoop();

    const Numbers numbers_;
    float shotTime = 0.0f;
    engine::Sprite* baseSprite = nullptr;
    engine::Action* stageAction = nullptr;
    engine::Sprite* body01Sprite = nullptr;
    engine::Sprite* body02Sprite = nullptr;
    engine::Sprite* body03Sprite = nullptr;
    engine::Sprite* body04Sprite = nullptr;
    engine::Sprite* gunSprite = nullptr;
    GunAim gunAim;
};

// Level 11: the gun-turret boss with twice the hit points in its first two fights.
class Boss11 : public CBossFive {
public:
    static Boss11* createBoss();

private:
    Boss11();
};
