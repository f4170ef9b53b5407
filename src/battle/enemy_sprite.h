#pragma once

#include <vector>

#include "battle/bullet_data.h"
#include "battle/enemy_shadow.h"
#include "battle/entity.h"
#include "battle/hit_flash.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite.h"
#include "state/records.h"

// An enemy plane, the mine layer or a mine, tagged 10000. It starts at the spawn record's
// startPos, flies the route of its attitude, fires its weapon, and on death scores, counts the
// kill, shows its pop-ups and may drop an item. Callers add it to the battle layer with
// z-order 31 (laid mines 30).
//
// Routes (spawn.attitude): 0 to 4 straight lines of 3 s, 5 to 14 arcs of 3 s about a pivot far
// outside the picture (the node's position is the pivot), 17 to 19 straight lines at the kind's
// speed (the mine layer, a laid mine, the gunship); any other route stays where it starts.
class CEnemySprite : public Entity {
public:
    // spawn.kind must equal kind. Never null.
    static CEnemySprite* createEnemy(ENEMY_KINDS kind, FLY_DATA spawn, ENEMY_WEAPON weapon);

    void underAttack(int damage) override;
    bool isCheck() override;

    void onEnter() override {
        createShadow();
        Entity::onEnter();
    }
    void onExit() override {
        shadow_.remove();
        Entity::onExit();
    }

    // What the kind's table row became for this enemy (hit points fall with each hit).
    const ENEMY_DATA& getData() const { return data_; }
    ENEMY_WEAPON getWeapon() const { return weapon_; }

private:
    enum State { kBuilding = 0, kFlying = 1, kExploding = 2, kRemoving = 3 };

    CEnemySprite() = default;

    // Creation and route (enemy_sprite.cpp).
    void createSprite(ENEMY_KINDS kind);
    void startRoute();
    void shiftPicture(int by);
    void createShadow();
    void mineAnimation();
    void finishCallback();

    // The frame, firing and ramming (enemy_sprite_combat.cpp).
    void enemyUpdate(float dt);
    void fireBullet(float dt);
    void layMine();
    // One shot of the weapon's record, from the muzzle.
    void fireAt(float speed, engine::Point dir, BULLET_KINDS kind);
    void boundPlayer();
    // Shot down or rammed: score, kill, pop-ups at `popUpsAt`, explosion.
    void die(engine::Point popUpsAt);
    void runEffect();
    void removeSelf();
    bool isInScene() const;
    engine::Point muzzle() const;

    engine::Size winSize_;
    ENEMY_DATA data_;
    std::vector<engine::Sprite*> frames_;  // banking pictures, one shown
    engine::Sprite* effectSprite_ = nullptr;
    int frameIndex_ = 0;
    State state_ = kBuilding;
    EnemyShadow shadow_;
    float fireInterval_ = 0.0f;
    float fireTimer_ = 3.0f;  // above every interval under 3 s: the first tick is the first frame
    ENEMY_WEAPON weapon_ = WEAPON_AIMED_SHOT;
    int fireCount_ = 0;  // firing ticks, or mines laid
    FLY_DATA spawn_;
    HitFlash flash_;
    int levelId_ = 0;
};
