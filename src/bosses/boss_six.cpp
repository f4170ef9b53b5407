/*
 * Plays a two-fight boss as a small state machine on frame.stage. onEnter builds the parts and
 * queues the entrance, whose last step calls bossCallback; that method starts each fight and picks
 * the part that will blow up when the fight is lost. Attacks come from two sources: repeating
 * actions run stage1Fire, lockTarget and lockFire, while fightUpdate drives the timed rockets and
 * rings of the second fight. underAttack closes a fight and calls runEffect, which plays the
 * explosions and ends in effectCallback.
 */
#include "bosses/boss_six.h"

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

constexpr engine::Size kBossSize{400, 275};
// As wide as the boss but only 60 of its 275 points high; onEnter gives this size to hitStrip,
// whose box getCurBoundbox reports.
constexpr engine::Size kHitStripSize{400, 60};
// Boss12 keeps these, though only this boss is ever drawn in the endless level.
constexpr int kEndlessHp[2] = {10000, 15000};
constexpr float kPivotSide = 0.15f * kBossSize.width;
constexpr Point kBarrelEnd{0, -56};  // from a gun's pivot at rotation 0

}  // namespace

CBossSix::CBossSix(const Numbers& numbers) : numbers_(numbers) {
    Music::stopBackgroundMusic(false);
}

CBossSix* CBossSix::createBoss() {
    return createdBoss(new CBossSix(Numbers{{27500, 27500}, 0.5}));
}

void CBossSix::onEnter() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    setAnchor({0.5f, 0.5f});
    setContentSize(kBossSize);
    const float w = kBossSize.width;
    const float h = kBossSize.height;

    baseSprite = addPart(this, "Boss06_Base.png", {0.5f * w, 0.5f * h}, 34);
    baseSprite->setVisible(false);
    // Shots hit this invisible strip only, whatever the pictures around it.
    hitStrip = addPart(this, nullptr, {0.5f * w, 0.385f * h}, 0);
    hitStrip->setContentSize(kHitStripSize);
    body01Sprite = addPart(this, "Boss06_Body01_01.png", {0.5f * w, 0}, 0);
    // The height is half the part's own picture, so it can be set only after addPart has made the
    // sprite.
    body01Sprite->setPosition(0.5f * w, 0.5f * body01Sprite->contentSize().height);
    body02Sprite = addPart(this, "Boss06_Body02_01.png", {0.195f * w, 0.633f * h}, 0);
    body03Sprite = addPart(this, "Boss06_Body03_01.png", {0.805f * w, 0.633f * h}, 0);
    leftBody04 = addPart(this, "Boss06_Body04_01.png", {0.355f * w, 0.287f * h}, 0);
    rightBody04 = addPart(this, "Boss06_Body04_01.png", {0.645f * w, 0.287f * h}, 0);
    leftGun = addPart(this, "Boss06_Gun01_01.png", {0.355f * w, 0.487f * h}, 0);
    rightGun = addPart(this, "Boss06_Gun01_01.png", {0.645f * w, 0.487f * h}, 0);
    for (engine::Sprite* gun : {leftGun, rightGun}) {
        // The gun turns about a point about three quarters of the way up its picture, and its
        // position now places that point rather than the centre.
        gun->setAnchor({0.5f, 0.755f});
    }
    leftAim.setGun(leftGun);
    rightAim.setGun(rightGun);
    effectSprite = addPart(this, nullptr, {0.5f * w, 0.5f * h}, 34);

    effectPart = nullptr;
    // Hit points for the first fight only; underAttack passes the second pair when that fight is
    // lost.
    frame.hp = frame.stageHp(numbers_.stageHp[0], kEndlessHp[0]);
    shotTime = 1.0f;
    ringTime = 0.0f;

    // From above the upper right corner at two and a half times its size, shrinking into place.
    setPosition(W, H + h - 70);
    setScale(2.5f);
    // The entrance takes 3 + 3 + 2 = 8 s, with shrinking and the last climb sharing the final 2 s.
    // The boss starts fighting only through the closing bossCallback.
    runAction(Sequence::create({
        Delay::create(3.0f),
        MoveTo::create(3.0f, {0.5f * W, 0.7f * H - 70}),
        engine::Spawn::create(
            {engine::ScaleTo::create(2.0f, 1.0f), MoveTo::create(2.0f, {0.5f * W, 0.8f * H - 70})}),
        CallBack::method(this, &CBossSix::bossCallback),
    }));
    frame.enterTail(body01Sprite);
    BaseBoss::onEnter();
}

