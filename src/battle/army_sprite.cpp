/*
 * Builds a ground unit from a hull, a turret and a hidden wreck, then drives it by one scheduled
 * update until it has scrolled past the bottom edge. Creation picks the starting state, and each
 * tick fires, aims and scrolls by that state, whose numeric order the comparisons rely on. Fatal
 * damage swaps the pictures for the wreck, and the end of the explosion marks the unit as leaving,
 * so that the update can remove it.
 */
#include "battle/army_sprite.h"

#include <cstdio>

#include "battle/battle_angles.h"
#include "battle/combat_tags.h"
#include "battle/enemy_common.h"
#include "battle/frame_series.h"
#include "battle/z_orders.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "sound/music.h"
#include "state/global_data.h"
#include "state/random_unit.h"

namespace {

constexpr engine::Size kContentSize{98.0f, 176.0f};
// Half of kContentSize (98 / 2 and 176 / 2); kBottomLimit uses the same half height, so the three
// change together.
constexpr engine::Point kContentCentre{49.0f, 88.0f};
constexpr float kBottomLimit = -88.0f;  // half the content height under the bottom edge
constexpr float kTopMargin = 70.0f;
constexpr float kQuietSeconds = 2.0f;  // after activation and after each burst
constexpr float kShotGap = 0.5f;
constexpr float kRocketGap = 1.5f;
constexpr engine::Point kMuzzle{0.0f, -48.0f};
constexpr float kCapFrameSeconds = 0.2f;
constexpr int kFirstCapPicture = 10;
constexpr int kOpenCapPicture = 16;
constexpr float kExplosionFrameSeconds = 0.1f;

enum Picture { kHull = 1, kAltHull = 2, kTurret = 3, kWreck = 4, kAltWreck = 5 };

// Image 3 and index 2 give NPC_Tank03_02.png.
std::string pictureName(int image, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "NPC_Tank%02d_%02d.png", image, index);
    return name;
}

// Where the turret sits on the hull (factors of the hull's size) and turns about.
struct Turret {
    engine::Point place;
    engine::Point anchor;
};

// With kind 2, a hull of 100 x 120 puts the turret's pivot at (75, 84), and the anchor puts that
// pivot 78% of the way up the turret picture.
Turret turretOf(int kind) {
    switch (kind) {
        case 0:
            return {{0.5f, 0.4f}, {0.5f, 0.75f}};
        case 1:
            return {{0.5f, 0.5f}, {0.5f, 0.714f}};
        case 2:
            return {{0.75f, 0.7f}, {0.5f, 0.78f}};
        case 3:
            return {{0.75f, 0.5f}, {0.5f, 0.68f}};
        case 4:
            return {{0.55f, 0.5f}, {0.5f, 0.7f}};
        case 5:
            return {{0.5f, 0.5f}, {0.5f, 0.7f}};
        case 6:
        case 7:
            return {{0.5f, 0.5f}, {0.5f, 0.5f}};
        default:
            return {{0.0f, 0.0f}, {0.0f, 0.0f}};
    }
}

}  // namespace

// spawn_ is stored first because createSprite places the unit by it. createSprite schedules the
// update only on success, so the failure branch does it itself; data_ is loaded by then and gives
// the scrolling speed.
CArmySprite* CArmySprite::createArmy(ARMY_KINDS kind, LAND_DATA spawn) {
    auto* unit = new CArmySprite();
    unit->spawn_ = spawn;
    if (!unit->createSprite(kind)) {
        // Nothing to show or hit: it scrolls off unseen with the ground.
        ENGINE_LOGE("battle", "ground unit kind %d has no pictures; it is not sent", kind);
        unit->setPosition(spawn.pos);
        unit->state_ = kLeaving;
        unit->schedule(&CArmySprite::enemyUpdate);
    }
    unit->setTag(combat_tag::kGroundUnit);
    return engine::autoReleased(unit);
}

