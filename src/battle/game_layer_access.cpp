// The battle layer's global and the accessors the combat objects call. They stand apart from
// the rest of the layer so that code reaching the battle only through g_GameLayer (bullets and
// enemies outside a battle, say) links without the layer's set-up and its pop-ups.

#include "battle/game_layer.h"
#include "battle/player_sprite.h"

CGameLayer* g_GameLayer = nullptr;

engine::ColourLayer* CGameLayer::buyHpLayer = nullptr;

CPlayerSprite* CGameLayer::getPlayer() const {
    return player.get();
}

engine::ObjectArray<engine::Node>* CGameLayer::targets() const {
    return targetList.get();
}

engine::ObjectArray<CBullet>* CGameLayer::enemyBullets() const {
    return enemyBulletList.get();
}

bool CGameLayer::isGameStarted() const {
    return gameStarted;
}

void CGameLayer::setGameStarted(bool started) {
    gameStarted = started;
}