// Nothing is timed here before the second fight. With shotTime starting at 1 and ringTime at 0,
// rockets come about 1, 3, 5 s into it and rings about 2, 4, 6 s, so the two alternate.
void CBossSix::fightUpdate(float dt) {
    if (frame.stage == kStageSecondFight) {
        rocketUpdate(dt);
        ringUpdate(dt);
    }
}

// The same three parts are given to takeHit and explodeOver, so keep the three lists alike.
SpriteBoss::FlashingParts CBossSix::flashingParts() const {
    return {body01Sprite, body02Sprite, body03Sprite};
}

// A homing rocket to the left every 2 s; the timer starts at 1 s, so the first comes 1 s into
// the second fight.
void CBossSix::rocketUpdate(float dt) {
    if (!timerFires(shotTime, dt, 2.0f)) {
        return;
    }
    fireHomingRocket(this, {-1, 0}, 28, z_order::kEnemyBulletMiddleZOrder);
}

// An 8-way ring every 2 s.
void CBossSix::ringUpdate(float dt) {
    if (timerFires(ringTime, dt, 2.0f)) {
        fireEightWayRing(this, 18);
    }
}

// Moves the boss from a waiting stage into the next fight. In any other stage it does nothing, so
// an extra call cannot start the actions twice.
void CBossSix::bossCallback() {
    if (frame.stage == kStageEntering) {
        auto volley = [this] { return CallBack::method(this, &CBossSix::stage1Fire); };
        // Volleys leave at 0, 0.2, 0.4 and 0.6 s; the last two delays then add up to 1.7 s, so the
        // cycle repeats every 2.3 s. The action is kept because the first transition must stop it
        // alone.
        stageAction = runAction(RepeatForever::create(Sequence::create({
            volley(),
            Delay::create(0.2f),
            volley(),
            Delay::create(0.2f),
            volley(),
            Delay::create(0.2f),
            volley(),
            Delay::create(0.2f),
            Delay::create(1.5f),
        })));
        // Kept by nothing: only the death hit, which stops all the boss's actions, ends it.
        runAction(RepeatForever::create(Sequence::create({
            CallBack::method(this, &CBossSix::lockTarget),
            Delay::create(0.5f),
            CallBack::method(this, &CBossSix::lockFire),
            Delay::create(0.5f),
        })));
        effectPart = leftBody04;
        frame.status = kStatusFighting;
        frame.stage = kStageFirstFight;
    } else if (frame.stage == kStageFirstTransition) {
        frame.stage = kStageSecondFight;
        effectPart = rightBody04;
    }
}

void CBossSix::stage1Fire() {
    // The pairs start 0.145 * 400 = 58 points left and right of the centre and about 109 points
    // below it.
    const float side = 0.145f * kBossSize.width;
    const float y = position().y - 0.398f * kBossSize.height;
    for (int i = 0; i < 4; ++i) {
        // The sideways part runs -1, -1/3, 1/3, 1 against a constant -1 downward, which spreads
        // the volley from 45 degrees left of straight down to 45 degrees right. Normalizing gives
        // the slanted shots the same direction length as the steeper ones.
        const Point dir = Point{static_cast<float>(i) * 2.0f / 3.0f - 1.0f, -1}.normalized();
        for (float x : {position().x - side, position().x + side}) {
            fireBullet(this, bulletData(bullet_motion::kStraight, 150, dir, 18), 2, {x, y},
                       z_order::kEnemyBulletZOrder);
        }
    }
}

