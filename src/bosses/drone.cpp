#include "bosses/drone.h"

#include "battle/combat_tags.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/sprites/sprite.h"
#include "sound/music.h"
#include "state/random_unit.h"

using namespace boss_frame;
using engine::CallBack;
using engine::Delay;
using engine::Point;
using engine::Sequence;

namespace {

constexpr int kStageWaiting = 1;
constexpr int kStageFiring = 2;
constexpr int kStageDestroyed = 3;

constexpr engine::Size kDroneSize{27, 50};
constexpr Point kPivotAnchor{0.5f, 0.76f};
constexpr int kPartZOrder = 34;
constexpr float kWaitSeconds = 6.5f;
constexpr Point kLeftMuzzle{-5, -38};  // from the pivot at rotation 0
constexpr Point kRightMuzzle{5, -38};
constexpr float kSpreadDegrees = 8.0f;
constexpr int kShowPlays = 11;

}  // namespace

CDrone* CDrone::createDrone() {
    auto* drone = new CDrone();
    drone->createSprite();
    drone->setTag(combat_tag::kBossDrone);
    return engine::autoReleased(drone);
}

// Every drone plays the warning, as a boss does.
void CDrone::createSprite() {
    Music::playWarnEffect();
    frameCache = &engine::SpriteFrameCache::shared();
    schedule(&CDrone::droneUpdate);
}

void CDrone::onEnter() {
    // The drone turns about the gun's pivot.
    setAnchor(kPivotAnchor);
    setContentSize(kDroneSize);
    const Point pivot{kPivotAnchor.x * kDroneSize.width, kPivotAnchor.y * kDroneSize.height};
    gunSprite = addPart(this, "Boss07_Gun01_01.png", pivot, kPartZOrder);
    gunSprite->setAnchor(kPivotAnchor);
    effectSprite =
        addPart(this, nullptr, {0.5f * kDroneSize.width, 0.5f * kDroneSize.height}, kPartZOrder);

    hp = BossFrame::stageHp(11000, 4000);
    flash.reset(gunSprite);
    stage = kStageWaiting;
    runAction(Sequence::create(
        {Delay::create(kWaitSeconds), CallBack::method(this, &CDrone::droneCallback)}));
    Entity::onEnter();
}

void CDrone::onExit() {
    removeAllChildren(true);
    Entity::onExit();
}

void CDrone::droneUpdate(float dt) {
    flash.update(dt, {gunSprite});
}

void CDrone::droneCallback() {
    if (stage != kStageWaiting) {
        return;
    }
    runAction(engine::RepeatForever::create(Sequence::create({
        Delay::create(0.5f),
        CallBack::method(this, &CDrone::lockTarget),
        Delay::create(0.5f),
        CallBack::method(this, &CDrone::fireTarget),
    })));
    stage = kStageFiring;
}

void CDrone::lockTarget() {
    aim.lockOn(this, position());
}

// Two shots from the two muzzles, spreading 8 degrees outward either side of the barrel, at one
// speed drawn for the pair.
void CDrone::fireTarget() {
    const float rotation = aim.fireRotation();
    const float speed = 150.0f + static_cast<float>(randomUnit()) * 100.0f;
    for (auto [muzzle, spread] :
         {std::pair{kLeftMuzzle, kSpreadDegrees}, std::pair{kRightMuzzle, -kSpreadDegrees}}) {
        const BULLET_DATA shot = bulletData(bullet_motion::kSpinning, speed,
                                            turnedClockwise({0, -1}, rotation + spread), 22);
        fireBullet(this, shot, 2, position() + turnedClockwise(muzzle, rotation),
                   z_order::kEnemyBulletHighZOrder);
    }
}

void CDrone::underAttack(int damage) {
    if (stage != kStageFiring) {
        return;
    }
    flash.start({gunSprite});
    hp -= damage;
    if (hp > 0) {
        return;
    }
    stage = kStageDestroyed;
    hp = 0;
    gunSprite->setDisplayedFrameByName("Boss07_Gun01_02.png");
    // The fire loop and a turn under way end: the drone keeps the rotation it has.
    stopAllActions();
    runEffect();
}

bool CDrone::isCheck() {
    return stage == kStageFiring;
}

engine::Rect CDrone::getCurBoundbox() const {
    return boundingBox();
}

// The show has no end step: the drone stays, wrecked, until the carrier removes it.
void CDrone::runEffect() {
    flash.restore({gunSprite});
    effectSprite->runAction(explosionShow(pictureBoxOf(gunSprite), kShowPlays, nullptr));
}
