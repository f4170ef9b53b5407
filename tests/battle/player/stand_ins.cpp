// A stand-in for the battle layer, linked only into the plane's tests while the real one is not
// on main: it finds the plane among its children by its tag, and its lists of targets and
// enemy bullets stay empty.

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "engine/base/ref_ptr.h"

CGameLayer* g_GameLayer = nullptr;

namespace {

engine::ObjectArray<engine::Node>* noTargets() {
    static engine::RefPtr<engine::ObjectArray<engine::Node>> list =
        engine::ObjectArray<engine::Node>::create();
    return list.get();
}

engine::ObjectArray<CBullet>* noEnemyBullets() {
    static engine::RefPtr<engine::ObjectArray<CBullet>> list =
        engine::ObjectArray<CBullet>::create();
    return list.get();
}

}  // namespace

CGameLayer* CGameLayer::create() {
    auto* layer = new CGameLayer();
    layer->autoRelease();
    return layer;
}

CPlayerSprite* CGameLayer::getPlayer() const {
    return static_cast<CPlayerSprite*>(childByTag(combat_tag::kPlayer));
}

engine::ObjectArray<engine::Node>* CGameLayer::targets() const {
    return noTargets();
}

engine::ObjectArray<CBullet>* CGameLayer::enemyBullets() const {
    return noEnemyBullets();
}