// side is -1 for the left gun and 1 for the right; other values would scale the distance.
Point CBossSix::gunPivot(float side) const {
    return position() + Point{side * kPivotSide, 0};
}

// Runs half a second before lockFire in the same repeating action, so each aim is set before its
// fireRotation is read.
void CBossSix::lockTarget() {
    leftAim.lockOn(this, gunPivot(-1));
    rightAim.lockOn(this, gunPivot(1));
}

void CBossSix::lockFire() {
    for (auto [aim, side] : {std::pair{&leftAim, -1.0f}, std::pair{&rightAim, 1.0f}}) {
        const float rotation = aim->fireRotation();
        // One rotation turns the laser's direction, its starting point and its picture, which
        // keeps them in line. At rotation 0 the shot goes straight down from 56 points below the
        // pivot; at 90 it goes left from 56 points to the left of it.
        const BULLET_DATA laser =
            bulletData(bullet_motion::kLaser, 150, turnedClockwise({0, -1}, rotation), 28);
        const Point start = gunPivot(side) + turnedClockwise(kBarrelEnd, rotation);
        // fireBullet can return null, so the picture is turned only when there is a bullet.
        if (CBullet* bullet =
                fireBullet(this, laser, 7, start, z_order::kEnemyBulletMiddleZOrder)) {
            bullet->setRotation(rotation);
        }
    }
    // Drawn once per call, outside the loop, so a pair of lasers brings at most one extra rocket.
    // A draw of 0.4 gives none with the threshold 0.5 but one with Boss12's 0.3.
    if (randomUnit() > numbers_.extraRocketAbove) {
        fireHomingRocket(this, {0, -1}, 30, z_order::kEnemyBulletHighZOrder);
    }
}

// Goes past the first test only when takeHit returns true; such a hit ends the current fight.
void CBossSix::underAttack(int damage) {
    if (!frame.takeHit(damage, {body01Sprite, body02Sprite, body03Sprite})) {
        return;
    }
    if (frame.stage == kStageFirstFight) {
        frame.beginTransition(numbers_.stageHp[1], kEndlessHp[1]);
        leftBody04->setDisplayedFrameByName("Boss06_Body04_02.png");
        rightBody04->setDisplayedFrameByName("Boss06_Body04_02.png");
        // The guns fight on through the transition, which happens in place.
        stopAction(stageAction);
        // Cleared with the stop, so the member does not keep pointing at an action that has ended.
        stageAction = nullptr;
        runEffect();
    } else if (frame.stage == kStageSecondFight) {
        body02Sprite->setDisplayedFrameByName("Boss06_Body02_02.png");
        body03Sprite->setDisplayedFrameByName("Boss06_Body03_02.png");
        body01Sprite->setDisplayedFrameByName("Boss06_Body01_02.png");
        leftGun->setDisplayedFrameByName("Boss06_Gun01_02.png");
        rightGun->setDisplayedFrameByName("Boss06_Gun01_02.png");
        // Must come before runEffect, whose shrinkIfDying depends on the boss already being marked
        // as dying.
        frame.beginDying();
        frame.hp = 0;
        runEffect();
    }
}

engine::Rect CBossSix::getCurBoundbox() {
    return partBoxInLayer(this, hitStrip);
}

// effectPart has to be set by now: bossCallback chooses the left lower part for the end of the
// first fight and the right one for the end of the second.
void CBossSix::runEffect() {
    frame.explodeOver(effectSprite, effectPart, {body01Sprite, body02Sprite, body03Sprite},
                      CallBack::method(this, &CBossSix::effectCallback));
    frame.shrinkIfDying();
}

void CBossSix::effectCallback() {
    frame.afterShow(this, effectPart);
}

Boss12::Boss12() : CBossSix(Numbers{{55000, 55000}, 0.3}) {}

Boss12* Boss12::createBoss() {
    return createdBoss(new Boss12());
}
