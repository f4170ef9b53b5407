// Wave spawning: the level's air and ground schedules become enemies when their time comes,
// at most one of each a frame, so bursts spread over the following frames in list order.

#include "battle/army_sprite.h"
#include "battle/battle_layout.h"
#include "battle/game_layer.h"
#include "battle/wave_enemy.h"
#include "state/global_data.h"

using namespace battle_layout;

void CGameLayer::spawnWaves() {
    spawnAir();
    spawnGround();
}

// Entries are taken from the front of the list, the next one being the first again.
void CGameLayer::spawnAir() {
    if (engine::Node* enemy = takeDueAirEntry(flyList, levelClock)) {
        addChild(enemy, kAirEnemyZOrder);
    }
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
