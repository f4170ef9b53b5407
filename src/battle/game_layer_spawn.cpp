// Wave spawning: the level's air and ground schedules become enemies when their time comes,
// at most one of each a frame, so bursts spread over the following frames in list order.

#include "battle/army_sprite.h"
#include "battle/battle_layout.h"
#include "battle/enemy_sprite.h"
#include "battle/game_layer.h"
#include "battle/helicopter_sprite.h"
#include "state/global_data.h"

using namespace battle_layout;

void CGameLayer::spawnWaves() {
    spawnAir();
    spawnGround();
}

// Entries are taken from the front of the list, the next one being the first again.
void CGameLayer::spawnAir() {
    if (flyList.empty() || !(levelClock > flyList.front().time)) {
        return;
    }
    const FLY_DATA entry = flyList.front();
    const auto kind = static_cast<ENEMY_KINDS>(entry.kind);
    engine::Node* enemy = nullptr;
    switch (kind) {
        case ENEMY_PLANE_1:
        case ENEMY_PLANE_2:
        case ENEMY_PLANE_3:
        case ENEMY_PLANE_4:
            enemy = CEnemySprite::createEnemy(kind, entry, WEAPON_AIMED_SHOT);
            break;
        case ENEMY_HELICOPTER_1:
        case ENEMY_HELICOPTER_2:
            enemy = CHelicopterSprite::createHeli(kind, entry);
            break;
        case ENEMY_MINE_LAYER:
            enemy = CEnemySprite::createEnemy(kind, entry, WEAPON_LAYS_MINES);
            break;
        case ENEMY_GUNSHIP:
            enemy = CEnemySprite::createEnemy(kind, entry, WEAPON_AIMED_EVERY_TICK);
            break;
        default:
            break;  // no air enemy of this kind is sent by a wave: the entry is only counted
    }
    if (enemy) {
        addChild(enemy, kAirEnemyZOrder);
    }
    CGlobalData::getSingleton()->addAirScore(kind);
    flyList.erase(flyList.begin());
}

void CGameLayer::spawnGround() {
    if (landList.empty() || !(levelClock > landList.front().time)) {
        return;
    }
    const LAND_DATA entry = landList.front();
    const auto kind = static_cast<ARMY_KINDS>(entry.kind);
    addChild(CArmySprite::createArmy(kind, entry), kGroundUnitZOrder);
    CGlobalData::getSingleton()->addArmyScore(kind);
    landList.erase(landList.begin());
}
