#include "bosses/boss_five.h"

#include "battle/bullet.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "sound/music.h"
#include "state/random_unit.h"

using namespace boss_frame;
using engine::CallBack;
using engine::Delay;
using engine::MoveTo;
using engine::Point;
using engine::RepeatForever;
using engine::Sequence;

namespace {

constexpr engine::Size kBossSize{400, 283};
// The endless bases of the three fights; Boss11 keeps them, though only this boss is ever drawn
// in the endless level.
constexpr int kEndlessHp[3] = {8000, 8000, 9000};
constexpr int kTurretZOrder = 11;
constexpr Point kBarrelEnd{0, -56};  // from the boss's centre at rotation 0
constexpr float kRocketPairY = 0.165f * kBossSize.height;

}  // namespace

CBossFive::CBossFive(const Numbers& numbers) : numbers_(numbers) {
    Music::stopBackgroundMusic(false);
}

CBossFive* CBossFive::createBoss() {
    return createdBoss(new CBossFive(Numbers{{15000, 15000, 9000}}));
}

void CBossFive::onEnter() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    setAnchor({0.5f, 0.5f});
    setContentSize(kBossSize);
    const float w = kBossSize.width;
    const float h = kBossSize.height;

    baseSprite = addPart(this, "Boss05_Base.png", {0.5f * w, 0.5f * h}, 0);
    baseSprite->setVisible(true);
    body01Sprite = addPart(this, "Boss05_Body01_01.png", {0.5f * w, 0.503f * h}, 0);
    body02Sprite = addPart(this, "Boss05_Body02_01.png", {0.235f * w + 2, 0.623f * h}, 0);
    body03Sprite = addPart(this, "Boss05_Body03_01.png", {0.765f * w, 0.623f * h}, 0);
    body04Sprite = addPart(this, "Boss05_Body04_01.png", {0.5f * w, 0.095f * h}, 0);
    // The turret turns about a point in the upper part of its picture; at rotation 0 it aims
    // straight down.
    const engine::Size base = baseSprite->contentSize();
    gunSprite = addPart(this, "Boss05_Gun01_01.png", {0.5f * base.width, 0.49f * base.height},
                        kTurretZOrder);
    gunSprite->setAnchor({0.5f, 0.7f});
    gunAim.setGun(gunSprite);
    effectSprite = addPart(this, nullptr, {0.5f * w, 0.5f * h}, kTurretZOrder);

    hitPart = nullptr;
    frame.hp = frame.stageHp(numbers_.stageHp[0], kEndlessHp[0]);

    // From below the lower-left corner across the screen to above the top, then down into place.
    setPosition(0 * W, -h);
    setScale(1.5f);
    runAction(riseAndSettle(frame.winSize, 1.0f, {0.2f * W, 0.8f * H - 70},
                            CallBack::method(this, &CBossFive::bossCallback)));
    frame.enterTail(baseSprite);
    shotTime = 1.0f;
    BaseBoss::onEnter();
}

void CBossFive::fightUpdate(float dt) {
    switch (frame.stage) {
        case kStageFirstFight:
            straightShotUpdate(dt);
            break;
        case kStageSecondFight:
            rocketPairUpdate(dt, -1.0f);
            break;
        case kStageThirdFight:
            rocketPairUpdate(dt, 1.0f);
            break;
        default:
            break;
    }
}

// The timer runs at twice the rate of time, so a shot comes about every 0.5 s; it starts full,
// so the first comes at once. Three shots in ten bring a homing rocket too.
void CBossFive::straightShotUpdate(float dt) {
    shotTime += dt;
    if (!timerFires(shotTime, dt, 1.0f)) {
        return;
    }
    fireBullet(this, bulletData(bullet_motion::kStraight, 150, {0, -1}, 16), 9,
               position() - Point{0, 0.4f * kBossSize.height}, z_order::kEnemyBulletZOrder);
    if (randomUnit() > 0.7) {
        fireHomingRocket(this, {0, -1}, 30, z_order::kEnemyBulletHighZOrder);
    }
}

