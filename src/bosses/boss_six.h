#pragma once

#include "bosses/base_boss.h"
#include "bosses/boss_frame.h"
#include "bosses/gun_aim.h"
#include "bosses/sprite_boss.h"
#include "engine/sprites/sprite.h"

// The twin-gun boss of level 6 (and of the endless level): three upper body parts, two lower
// parts and two guns that turn toward the player's plane once a second and fire a laser each.
// It comes in large from the upper right, shrinks into place near the top and stays there. Shots
// hit it only on a fixed strip across its middle. The first fight adds volleys of paired shots;
// when its lower parts are wrecked it adds homing rockets and rings. Boss12 repeats it with
// twice the hit points and more rockets.
class CBossSix : public SpriteBoss {
public:
    // What the repeat changes.
    struct Numbers {
        int stageHp[2];
        double extraRocketAbove;  // lockFire adds a rocket when its draw is above this
    };

    static CBossSix* createBoss();

    void onEnter() override;

    void bossCallback() override;
    void underAttack(int damage) override;
    engine::Rect getCurBoundbox() override;
    void runEffect() override;
    void effectCallback() override;

    // One volley of four pairs.
    void stage1Fire();
    // Both guns turn toward the plane, then each fires a laser, perhaps with a rocket.
    void lockTarget();
    void lockFire();

protected:
    explicit CBossSix(const Numbers& numbers);
    void fightUpdate(float dt) override;
    FlashingParts flashingParts() const override;

private:
    void rocketUpdate(float dt);
    void ringUpdate(float dt);
    // Where a gun turns and fires from, in the battle layer: 60 points to its side of the
    // centre, at the boss's own height.
    engine::Point gunPivot(float side) const;

    const Numbers numbers_;
    float shotTime = 0.0f;
    engine::Sprite* baseSprite = nullptr;
    engine::Sprite* effectPart = nullptr;
    engine::Sprite* hitStrip = nullptr;
    engine::Sprite* body01Sprite = nullptr;
    engine::Sprite* body02Sprite = nullptr;
    engine::Sprite* body03Sprite = nullptr;
    engine::Sprite* leftBody04 = nullptr;
    engine::Sprite* rightBody04 = nullptr;
    engine::Sprite* leftGun = nullptr;
    engine::Sprite* rightGun = nullptr;
    engine::Action* stageAction = nullptr;
    float ringTime = 0.0f;
    GunAim leftAim;
    GunAim rightAim;
};

// Level 12: the twin-gun boss with twice the hit points and an extra rocket seven times in ten.
class Boss12 : public CBossSix {
public:
    static Boss12* createBoss();

private:
    Boss12();
};
