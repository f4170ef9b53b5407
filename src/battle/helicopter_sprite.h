#pragma once

#include "battle/enemy_shadow.h"
#include "battle/entity.h"
#include "battle/hit_flash.h"
#include "engine/sprites/sprite.h"
#include "state/records.h"

// An attack helicopter (kinds 4 and 5), tagged 13000; the battle layer adds it with z-order 31.
// It drops in from the top edge, turns toward the player's plane and attacks, four times
// (kind 4: two spreads of three shots) or three times (kind 5: one homing rocket), then turns
// nose up and leaves by the top edge. Touching it costs the plane more than all its hit points.
class CHelicopterSprite : public Entity {
public:
    // Never null.
    static CHelicopterSprite* createHeli(ENEMY_KINDS kind, FLY_DATA spawn);

    void underAttack(int damage) override;
    bool isCheck() override;

    void onEnter() override;
    void onExit() override;

    const ENEMY_DATA& getData() const { return data_; }
    // What touching it costs the plane, every frame of contact: more than any plane's hit points.
    int contactDamage() const;

private:
    // 1 ready to aim, 2 turned toward the plane, 4 last attack, 5 leaving, 6 exploding, 7 gone.
    enum State {
        kBuilt = 0,
        kReady = 1,
        kAimed = 2,
        kLastAttack = 4,
        kLeaving = 5,
        kExploding = 6,
        kRemoving = 7
    };

    CHelicopterSprite() = default;

    bool createSprite(ENEMY_KINDS kind);
    void enemyUpdate(float dt);
    void nextAction();
    void fireBullet();
    void boundPlayer();
    void runEffect();
    void removeSelf();
    bool isInScene() const;

    engine::Size winSize_;
    ENEMY_DATA data_;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* propeller_ = nullptr;
    engine::Sprite* effectSprite_ = nullptr;
    State state_ = kBuilt;
    EnemyShadow shadow_;
    float volleyGap_ = 0.25f;
    FLY_DATA spawn_;
    int attackCount_ = 0;  // attacks begun
    HitFlash flash_;       // on the body
};