// Two homing rockets every 2 s, sent off toward `dirX` from the side the boss turns to it; the
// timer carries over from the stage before.
void CBossFive::rocketPairUpdate(float dt, float dirX) {
    if (!timerFires(shotTime, dt, 2.0f)) {
        return;
    }
    // To the left from 90, then 44 points left of the centre; to the right from 44, then 90.
    const float firstX = dirX < 0 ? -0.225f : 0.11f;
    const float secondX = dirX < 0 ? -0.11f : 0.225f;
    for (float x : {firstX, secondX}) {
        fireBullet(this, bulletData(bullet_motion::kHomingRocket, 250, {dirX, 0}, 26), 5,
                   position() + Point{x * kBossSize.width, kRocketPairY},
                   z_order::kEnemyBulletMiddleZOrder);
    }
}

void CBossFive::startTurretLoop() {
    gunSprite->runAction(RepeatForever::create(Sequence::create({
        CallBack::method(this, &CBossFive::lockTarget),
        Delay::create(0.5f),
        CallBack::method(this, &CBossFive::lockFire),
        Delay::create(0.5f),
    })));
}

void CBossFive::lockTarget() {
    gunAim.lockOn(this, position());
}

void CBossFive::lockFire() {
    const float rotation = gunAim.fireRotation();
    const BULLET_DATA laser =
        bulletData(bullet_motion::kLaser, 150, turnedClockwise({0, -1}, rotation), 26);
    if (CBullet* bullet =
            fireBullet(this, laser, 7, position() + turnedClockwise(kBarrelEnd, rotation),
                       z_order::kEnemyBulletHighZOrder)) {
        bullet->setRotation(rotation);
    }
}

void CBossFive::bossCallback() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    switch (frame.stage) {
        case kStageEntering:
            // The patrol line lies 35 points above where the entry ends: the first leg climbs.
            stageAction = runAction(RepeatForever::create(Sequence::create({
                MoveTo::create(2.0f, {0.8f * W, 0.8f * H - 35}),
                MoveTo::create(2.0f, {0.2f * W, 0.8f * H - 35}),
            })));
            hitPart = body04Sprite;
            frame.status = kStatusFighting;
            frame.stage = kStageFirstFight;
            startTurretLoop();
            break;
        case kStageFirstTransition:
            startTurretLoop();
            frame.stage = kStageSecondFight;
            hitPart = body02Sprite;
            break;
        case kStageSecondTransition:
            startTurretLoop();
            frame.stage = kStageThirdFight;
            hitPart = body03Sprite;
            break;
        default:
            break;
    }
}

void CBossFive::underAttack(int damage) {
    if (!frame.takeHit(damage, {hitPart})) {
        return;
    }
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    switch (frame.stage) {
        case kStageFirstFight:
            frame.beginTransition(numbers_.stageHp[1], kEndlessHp[1]);
            stopAction(stageAction);
            stageAction = nullptr;
            gunSprite->stopAllActions();
            body01Sprite->setDisplayedFrameByName("Boss05_Body01_02.png");
            body04Sprite->setDisplayedFrameByName("Boss05_Body04_02.png");
            runAction(MoveTo::create(2.0f, {0.75f * W, 0.65f * H - 35}));
            runEffect();
            break;
        case kStageSecondFight:
            frame.beginTransition(numbers_.stageHp[2], kEndlessHp[2]);
            body02Sprite->setDisplayedFrameByName("Boss05_Body02_02.png");
            stopAllActions();
            gunSprite->stopAllActions();
            runAction(MoveTo::create(2.0f, {0.25f * W, 0.65f * H - 35}));
            runEffect();
            break;
        case kStageThirdFight:
            gunSprite->stopAllActions();
            frame.beginDying();
            body03Sprite->setDisplayedFrameByName("Boss05_Body03_02.png");
            runEffect();
            break;
        default:
            break;
    }
}

Boss11::Boss11() : CBossFive(Numbers{{30000, 30000, 9000}}) {}

Boss11* Boss11::createBoss() {
    return createdBoss(new Boss11());
}
