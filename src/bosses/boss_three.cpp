/*
 * Plays a boss in three fights, each tied to one vulnerable part through hitPart. onEnter builds
 * the parts and starts the rise from below; bossCallback then opens each fight by setting its
 * stage, its hitPart and its repeating action together. fightUpdate adds the timed fans and
 * rockets, while the spinning bursts run as actions through the stage2 and stage3 methods.
 * underAttack ends a fight, swaps in the damaged picture, sends the boss to its next place and
 * runs the effect. shotTime and sweepStep are shared between fights.
 */
#include "bosses/boss_three.h"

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

constexpr engine::Size kBossSize{525, 429};
// The endless bases of the three fights; the repeats keep them too, though only this boss is
// ever drawn in the endless level.
constexpr int kEndlessHp[3] = {8000, 8000, 9000};
// Lower left at unit length; the sweeps turn it counterclockwise, through straight down, by up to
// 90 degrees to lower right.
const Point kSweepStart = Point{-1, -1}.normalized();

}  // namespace

CBossThree::CBossThree(const Numbers& numbers) : numbers_(numbers) {
    Music::stopBackgroundMusic(false);
}

CBossThree* CBossThree::createBoss() {
    return createdBoss(new CBossThree(Numbers{{8000, 8000, 9000}}));
}

void CBossThree::onEnter() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    setAnchor({0.5f, 0.5f});
    setContentSize(kBossSize);
    const float w = kBossSize.width;
    const float h = kBossSize.height;

    baseSprite = addPart(this, "Boss03_Base.png", {0.5f * w, 0.5f * h}, 0);
    baseSprite->setVisible(true);
    body01Sprite = addPart(this, "Boss03_Body01_01.png", {0.5f * w, 0.627f * h}, 0);
    body02Sprite = addPart(this, "Boss03_Body02_01.png", {0.22f * w, 0.66f * h}, 0);
    body03Sprite = addPart(this, "Boss03_Body03_01.png", {0.78f * w, 0.66f * h}, 0);
    body04Sprite = addPart(this, "Boss03_Body04_01.png", {0.5f * w, 0.127f * h}, 0);
    effectSprite = addPart(this, nullptr, {0.5f * w, 0.5f * h}, 34);

    // No part is open to hits until bossCallback names one at the end of the entrance.
    hitPart = nullptr;
    frame.hp = frame.stageHp(numbers_.stageHp[0], kEndlessHp[0]);

    // Starts below the bottom edge at the left and settles at 0.2 of the width, which is the left
    // end of the patrol, so the first patrol move goes right.
    setPosition(0 * W, -h);
    setScale(1.5f);
    runAction(riseAndSettle(frame.winSize, 1.0f, {0.2f * W, H - 70},
                            CallBack::method(this, &CBossThree::bossCallback)));
    frame.enterTail(baseSprite);
    shotTime = 1.0f;
    BaseBoss::onEnter();
}

// Entering, transition and dying stages fall to the default, so no timed shots are fired in them
// and shotTime stands still.
void CBossThree::fightUpdate(float dt) {
    switch (frame.stage) {
        case kStageFirstFight:
            fanUpdate(dt);
            break;
        case kStageSecondFight:
            rocketUpdate(dt, -1.0f);
            break;
        case kStageThirdFight:
            rocketUpdate(dt, 1.0f);
            break;
        default:
            break;
    }
}

// A fan of eight every second; shotTime starts full, so the first comes at once.
void CBossThree::fanUpdate(float dt) {
    if (!timerFires(shotTime, dt, 1.0f)) {
        return;
    }
    // 0.4 * 429, about 172 points below the centre; all eight bullets leave from this one point.
    const Point muzzle = position() - Point{0, 0.4f * kBossSize.height};
    for (int i = 0; i < 8; ++i) {
        fireBullet(this, bulletData(bullet_motion::kStraight, 150, fanDirection(i), 12), 2, muzzle,
                   z_order::kEnemyBulletZOrder);
    }
}

// A homing rocket every 2 s; the timer carries over from the stage before.
void CBossThree::rocketUpdate(float dt, float dirX) {
    // If 0.6 s had built up when the last fight ended, the first rocket comes about 1.4 s into the
    // new one.
    if (!timerFires(shotTime, dt, 2.0f)) {
        return;
    }
    fireHomingRocket(this, {dirX, 0}, 22, z_order::kEnemyBulletMiddleZOrder);
}

