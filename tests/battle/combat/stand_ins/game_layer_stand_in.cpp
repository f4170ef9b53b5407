/*
 * Keeps the state of each battle layer in a map beside the class, keyed by the layer's address.
 * Creating a layer fills its entry with two empty lists and three bullet batches and publishes the
 * layer as g_GameLayer. Routing then sorts nodes by tag into those lists and batches, and the
 * getters hand the lists and the plane back. A layer has to come from create() before anything is
 * routed to it, because an entry made by a plain map lookup has null lists and batches.
 */
#include <map>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "engine/base/ref_ptr.h"
#include "engine/sprites/sprite_batch.h"
#include "stand_in_battle.h"

CGameLayer* g_GameLayer = nullptr;

namespace {

struct Battle {
    engine::RefPtr<engine::ObjectArray<engine::Node>> targets;
    engine::RefPtr<engine::ObjectArray<CBullet>> enemyBullets;
    // The batches and the plane are plain pointers that this entry does not keep alive; the
    // batches belong to the layer as its children. Only the two lists are held here.
    engine::SpriteBatch* playerBatch = nullptr;
    engine::SpriteBatch* enemyBatch = nullptr;
    engine::SpriteBatch* enemyBatchHigh = nullptr;
    CPlayerSprite* player = nullptr;
};

std::map<const CGameLayer*, Battle>& battles() {
    static std::map<const CGameLayer*, Battle> all;
    return all;
}

}  // namespace

CGameLayer* CGameLayer::create() {
    auto* layer = new CGameLayer();
    layer->init();
    Battle& battle = battles()[layer];
    battle.targets = engine::ObjectArray<engine::Node>::create();
    battle.enemyBullets = engine::ObjectArray<CBullet>::create();
    battle.enemyBatch = engine::SpriteBatch::create("bullet/Bullet.png");
    battle.enemyBatchHigh = engine::SpriteBatch::create("bullet/Bullet.png");
    battle.playerBatch = engine::SpriteBatch::create("bullet/Bullet.png");
    // The qualified call goes straight to the base class, past any addChild of the layer's own.
    layer->engine::Node::addChild(battle.enemyBatch, 30);
    layer->engine::Node::addChild(battle.enemyBatchHigh, 35);
    layer->engine::Node::addChild(battle.playerBatch, 40);
    g_GameLayer = layer;
    return engine::autoReleased(layer);
}

CPlayerSprite* CGameLayer::getPlayer() const {
    // Uses find() so that asking about an unknown layer gives null and adds no entry.
    auto found = battles().find(this);
    return found == battles().end() ? nullptr : found->second.player;
}
engine::ObjectArray<engine::Node>* CGameLayer::targets() const {
    auto found = battles().find(this);
    return found == battles().end() ? nullptr : found->second.targets.get();
}
engine::ObjectArray<CBullet>* CGameLayer::enemyBullets() const {
    auto found = battles().find(this);
    return found == battles().end() ? nullptr : found->second.enemyBullets.get();
}
bool CGameLayer::isGameStarted() const {
    return true;
}
void CGameLayer::setGameStarted(bool) {}
void CGameLayer::onPrestartClose() {}
void CGameLayer::reBornHandle(bool) {}
void CGameLayer::scoreCurLevel() {}
void CGameLayer::acquireWakeScreenLock() {}
void CGameLayer::releaseWakeScreenLock() {}

namespace stand_in {

CGameLayer* makeBattle() {
    return CGameLayer::create();
}

void route(CGameLayer* layer, engine::Node* node, int zOrder) {
    Battle& battle = battles()[layer];
    const int tag = node->tag();
    if (combat_tag::isTarget(tag)) {
        battle.targets->append(node);
        layer->addChild(node, zOrder);
    } else if (tag == combat_tag::kPlayerBullet) {
        battle.playerBatch->addChild(node, zOrder);
    } else if (tag == combat_tag::kEnemyBullet) {
        auto* bullet = static_cast<CBullet*>(node);
        // Kind 5 can be shot at like an enemy, so it joins the targets and hangs on the layer
        // itself. Other enemy bullets go to the bullet list and into a batch: the high one for
        // z-order 35, the low one for any other.
        if (bullet->getKind() == 5) {
            battle.targets->append(node);
            layer->addChild(node, zOrder);
        } else {
            battle.enemyBullets->append(bullet);
            (zOrder == 35 ? battle.enemyBatchHigh : battle.enemyBatch)->addChild(node, zOrder);
        }
    } else {
        layer->addChild(node, zOrder);
    }
}

void setPlayer(CGameLayer* layer, CPlayerSprite* plane) {
    battles()[layer].player = plane;
}

void reset() {
    battles().clear();
    g_GameLayer = nullptr;
}

}  // namespace stand_in
