// Stand-ins for the three enemy classes: each stays where it was spawned, can always be hit and
// is destroyed (removed) by a hit that takes its 10 hit points below 0.
#include "battle/army_sprite.h"
#include "battle/combat_tags.h"
#include "battle/enemy_sprite.h"
#include "battle/helicopter_sprite.h"
#include "engine/sprites/sprite.h"

namespace {

constexpr int kHitPoints = 10;

// The hit points are kept in the node's user value.
template <class Enemy>
Enemy* placed(Enemy* enemy, int tag, engine::Point at, const char* picture) {
    enemy->setTag(tag);
    enemy->setPosition(at);
    enemy->setUserValue(kHitPoints);
    enemy->addChild(engine::Sprite::createWithFrameName(picture));
    return engine::autoReleased(enemy);
}

void takeHit(engine::Node* enemy, int damage) {
    enemy->setUserValue(enemy->userValue() - damage);
    if (enemy->userValue() < 0) {
        enemy->removeFromParent();
    }
}

}  // namespace

CEnemySprite* CEnemySprite::createEnemy(ENEMY_KINDS, FLY_DATA spawn, ENEMY_WEAPON) {
    return placed(new CEnemySprite(), combat_tag::kEnemyPlane, spawn.startPos,
                  "NPC_Plane01_0001.png");
}

void CEnemySprite::underAttack(int damage) {
    takeHit(this, damage);
}

bool CEnemySprite::isCheck() {
    return true;
}

CHelicopterSprite* CHelicopterSprite::createHeli(ENEMY_KINDS, FLY_DATA spawn) {
    return placed(new CHelicopterSprite(), combat_tag::kHelicopter, spawn.startPos,
                  "NPC_Plane07.png");
}

void CHelicopterSprite::underAttack(int damage) {
    takeHit(this, damage);
}

bool CHelicopterSprite::isCheck() {
    return true;
}

CArmySprite* CArmySprite::createArmy(ARMY_KINDS, LAND_DATA spawn) {
    return placed(new CArmySprite(), combat_tag::kGroundUnit, spawn.pos, "NPC_Tank01_01.png");
}

void CArmySprite::underAttack(int damage) {
    takeHit(this, damage);
}

bool CArmySprite::isCheck() {
    return true;
}
