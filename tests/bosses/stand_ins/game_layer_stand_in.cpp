// Stand-in for the battle layer until the real class is on main. The bosses' tests run on a
// recording node, not in a battle, so the layer is never there: bullets and enemies that ask
// for it find none.
#include "battle/game_layer.h"

CGameLayer* g_GameLayer = nullptr;

CPlayerSprite* CGameLayer::getPlayer() const {
    return nullptr;
}
engine::ObjectArray<engine::Node>* CGameLayer::targets() const {
    return nullptr;
}
engine::ObjectArray<CBullet>* CGameLayer::enemyBullets() const {
    return nullptr;
}