bool CArmySprite::createSprite(ARMY_KINDS kind) {
    winSize_ = engine::Director::shared().winSize();
    data_ = CGlobalData::getSingleton()->getDataByKind(kind);
    setContentSize(kContentSize);
    // Kind 1 always has the other look, kind 0 half of the time.
    altLook_ = (randomUnit() > 0.5 && kind == ARMY_UNIT_1) || kind == ARMY_UNIT_2;

    body_ =
        engine::Sprite::createWithFrameName(pictureName(data_.image, altLook_ ? kAltHull : kHull));
    if (!body_->displayedFrame()) {
        body_ = nullptr;
        return false;
    }
    body_->setPosition(kContentCentre);
    addChild(body_);

    turret_ = engine::Sprite::createWithFrameName(pictureName(data_.image, kTurret));
    if (!turret_->displayedFrame()) {
        // The hull is already a child at this point, so it has to be taken out again, or a hull
        // without a turret would show.
        body_->removeFromParent();
        body_ = nullptr;
        turret_ = nullptr;
        return false;
    }
    const Turret mount = turretOf(kind);
    const engine::Size hull = body_->contentSize();
    turret_->setAnchor(mount.anchor);
    turret_->setPosition({mount.place.x * hull.width, mount.place.y * hull.height});
    body_->addChild(turret_);
    flash_.reset(turret_);

    wreck_ = engine::Sprite::createWithFrameName(
        pictureName(data_.image, altLook_ ? kAltWreck : kWreck));
    wreck_->setPosition(kContentCentre);
    wreck_->setVisible(false);
    addChild(wreck_);

    effectSprite_ = engine::Sprite::create();
    effectSprite_->setPosition(kContentCentre);
    addChild(effectSprite_);

    setPosition(spawn_.pos);
    setAnchor({0.5f, 0.5f});
    state_ = kActive;
    if (kind == ARMY_UNIT_3 || kind == ARMY_UNIT_4) {
        addCap();
        state_ = kCapped;
    }
    schedule(&CArmySprite::enemyUpdate);
    return true;
}

void CArmySprite::addCap() {
    cap_ = engine::Sprite::create();
    cap_->setPosition(kContentCentre);
    addChild(cap_);
    char format[32];
    // The doubled percent sign leaves a format for the picture number: image 2 gives
    // NPC_Tank02_%02d.png.
    std::snprintf(format, sizeof format, "NPC_Tank%02d_%%02d.png", data_.image);
    engine::Animation* opening =
        frame_series::animation(format, kFirstCapPicture, kFirstCapPicture + 31, kCapFrameSeconds,
                                /*restoreOriginalFrame=*/true);
    // The callback comes last in the sequence, so the open cap's picture is set after the
    // animation has finished with the sprite.
    cap_->runAction(engine::Sequence::create(
        {engine::Animate::create(opening), engine::CallBack::create([this] { openCapCall(); })}));
}

void CArmySprite::openCapCall() {
    // Only a unit still under its cap becomes active: a wreck stays a wreck.
    if (state_ != kCapped) {
        return;
    }
    state_ = kActive;
    cap_->setDisplayedFrameByName(pictureName(data_.image, kOpenCapPicture));
}

// Firing comes before aiming and scrolling, so a shot uses the turret rotation and position left
// by the previous tick.
void CArmySprite::enemyUpdate(float dt) {
    if (state_ == kActive) {
        activeTimer_ += dt;
        if (activeTimer_ > kQuietSeconds) {
            fireBullet(dt);
        }
    }
    if (state_ == kLeaving && position().y < kBottomLimit) {
        // The unit may be destroyed by this call, so no member may be touched after it.
        removeFromParent(true);
        return;
    }
    // A unit without pictures starts as kLeaving, so this state test also keeps its null turret_
    // from being used.
    if (state_ <= kActive && data_.kind <= ARMY_UNIT_6) {
        aimTurret();
    }
    // The ground's pace, in every state.
    if (position().y > kBottomLimit) {
        setPosition(position() + engine::Point{0.0f, -1.0f} * (data_.speed * dt));
    } else {
        state_ = kLeaving;
    }
    flash_.update(dt, {turret_});
}

