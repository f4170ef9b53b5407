#pragma once

#include <array>

#include "bosses/base_boss.h"
#include "bosses/boss_frame.h"
#include "bosses/drone.h"
#include "bosses/sprite_boss.h"
#include "engine/base/ref_ptr.h"
#include "engine/sprites/sprite.h"

// The drone-carrier boss of level 7 (and of the endless level): a body with one gun, brought in
// from below with five gun drones in formation, which it creates on the battle layer. Shots hit
// it only on its gun, while it fires fans, a laser and a rocket. Once the gun is gone it cannot
// be hurt: it sends a rocket every 2 s and explodes when all five drones are destroyed. Boss13
// repeats it with twice the hit points.
class CBossSeven : public SpriteBoss {
public:
    static constexpr int kDroneCount = 5;

    static CBossSeven* createBoss();

    void onEnter() override;

    void bossCallback() override;
    void underAttack(int damage) override;
    void runEffect() override;
    void effectCallback() override;

    // One salvo: a fan of eight, a laser and a homing rocket.
    void fireTarget();

protected:
    explicit CBossSeven(int gunHp);
    void fightUpdate(float dt) override;
    FlashingParts flashingParts() const override;

private:
    void launchDrones();
    void rocketUpdate(float dt);
    bool allDronesDead() const;
    void removeDrones();

    const int gunHp_;
    float shotTime = 0.0f;
    engine::Sprite* baseSprite = nullptr;
    // Held: the drones live on the battle layer, which may let them go before the carrier does.
    std::array<engine::RefPtr<CDrone>, kDroneCount> drones;
    engine::Sprite* gunPart = nullptr;
};

// Level 13: the drone carrier with twice the gun's hit points.
class Boss13 : public CBossSeven {
public:
    static Boss13* createBoss();

private:
    Boss13();
};
