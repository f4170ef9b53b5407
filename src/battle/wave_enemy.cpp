/*
 * Turns due entries of a wave's air list into enemy nodes, at most one per call. takeDueAirEntry
 * tests only the first entry, builds its enemy through createWaveEnemy, counts it and drops it
 * from the list; the caller has to add the node to the battle.
 */
#include "battle/wave_enemy.h"

#include "battle/enemy_sprite.h"
#include "battle/helicopter_sprite.h"
#include "state/global_data.h"

engine::Node* createWaveEnemy(const FLY_DATA& entry) {
    const auto kind = static_cast<ENEMY_KINDS>(entry.kind);
    switch (kind) {
        case ENEMY_PLANE_1:
        case ENEMY_PLANE_2:
        case ENEMY_PLANE_3:
        case ENEMY_PLANE_4:
            return CEnemySprite::createEnemy(kind, entry, WEAPON_AIMED_SHOT);
        case ENEMY_HELICOPTER_1:
        case ENEMY_HELICOPTER_2:
            return CHelicopterSprite::createHeli(kind, entry);
        case ENEMY_MINE_LAYER:
            return CEnemySprite::createEnemy(kind, entry, WEAPON_LAYS_MINES);
        case ENEMY_GUNSHIP:
            return CEnemySprite::createEnemy(kind, entry, WEAPON_AIMED_EVERY_TICK);
        default:
            return nullptr;
    }
}

engine::Node* takeDueAirEntry(std::vector<FLY_DATA>& flyList, float levelClock) {
    // An entry timed 2.0 is not yet due at exactly 2.0. An earlier time further back waits behind
    // the front.
    if (flyList.empty() || !(levelClock > flyList.front().time)) {
        return nullptr;
    }
    const FLY_DATA entry = flyList.front();
    engine::Node* enemy = createWaveEnemy(entry);
    CGlobalData::getSingleton()->addAirScore(static_cast<ENEMY_KINDS>(entry.kind));
    flyList.erase(flyList.begin());
    return enemy;
}
