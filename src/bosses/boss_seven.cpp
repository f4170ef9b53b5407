/*
 * Runs a carrier boss with five drones through two fights that end in different ways. In the
 * first, a looping action fires from the carrier until underAttack has used up its hit points. In
 * the second the carrier loses no hit points, and fightUpdate polls the drones each frame until
 * none is left alive. The drones sit on the battle layer beside the carrier, not inside it, so
 * their moves and removal are handled separately.
 */
#include "bosses/boss_seven.h"

#include "battle/bullet.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "sound/music.h"

using namespace boss_frame;
using engine::CallBack;
using engine::Delay;
using engine::MoveTo;
using engine::Point;
using engine::RepeatForever;
using engine::Sequence;

namespace {

constexpr engine::Size kBossSize{440, 352};
// Boss13 keeps it, though only this boss is ever drawn in the endless level.
constexpr int kEndlessGunHp = 4000;
// At rotation 0 the laser starts 56 + 140 = 196 below the carrier's position, which is 20 under
// the lower edge of its 352 high box.
constexpr Point kBarrelEnd{0, -56};
constexpr float kBarrelDrop = 140.0f;  // below the barrel's end, where the laser starts
// The formation around the carrier: outer left, inner left, inner right, outer right, centre.
constexpr Point kDroneOffsets[CBossSeven::kDroneCount] = {
    {-0.35f * kBossSize.width, 0.15f * kBossSize.height},
    {-0.15f * kBossSize.width, 0.15f * kBossSize.height},
    {0.15f * kBossSize.width, 0.15f * kBossSize.height},
    {0.35f * kBossSize.width, 0.15f * kBossSize.height},
    {0, 0.165f * kBossSize.height},
};

}  // namespace

CBossSeven::CBossSeven(int gunHp) : gunHp_(gunHp) {
    Music::stopBackgroundMusic(false);
}

CBossSeven* CBossSeven::createBoss() {
    return createdBoss(new CBossSeven(10000));
}

void CBossSeven::onEnter() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    setAnchor({0.5f, 0.5f});
    setContentSize(kBossSize);
    const float w = kBossSize.width;
    const float h = kBossSize.height;
    // Has to come before launchDrones, which places the drones around this position. The top of
    // the box lies exactly on the lower screen edge: -176 + 176 = 0.
    setPosition(0.5f * W, -0.5f * h);

    baseSprite = addPart(this, "Boss07_Base.png", {0.5f * w, 0.5f * h}, 0);
    const float bodyHeight = baseSprite->contentSize().height;
    gunPart = addPart(this, "Boss07_Gun02_01.png", {0.5f * w, 0.034f * bodyHeight}, 0);
    launchDrones();
    effectSprite = addPart(this, nullptr, {0.5f * w, 0.5f * h}, 11);

    hitPart = nullptr;
    shotTime = 0.0f;
    frame.hp = frame.stageHp(gunHp_, kEndlessGunHp);

    // Carrier and drones rise from below the bottom edge together and keep their places.
    const Point target{0.5f * W, 0.8f * H - 70};
    runAction(Sequence::create({
        Delay::create(3.0f),
        MoveTo::create(2.5f, target),
        Delay::create(3.0f),
        CallBack::method(this, &CBossSeven::bossCallback),
    }));
    // The same delay and move time as the carrier's keep the formation together, since each
    // drone's start and target differ from the carrier's by the same offset.
    for (int i = 0; i < kDroneCount; ++i) {
        drones[i]->runAction(Sequence::create({
            Delay::create(3.0f),
            MoveTo::create(2.5f, target + kDroneOffsets[i]),
            Delay::create(3.0f),
        }));
    }
    frame.enterTail(gunPart);
    BaseBoss::onEnter();
}

// The drones go on the battle layer after the carrier, with its z-order, so they are drawn above
// it.
void CBossSeven::launchDrones() {
    engine::Node* layer = parent();
    for (int i = 0; i < kDroneCount; ++i) {
        // The RefPtr keeps a drone alive even after it leaves the layer, so allDronesDead can
        // still ask it.
        drones[i] = CDrone::createDrone();
        drones[i]->setPosition(position() + kDroneOffsets[i]);
        if (layer != nullptr) {
            layer->addChild(drones[i].get(), z_order::kBossZOrder);
        }
    }
}

