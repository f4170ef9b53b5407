/*
 * Runs a boss through an entry, two fights and a death show, with frame.stage deciding what each
 * method does. onEnter builds the parts and starts an entry action ending in bossCallback, which
 * names the part to hit and starts the next fight's movement or sweep. During a fight fightUpdate
 * drives the timed shots until underAttack finds the hit points used up and starts an explosion
 * show, which leads to the second fight or to the removal.
 */
#include "bosses/boss_four.h"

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

constexpr engine::Size kBossSize{404, 290};
// The endless bases differ from the mission values; Boss10 keeps them though it is never drawn
// in the endless level.
constexpr int kEndlessHp[2] = {10000, 15000};
const Point kSweepStart = Point{-1, -1}.normalized();

}  // namespace

CBossFour::CBossFour(const Numbers& numbers) : numbers_(numbers) {
    Music::stopBackgroundMusic(false);
}

CBossFour* CBossFour::createBoss() {
    return createdBoss(new CBossFour(Numbers{{15000, 20000}}));
}

void CBossFour::onEnter() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    setAnchor({0.5f, 0.5f});
    setContentSize(kBossSize);
    const float w = kBossSize.width;
    const float h = kBossSize.height;

    // The base only lends its colour: the parts make the picture.
    baseSprite = addPart(this, "Boss04_Base.png", {0.5f * w, 0.5f * h}, 34);
    baseSprite->setVisible(false);
    body01Sprite = addPart(this, "Boss04_Body01_01.png", {0.5f * w, 0.703f * h}, 0);
    body02Sprite = addPart(this, "Boss04_Body02_01.png", {0.5f * w, 0.203f * h}, 0);
    leftBody03 = addPart(this, "Boss04_Body03_01.png", {0.094f * w, 0.6f * h}, 0);
    rightBody03 = addPart(this, "Boss04_Body03_01.png", {0.906f * w, 0.6f * h}, 0);
    bottomBody03 = addPart(this, "Boss04_Body03_01.png", {0.5f * w, 0.062f * h}, 0);
    effectSprite = addPart(this, nullptr, {0.5f * w, 0.5f * h}, 34);

    hitPart = nullptr;
    frame.hp = frame.stageHp(numbers_.stageHp[0], kEndlessHp[0]);

    // Starts below the screen at 1.5 times its size. riseAndSettle brings the scale back to 1
    // before the fight, which matters because partPointInLayer ignores scale. The entry lasts 3 +
    // 3 + 2 + 0.5 = 8.5 s.
    setPosition(W, -h);
    setScale(1.5f);
    runAction(riseAndSettle(frame.winSize, 2.0f, {0.3f * W, 0.8f * H - 70},
                            CallBack::method(this, &CBossFour::bossCallback)));
    frame.enterTail(baseSprite);
    shotTime = 1.0f;
    ringTime = 0.0f;
    BaseBoss::onEnter();
}

void CBossFour::fightUpdate(float dt) {
    if (frame.stage == kStageFirstFight) {
        volleyUpdate(dt);
        ringUpdate(dt);
    } else if (frame.stage == kStageSecondFight) {
        rocketUpdate(dt);
        ringUpdate(dt);
    }
}

// Every second three spread directions from two bottom muzzles, then a rocket straight down;
// shotTime starts full, so the first volley comes at once.
void CBossFour::volleyUpdate(float dt) {
    if (!timerFires(shotTime, dt, 1.0f)) {
        return;
    }
    const float spacing = 0.3f * bottomBody03->contentSize().width;
    const float y = position().y - 0.5f * kBossSize.height;
    // i = 0, 1, 2 gives lower left, straight down and lower right; each direction leaves both
    // muzzles, so a volley is six bullets.
    for (int i = 0; i < 3; ++i) {
        const Point dir = Point{static_cast<float>(i - 1), -1}.normalized();
        for (float side : {-1.0f, 1.0f}) {
            fireBullet(this, bulletData(bullet_motion::kStraight, 150, dir, 14), 2,
                       {position().x + side * spacing, y}, z_order::kEnemyBulletZOrder);
        }
    }
    fireHomingRocket(this, {0, -1}, 30, z_order::kEnemyBulletHighZOrder);
}

