/*
 * Shared steps of enemy attack and death: aiming and firing at the player's plane, then the
 * pop-ups, explosion and item drop of a kill. The functions keep no state of their own; they work
 * on the nodes passed in and on the global data's drop clock. Those that add nodes do nothing when
 * there is no parent.
 */
#include "battle/enemy_common.h"

#include "battle/assess.h"
#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/frame_series.h"
#include "battle/item_sprite.h"
#include "battle/z_orders.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/node.h"
#include "engine/sprites/sprite.h"
#include "state/global_data.h"
#include "state/random_unit.h"

namespace enemy_common {

namespace {

constexpr int kMaxExplosionFrames = 32;
constexpr double kDropChance = 0.6;

}  // namespace

engine::Node* planeIn(const engine::Node* parent) {
    return parent ? parent->childByTag(combat_tag::kPlayer) : nullptr;
}

// From (300, 500) to a plane at (600, 100) the offset (300, -400) has length 500, giving (0.6,
// -0.8).
engine::Point aimAtPlane(const engine::Node* parent, engine::Point from) {
    const engine::Node* plane = planeIn(parent);
    return plane ? (plane->position() - from).normalized() : engine::Point{0.0f, -1.0f};
}

CBullet* fireBullet(const engine::Node* shooter, const BULLET_DATA& data, BULLET_KINDS kind,
                    engine::Point at, int zOrder) {
    engine::Node* parent = shooter->parent();
    if (!parent) {
        return nullptr;
    }
    CBullet* bullet = CBullet::createBullet(combat_tag::kEnemyBullet, data, kind);
    // Set before addChild, because CBullet::onEnter records the position as the start point that
    // sine balls sway around.
    bullet->setPosition(at);
    parent->addChild(bullet, zOrder);
    return bullet;
}

void showKillPopUps(engine::Node* parent, engine::Point at, int secondKind, float secondRise) {
    if (!parent) {
        return;
    }
    ASSESS_DATA first;
    first.kind = randomUnit() > 0.5 ? 1 : 0;
    first.pos = at;
    parent->addChild(CAssess::createAssess(first), z_order::kScorePopUpZOrder);
    ASSESS_DATA second;
    second.kind = secondKind;
    second.pos = at + engine::Point{0.0f, secondRise};
    parent->addChild(CAssess::createAssess(second), z_order::kScorePopUpZOrder);
}

void maybeDropItem(engine::Node* parent, engine::Point at) {
    CGlobalData* data = CGlobalData::getSingleton();
    // The roll is made only once the drop clock allows an item. A failed roll returns before
    // recordDropTime, so it does not restart the clock and the next kill may try again.
    if (!parent || !data->isDropItem() || !(randomUnit() < kDropChance)) {
        return;
    }
    data->recordDropTime();
    CItemSprite* item = CItemSprite::createItem(ITEM_RANDOM);
    item->setPosition(at);
    parent->addChild(item, z_order::kItemZOrder);
}

void explode(engine::Sprite* host, const char* format, float frameSeconds,
             std::function<void()> done) {
    engine::Animation* animation =
        frame_series::animation(format, 1, kMaxExplosionFrames, frameSeconds, true);
    // The sequence calls done only after the last frame; CBullet relies on this to stay in place
    // until its explosion has played.
    host->runAction(engine::Sequence::create(
        {engine::Animate::create(animation), engine::CallBack::create(std::move(done))}));
}

// The edges count as outside: with a window 800 high and a top margin of 100, a centre at y 700 is
// already out.
bool isInScene(engine::Point centre, engine::Size window, float topMargin) {
    return centre.x > 0.0f && centre.x < window.width && centre.y > 0.0f &&
           centre.y < window.height - topMargin;
}

}  // namespace enemy_common
