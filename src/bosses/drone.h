#pragma once

#include "battle/entity.h"
#include "bosses/boss_frame.h"
#include "bosses/gun_aim.h"
#include "engine/math/geometry.h"

namespace engine {
class Sprite;
class SpriteFrameCache;
}  // namespace engine

// A gun drone of the drone-carrier boss, tagged 14000 and hit like an ordinary enemy (its own
// bounding box, turned with it). It waits 6.5 s after it enters the scene, then turns toward the
// player's plane every second and fires a diverging pair from its two muzzles, and only then can
// it be hit. Destroyed, it shows its damaged picture and an explosion and stays where it is,
// silent, until the carrier removes it; it never removes itself.
class CDrone : public Entity {
public:
    static CDrone* createDrone();

    void onEnter() override;
    void onExit() override;

    void droneUpdate(float dt);
    // Starts the fire loop once the wait is over.
    void droneCallback();
    void lockTarget();
    void fireTarget();

    void underAttack(int damage) override;
    // True while it fires.
    bool isCheck() override;
    // The box the battle's hit test uses: its own bounding box in the battle layer.
    engine::Rect getCurBoundbox() const;
    // True from the destroying hit on (its hit points are exactly 0 then).
    bool isDead() const { return hp == 0; }
    void runEffect();

    int hitPoints() const { return hp; }

private:
    CDrone() = default;
    void createSprite();

    engine::SpriteFrameCache* frameCache = nullptr;
    int stage = 0;
    int hp = 0;
    engine::Sprite* gunSprite = nullptr;
    engine::Sprite* effectSprite = nullptr;
    HitFlash flash;
    GunAim aim{this};
};