// Each branch accepts only the waiting stage before its fight, so a call during a fight changes
// nothing.
void CBossThree::bossCallback() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    if (frame.stage == kStageEntering) {
        // Kept in stageAction so that underAttack can end the patrol by itself.
        stageAction = runAction(RepeatForever::create(Sequence::create({
            MoveTo::create(2.0f, {0.8f * W, H - 70}),
            MoveTo::create(2.0f, {0.2f * W, H - 70}),
        })));
        hitPart = body04Sprite;
        frame.status = kStatusFighting;
        frame.stage = kStageFirstFight;
    } else if (frame.stage == kStageFirstTransition) {
        // Both sweeps count with sweepStep; without the reset the new one would start partway
        // round, at whatever step was left.
        sweepStep = 0;
        // One pass is a single burst: choose a direction, then fire eight shots 0.1 s apart, 0.7 s
        // in all. There is no delay after the last shot, so the next pass turns to its new
        // direction straight away. stage2Direction has to come first, because stage2Fire only
        // repeats the shot it stored.
        std::vector<engine::TimedAction*> pass{CallBack::method(this, &CBossThree::stage2Direction),
                                               CallBack::method(this, &CBossThree::stage2Fire)};
        for (int shot = 0; shot < 7; ++shot) {
            pass.push_back(Delay::create(0.1f));
            pass.push_back(CallBack::method(this, &CBossThree::stage2Fire));
        }
        runAction(RepeatForever::create(Sequence::create(pass)));
        frame.stage = kStageSecondFight;
        hitPart = body02Sprite;
    } else if (frame.stage == kStageSecondTransition) {
        sweepStep = 0;
        // One shot per step here, with the direction worked out inside stage3Fire; eight steps of
        // 0.1 s make a sweep of about 0.8 s.
        runAction(RepeatForever::create(Sequence::create(
            {CallBack::method(this, &CBossThree::stage3Fire), Delay::create(0.1f)})));
        frame.stage = kStageThirdFight;
        hitPart = body03Sprite;
    }
}

// The next burst direction of the left part: six steps of 18 degrees from lower left to
// lower right.
void CBossThree::stage2Direction() {
    // Uses the current step, then advances it: step 0 is lower left, step 5 is turned by 90
    // degrees to lower right, and after 5 the count goes back to 0. The sweep therefore jumps back
    // to the left instead of swinging.
    sweepShot = bulletData(bullet_motion::kSpinning, 150,
                           turnedClockwise(kSweepStart, -18.0f * sweepStep), 12);
    sweepStep = sweepStep + 1 > 5 ? 0 : sweepStep + 1;
}

void CBossThree::stage2Fire() {
    // The muzzle is worked out anew for each shot, so a burst follows the part if the boss moves.
    fireBullet(this, sweepShot, sweepShot.type, partPointInLayer(this, body02Sprite->position()),
               z_order::kEnemyBulletZOrder);
}

// One shot of the right part's sweep: eight steps from lower left to lower right.
void CBossThree::stage3Fire() {
    // Eight directions have seven gaps, hence 90 / 7, about 12.9 degrees a step; step 7 lands
    // exactly on lower right.
    const BULLET_DATA shot = bulletData(
        bullet_motion::kSpinning, 150, turnedClockwise(kSweepStart, -90.0f / 7.0f * sweepStep), 12);
    sweepStep = sweepStep + 1 > 7 ? 0 : sweepStep + 1;
    fireBullet(this, shot, shot.type, partPointInLayer(this, body03Sprite->position()),
               z_order::kEnemyBulletZOrder);
}

void CBossThree::underAttack(int damage) {
    // hitPart is the part that takes the hit, so it must match the current stage. Only a hit for
    // which takeHit returns true ends the fight.
    if (!frame.takeHit(damage, {hitPart})) {
        return;
    }
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    switch (frame.stage) {
        case kStageFirstFight:
            // The hit points handed over are those of the coming fight, so index 1 belongs to the
            // end of the first.
            frame.beginTransition(numbers_.stageHp[1], kEndlessHp[1]);
            body01Sprite->setDisplayedFrameByName("Boss03_Body01_02.png");
            body04Sprite->setDisplayedFrameByName("Boss03_Body04_02.png");
            stopAction(stageAction);
            stageAction = nullptr;
            runAction(MoveTo::create(2.0f, {0.75f * W, 0.65f * H - 70}));
            runEffect();
            break;
        case kStageSecondFight:
            frame.beginTransition(numbers_.stageHp[2], kEndlessHp[2]);
            body02Sprite->setDisplayedFrameByName("Boss03_Body02_02.png");
            // No member keeps the burst action, so it can be ended only together with all the
            // others. This must stay ahead of the MoveTo below, which would otherwise be stopped
            // as well.
            stopAllActions();
            runAction(MoveTo::create(2.0f, {0.25f * W, 0.65f * H - 70}));
            runEffect();
            break;
        case kStageThirdFight:
            frame.beginDying();
            body03Sprite->setDisplayedFrameByName("Boss03_Body03_02.png");
            runEffect();
            break;
        default:
            break;
    }
}

Boss9::Boss9() : CBossThree(Numbers{{16000, 16000, 18000}}) {}

// Hides the static createBoss of CBossThree, so the class named in the call decides which boss is
// built.
Boss9* Boss9::createBoss() {
    return createdBoss(new Boss9());
}

Boss15::Boss15() : CBossThree(Numbers{{24000, 24000, 27000}}) {}

Boss15* Boss15::createBoss() {
    return createdBoss(new Boss15());
}