void CBossSeven::fightUpdate(float dt) {
    if (frame.stage == kStageSecondFight) {
        rocketUpdate(dt);
        // No hit points end this stage: the drones do.
        if (allDronesDead()) {
            frame.stage = kStageDying;
            frame.status = kStatusDying;
            // hitPart was let go after the first show, and runEffect needs a part whose picture
            // gives the area.
            hitPart = baseSprite;
            runEffect();
        }
    }
}

SpriteBoss::FlashingParts CBossSeven::flashingParts() const {
    return {gunPart, nullptr, nullptr};
}

void CBossSeven::rocketUpdate(float dt) {
    if (!timerFires(shotTime, dt, 2.0f)) {
        return;
    }
    fireHomingRocket(this, {-1, 0}, 30, z_order::kEnemyBulletMiddleZOrder);
}

bool CBossSeven::allDronesDead() const {
    for (const engine::RefPtr<CDrone>& drone : drones) {
        // An empty slot counts as dead, so it cannot hold up the end of the fight.
        if (drone && !drone->isDead()) {
            return false;
        }
    }
    return true;
}

void CBossSeven::bossCallback() {
    if (frame.stage == kStageEntering) {
        hitPart = gunPart;
        runAction(RepeatForever::create(Sequence::create({
            Delay::create(2.0f),
            CallBack::method(this, &CBossSeven::fireTarget),
        })));
        frame.status = kStatusFighting;
        frame.stage = kStageFirstFight;
    } else if (frame.stage == kStageFirstTransition) {
        // No action is started for this fight and hitPart stays null; fightUpdate does the
        // carrier's firing from here on.
        frame.stage = kStageSecondFight;
    }
}

void CBossSeven::fireTarget() {
    const Point at = position();
    for (int i = 0; i < 8; ++i) {
        fireBullet(this, bulletData(bullet_motion::kStraight, 150, fanDirection(i), 20), 2,
                   at - Point{0, 0.5f * kBossSize.height}, z_order::kEnemyBulletZOrder);
    }
    // The gun is never turned, so the laser always flies straight down.
    const float rotation = gunPart->rotation();
    const Point laserStart = at + turnedClockwise(kBarrelEnd, rotation) - Point{0, kBarrelDrop};
    const BULLET_DATA laser =
        bulletData(bullet_motion::kLaser, 300, turnedClockwise({0, -1}, rotation), 50);
    // fireBullet returns null when the boss has no parent, so the result is checked before it is
    // turned.
    if (CBullet* bullet = fireBullet(this, laser, 7, laserStart, z_order::kEnemyBulletHighZOrder)) {
        bullet->setRotation(rotation);
    }
    fireBullet(this, bulletData(bullet_motion::kHomingRocket, 400, {0, -1}, 30), 5, at,
               z_order::kEnemyBulletHighZOrder);
}

void CBossSeven::underAttack(int damage) {
    if (frame.stage == kStageSecondFight) {
        // Immune: the hidden gun may flash, nothing else happens.
        frame.flash.start({gunPart});
        return;
    }
    if (!frame.takeHit(damage, {gunPart})) {
        return;
    }
    // Set directly, as the next fight has no hit points to load. stopAllActions below ends the
    // fire loop, which would otherwise go on repeating, and the hidden gun still supplies its
    // position and size for the show.
    frame.stage = kStageFirstTransition;
    frame.hp = 0;
    stopAllActions();
    gunPart->setVisible(false);
    runEffect();
}

// Never shrinks, not even in the death show.
void CBossSeven::runEffect() {
    // The gun is what flashes, so its colour is restored in both shows, while the area is the
    // gun's picture the first time and the base's at death.
    frame.explodeOver(effectSprite, hitPart, {gunPart},
                      CallBack::method(this, &CBossSeven::effectCallback));
}

void CBossSeven::effectCallback() {
    if (frame.stage == kStageDying) {
        // Needed because the drones are the carrier's siblings on the layer: hiding and removing
        // the carrier would leave them there.
        removeDrones();
    }
    SpriteBoss::effectCallback();
}

void CBossSeven::removeDrones() {
    for (engine::RefPtr<CDrone>& drone : drones) {
        if (drone) {
            drone->removeFromParent(true);
            drone = nullptr;
        }
    }
}

// Lengthens the first fight alone, since the second does not use hit points.
Boss13::Boss13() : CBossSeven(20000) {}

Boss13* Boss13::createBoss() {
    return createdBoss(new Boss13());
}
