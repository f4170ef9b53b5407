/*
 * An item drifts diagonally and bounces within the window until the plane touches it or its time
 * runs out. Both ends set kStateLeaving, and the following itemUpdate removes the node. A random
 * item settles its kind when it is built, by a draw that the game data can correct. The stored
 * kind_ then selects the animation, the effect of the pick-up and the pop-up.
 */
#include "battle/item_sprite.h"

#include <cstdio>

#include "battle/assess.h"
#include "battle/frame_series.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "battle/z_orders.h"
#include "engine/actions/composite_actions.h"
#include "engine/scene/director.h"
#include "sound/music.h"
#include "state/global_data.h"
#include "state/random_unit.h"

namespace {

constexpr float kLifeSeconds = 10.0f;
constexpr float kShrinkEvery = 2.0f;  // seconds per shrink step of a tenth
// Times the 0.75 of kDiagonal this gives 225 points a second on each axis, about 318 along the
// path.
constexpr float kDriftFactor = 300.0f;
constexpr float kDiagonal = 0.75f;
constexpr float kTopMargin = 60.0f;  // keeps the item below the top bar
constexpr float kFrameSeconds = 0.1f;
constexpr int kMaxRocketsForRocketItem = 30;

// assessKind is the number handed to CAssess for the pop-up shown on a pick-up.
struct KindLook {
    ITEM_KINDS kind;
    const char* frames;
    int assessKind;
};

constexpr KindLook kLooks[] = {
    {ITEM_FIRE_DEFAULT, "Item_FireDefault_%02d.png", 4},
    {ITEM_FIRE_BALL, "Item_FireBall_%02d.png", 7},
    {ITEM_IRON_CURTAIN, "Item_IronCurtain_%02d.png", 8},
    {ITEM_SHIELD_TAKEN, "Item_ShieldTaken_%02d.png", 9},
    {ITEM_TRACK_ROCKET, "Item_TrackRocket_%02d.png", 10},
    {ITEM_SUPER_GUN, "Item_SuperGun_%02d.png", 11},
    {ITEM_WING_MAN, "Item_WingMan_%02d.png", 12},
    {ITEM_SIDE_BULLET, "Item_SideBullet_%02d.png", 13},
    {ITEM_HP, "Item_HP_%02d.png", 5},
    {ITEM_LIFE, "Item_Life_%02d.png", 6},
};

// Null for a kind without a row in the table; such an item keeps its first frame and shows no
// pop-up.
const KindLook* lookOf(ITEM_KINDS kind) {
    for (const KindLook& look : kLooks) {
        if (look.kind == kind) {
            return &look;
        }
    }
    return nullptr;
}

}  // namespace

CItemSprite* CItemSprite::createItem(ITEM_KINDS kind) {
    return engine::createAutoReleased<CItemSprite>(kind);
}

bool CItemSprite::init(ITEM_KINDS kind) {
    createSprite(kind);
    schedule(&CItemSprite::itemUpdate);
    return true;
}

void CItemSprite::createSprite(ITEM_KINDS kind) {
    winSize_ = engine::Director::shared().winSize();
    kind_ = kind != ITEM_RANDOM ? kind : randomItem();
    // Every kind starts on the same frame; its own frames follow from number 3.
    initWithFrameName("Item_HP_03.png");
    if (const KindLook* look = lookOf(kind_)) {
        runAction(engine::RepeatForever::create(engine::Sequence::create({engine::Animate::create(
            frame_series::animation(look->frames, 3, 32, kFrameSeconds, true))})));
    }
    state_ = kStateDrifting;
}