void CArmySprite::aimTurret() {
    if (const engine::Node* plane = enemy_common::planeIn(parent())) {
        // The turret picture points down at rotation 0.
        turret_->setRotation(battle_angles::rotationToward(plane->position() - position()) +
                             180.0f);
    }
}

void CArmySprite::fireBullet(float dt) {
    fireTimer_ += dt;
    const engine::Point aim = enemy_common::aimAtPlane(parent(), position());
    if (data_.kind == ARMY_UNIT_2) {
        // Rockets have no bursts: activeTimer_ is not reset here, so after the first 2 s of quiet
        // one leaves about every 1.5 s, the first at about 3.5 s.
        if (!(fireTimer_ > kRocketGap)) {
            return;
        }
        fireTimer_ = 0.0f;
        enemy_common::fireBullet(
            this, bulletData(bullet_motion::kHomingRocket, 200.0f, aim, 2 * data_.attack), 5,
            position(), z_order::kEnemyBulletZOrder);
    } else {
        if (!(fireTimer_ > kShotGap)) {
            return;
        }
        // The shot that ends a burst is still fired below and leaves the count at 1. So the first
        // burst has three shots, at about 2.5, 3.0 and 3.5 s, and later ones have two.
        if (burstCount_ > 1) {  // the burst ends: quiet for the next 2 s
            activeTimer_ = 0.0f;
            burstCount_ = 0;
        }
        fireTimer_ = 0.0f;
        ++burstCount_;
        // With the plane straight above, the turret stands at 180 degrees and the muzzle offset
        // (0, -48) becomes (0, 48).
        enemy_common::fireBullet(
            this, bulletData(bullet_motion::kSpinning, 300.0f, aim, data_.attack), 2,
            position() + battle_angles::turnedClockwise(kMuzzle, turret_->rotation()),
            z_order::kEnemyBulletZOrder);
    }
}

void CArmySprite::underAttack(int damage) {
    if (state_ > kActive) {
        return;
    }
    data_.hp -= damage;
    flash_.start({turret_});
    if (data_.hp >= 0) {
        return;  // exactly 0 survives
    }
    data_.hp = 0;
    // Later hits now return at the top, so the score and the kill are counted once.
    state_ = kDestroyed;
    turret_->setVisible(false);
    body_->setVisible(false);
    if (cap_) {
        cap_->setVisible(false);
    }
    wreck_->setVisible(true);
    CGlobalData* game = CGlobalData::getSingleton();
    game->addScore(data_.score);
    Music::playExplode2Effect();
    game->addDesArmyScore(static_cast<ARMY_KINDS>(spawn_.kind));
    enemy_common::showKillPopUps(parent(), position(), 3, kContentSize.height / 2);
    runEffect();
}

// The explosion plays on its own sprite, so it shows although the hull and turret are hidden.
void CArmySprite::runEffect() {
    enemy_common::explode(effectSprite_, "Explode02_%02d.png", kExplosionFrameSeconds,
                          [this] { removeSelf(); });
}

// Does not take the unit out of the scene: the wreck scrolls on, and enemyUpdate removes it below
// the bottom edge.
void CArmySprite::removeSelf() {
    enemy_common::maybeDropItem(parent(), position());
    state_ = kLeaving;
}

// False under a cap too; underAttack itself does not refuse a capped unit, so callers must ask
// here first.
bool CArmySprite::isCheck() {
    return state_ == kActive && isInScene();
}

bool CArmySprite::isInScene() const {
    return enemy_common::isInScene(boundingBox().centre(), winSize_, kTopMargin);
}
