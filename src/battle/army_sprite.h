#pragma once

#include "battle/entity.h"
#include "battle/hit_flash.h"
#include "engine/sprites/sprite.h"
#include "state/records.h"

// A ground unit, tagged 11000; the battle layer adds it with z-order 11, under the planes. It
// scrolls with the map, turns its turret toward the player's plane (kinds 0 to 5) and fires at
// it: kind 1 homing rockets, the others bursts of shots. Kinds 2 and 3 start under a cap that
// opens first; until then bullets cannot hit them and they do not fire. A destroyed unit
// leaves a wreck that scrolls off the bottom edge.
class CArmySprite : public Entity {
public:
    // Never null.
    static CArmySprite* createArmy(ARMY_KINDS kind, LAND_DATA spawn);

    void underAttack(int damage) override;
    bool isCheck() override;

private:
    // 1 capped, 2 active, 3 destroyed (the wreck shows), 4 leaving below the bottom edge.
    enum State { kBuilt = 0, kCapped = 1, kActive = 2, kDestroyed = 3, kLeaving = 4 };

    CArmySprite() = default;

    bool createSprite(ARMY_KINDS kind);
    void addCap();
    void openCapCall();
    void enemyUpdate(float dt);
    void aimTurret();
    void fireBullet(float dt);
    void runEffect();
    void removeSelf();
    bool isInScene() const;

    engine::Size winSize_;
    ARMY_DATA data_;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* turret_ = nullptr;
    engine::Sprite* wreck_ = nullptr;
    engine::Sprite* cap_ = nullptr;
    engine::Sprite* effectSprite_ = nullptr;
    State state_ = kBuilt;
    float fireTimer_ = 0.0f;
    LAND_DATA spawn_;
    bool altLook_ = false;
    HitFlash flash_;            // on the turret
    float activeTimer_ = 0.0f;  // since activation, or since the last burst ended
    int burstCount_ = 0;
};