// A draw of 0.5 gives 0.5 * 9 + 1 = 5.5, cut to kind 5. A rocket item turns into HP from 31
// rockets on; at 30 it still comes.
ITEM_KINDS CItemSprite::randomItem() {
    const CGlobalData* data = CGlobalData::getSingleton();
    auto kind = static_cast<ITEM_KINDS>(static_cast<int>(randomUnit() * 9 + 1));
    if (kind == ITEM_TRACK_ROCKET && data->getRocket() > kMaxRocketsForRocketItem) {
        kind = ITEM_HP;
    }
    if (kind == ITEM_WING_MAN && data->isExistWingman()) {
        kind = ITEM_HP;
    }
    // Comes after the test for an existing wingman: with one present the item has already become
    // HP, and without one the draw is repeated. The repeat passes through the same tests.
    if (data->isUseWingman() && kind == ITEM_WING_MAN) {
        return randomItem();
    }
    if (data->isUseInvincible() && kind == ITEM_IRON_CURTAIN) {
        return randomItem();
    }
    return kind;
}

void CItemSprite::onEnter() {
    dirX_ = kDiagonal;
    dirY_ = kDiagonal;
    // Two separate draws choose one of the four diagonals, each time the item enters a scene.
    if (randomUnit() > 0.5) {
        dirX_ = -kDiagonal;
    }
    if (randomUnit() > 0.5) {
        dirY_ = -kDiagonal;
    }
    engine::Sprite::onEnter();
}

void CItemSprite::itemUpdate(float dt) {
    if (state_ == kStateDrifting) {
        elapsed_ += dt;
        // An expired item is hidden now and removed on the next update. The new state also makes
        // collisionLogic refuse it in this same frame.
        if (elapsed_ > kLifeSeconds) {
            setVisible(false);
            state_ = kStateLeaving;
        }
        // With shrinkCount_ at 3, passing 6 s sets the scale to 0.7 and raises the count, so a
        // step is applied once.
        if (elapsed_ > kShrinkEvery * static_cast<float>(shrinkCount_)) {
            setScale(static_cast<float>(10 - shrinkCount_) / 10.0f);
            ++shrinkCount_;
        }
    } else if (state_ == kStateLeaving) {
        removeFromParent(true);
        return;
    }
    // The pick-up test sees where the item was drawn last, before this frame's drift.
    collisionLogic();
    drift(dt);
}

void CItemSprite::collisionLogic() {
    if (state_ != kStateNew && state_ != kStateDrifting) {
        return;
    }
    // The layer or its plane may be absent, for instance after a plane lost with the boss was
    // removed; nothing is picked up then.
    CPlayerSprite* player = g_GameLayer ? g_GameLayer->getPlayer() : nullptr;
    if (!player || player->isDead() || !boundingBox().intersects(player->boundingBox())) {
        return;
    }
    switch (kind_) {
        case ITEM_HP:
            player->addHealthPoint(10);
            break;
        case ITEM_LIFE:
            CGlobalData::getSingleton()->addLife(1);
            break;
        default:
            player->addItemKind(kind_);
            break;
    }
    if (const KindLook* look = lookOf(kind_)) {
        if (engine::Node* battle = parent()) {
            battle->addChild(CAssess::createAssess({look->assessKind, position()}),
                             z_order::kScorePopUpZOrder);
        }
    }
    // Blocks a second pick-up, as the node stays in the layer until its next update.
    state_ = kStateLeaving;
    Music::playItemEffect();
}

// 225 points a second along a diagonal, bouncing off the sides, the bottom and the top bar.
void CItemSprite::drift(float dt) {
    // A step past an edge is mirrored back: in a window 480 wide, x = 483 becomes 477. The
    // direction is set to a fixed sign, not negated, so it points inward whatever it was before.
    engine::Point p = position() + engine::Point{dirX_, dirY_} * (dt * kDriftFactor);
    const float top = winSize_.height - kTopMargin;
    if (p.x > winSize_.width) {
        p.x = 2 * winSize_.width - p.x;
        dirX_ = -kDiagonal;
    }
    if (p.x < 0) {
        p.x = -p.x;
        dirX_ = kDiagonal;
    }
    if (p.y > top) {
        p.y = 2 * top - p.y;
        dirY_ = -kDiagonal;
    }
    if (p.y < 0) {
        p.y = -p.y;
        dirY_ = kDiagonal;
    }
    setPosition(p);
}
