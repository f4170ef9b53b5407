// Where a combat node goes when it is added to the battle layer: its tag decides between the
// list of targets, the list of enemy bullets, a bullet batch and the layer itself.

#include "battle/battle_layout.h"
#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "engine/platform/log.h"
#include "engine/sprites/sprite_batch.h"

using namespace battle_layout;

void CGameLayer::addChild(engine::Node* child, int zOrder, int tag) {
    if (child == nullptr) {
        return;
    }
    if (!targetList) {
        // Still being built: only the scenery and the plane come in before the lists.
        engine::Layer::addChild(child, zOrder, tag);
    } else if (combat_tag::isTarget(tag)) {
        targetList->append(child);
        engine::Layer::addChild(child, zOrder, tag);
    } else if (tag == combat_tag::kPlayerBullet) {
        playerBulletBatch->addChild(child, zOrder, tag);
    } else if (tag == combat_tag::kEnemyBullet) {
        auto* bullet = dynamic_cast<CBullet*>(child);
        if (bullet == nullptr) {
            ENGINE_LOGW("battle", "a node tagged as an enemy bullet is not a bullet");
            engine::Layer::addChild(child, zOrder, tag);
        } else if (bullet->getKind() == bullet_motion::kHomingRocket) {
            // Player bullets can shoot rockets down.
            targetList->append(child);
            engine::Layer::addChild(child, zOrder, tag);
        } else {
            enemyBulletList->append(bullet);
            engine::SpriteBatch* batch =
                zOrder >= kEnemyBulletHighZOrder ? enemyBulletBatchHigh : enemyBulletBatch;
            batch->addChild(child, zOrder, tag);
        }
    } else {
        engine::Layer::addChild(child, zOrder, tag);
    }
}

void CGameLayer::removeChild(engine::Node* child, bool cleanup) {
    if (child != nullptr && targetList && combat_tag::isTarget(child->tag())) {
        targetList->remove(child);
    }
    engine::Layer::removeChild(child, cleanup);
}