// A homing rocket to the left every 2 s; the timer carries over from the first fight.
void CBossFour::rocketUpdate(float dt) {
    if (!timerFires(shotTime, dt, 2.0f)) {
        return;
    }
    fireHomingRocket(this, {-1, 0}, 24, z_order::kEnemyBulletMiddleZOrder);
}

// An 8-way ring every 2 s through both fights.
void CBossFour::ringUpdate(float dt) {
    if (timerFires(ringTime, dt, 2.0f)) {
        fireEightWayRing(this, 14);
    }
}

void CBossFour::bossCallback() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    if (frame.stage == kStageEntering) {
        // The entry ends at 0.3 W, so the first leg goes right and uses its full 3 s. The action
        // is kept so that underAttack can stop the patrol by itself.
        stageAction = runAction(RepeatForever::create(Sequence::create({
            MoveTo::create(3.0f, {0.7f * W, 0.8f * H - 70}),
            MoveTo::create(3.0f, {0.3f * W, 0.8f * H - 70}),
        })));
        hitPart = body02Sprite;
        frame.status = kStatusFighting;
        frame.stage = kStageFirstFight;
    } else if (frame.stage == kStageFirstTransition) {
        sweepStep = 0;
        auto fire = [this] { return CallBack::method(this, &CBossFour::stage2Fire); };
        // Each step aims once and fires three times with that aim, 0.2 s apart. A step lasts 0.4
        // s, so the six directions take about 2.4 s, with no wait between the last shot of one
        // step and the first of the next.
        runAction(RepeatForever::create(Sequence::create({
            CallBack::method(this, &CBossFour::stage2Direction),
            fire(),
            Delay::create(0.2f),
            fire(),
            Delay::create(0.2f),
            fire(),
        })));
        frame.stage = kStageSecondFight;
        hitPart = body01Sprite;
    }
}

// The next sweep direction, six steps of 18 degrees from lower left to lower right, with one
// speed in [150, 250) for the whole pass.
void CBossFour::stage2Direction() {
    const float speed = 150.0f + 100.0f * static_cast<float>(randomUnit());
    // The negative angle turns anticlockwise: step 0 keeps lower left, and step 5 turns 90 degrees
    // to lower right, after which the count returns to 0.
    sweepShot = bulletData(bullet_motion::kSpinning, speed,
                           turnedClockwise(kSweepStart, -18.0f * sweepStep), 14);
    sweepStep = sweepStep + 1 > 5 ? 0 : sweepStep + 1;
}

void CBossFour::stage2Fire() {
    for (const engine::Node* gun : {leftBody03, rightBody03}) {
        // From the middle of the gun's lower edge.
        const Point muzzle =
            partPointInLayer(this, gun->position()) - Point{0, 0.5f * gun->contentSize().height};
        fireBullet(this, sweepShot, sweepShot.type, muzzle, z_order::kEnemyBulletHighZOrder);
    }
}

void CBossFour::underAttack(int damage) {
    if (!frame.takeHit(damage, {hitPart})) {
        return;
    }
    if (frame.stage == kStageFirstFight) {
        const float W = frame.winSize.width;
        const float H = frame.winSize.height;
        // Leaves the fight stage, so hits during the show are ignored. Surplus damage is dropped,
        // as hp is set to the second fight's full value.
        frame.beginTransition(numbers_.stageHp[1], kEndlessHp[1]);
        body02Sprite->setDisplayedFrameByName("Boss04_Body02_02.png");
        bottomBody03->setDisplayedFrameByName("Boss04_Body03_02.png");
        // The patrol has to stop before the move to the centre starts, or two actions would set
        // the position at once.
        stopAction(stageAction);
        stageAction = nullptr;
        runAction(MoveTo::create(2.0f, {0.5f * W, 0.65f * H - 70}));
        runEffect();
    } else if (frame.stage == kStageSecondFight) {
        body01Sprite->setDisplayedFrameByName("Boss04_Body01_02.png");
        leftBody03->setDisplayedFrameByName("Boss04_Body03_02.png");
        rightBody03->setDisplayedFrameByName("Boss04_Body03_02.png");
        // Has to come before runEffect: it stops the boss's own actions, the sweep loop among
        // them, and sets the status that shrinkIfDying tests.
        frame.beginDying();
        frame.hp = 0;
        runEffect();
    }
}

Boss10::Boss10() : CBossFour(Numbers{{30000, 40000}}) {}

Boss10* Boss10::createBoss() {
    return createdBoss(new Boss10());
}
