/*
 * Plays a propeller boss in two fights with a wing-losing show between them. The entrance spreads
 * the wings through flareWeapon and ends in bossCallback, which starts the patrol; fightUpdate
 * adds rings at first and spirals later. When the first fight is lost, loseWings blows up the
 * wings and calls flareWeapon again, which launches two pieces onto the parent layer and, through
 * the right one, calls bossCallback for the second fight. leftWing and rightWing change meaning on
 * the way: children of the boss at first, flying pieces afterwards. shotTime, ringTime and
 * shotCount serve both fights.
 */
#include "bosses/boss_two.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/frame_animation.h"
#include "engine/actions/interval_actions.h"

using namespace boss_frame;
using engine::CallBack;
using engine::Delay;
using engine::MoveTo;
using engine::Point;
using engine::Repeat;
using engine::RepeatForever;
using engine::Sequence;

namespace {

constexpr engine::Size kBossSize{70, 253};
constexpr float kWingSlide = 43.0f;
constexpr Point kLeftMuzzle{-10, -28};
constexpr Point kRightMuzzle{10, -28};
// 30 bullets at 12 degrees each close a full circle; change the count and the step together.
constexpr int kRingBullets = 30;
constexpr float kRingStepDegrees = 12.0f;
// 30 steps of the same 12 degrees bring each spiral round exactly once.
constexpr int kSpiralSteps = 30;
constexpr int kDeathShowPlays = 6;

}  // namespace

CBossTwo* CBossTwo::createBoss() {
    return createdBoss(new CBossTwo({7500, 30}));
}

void CBossTwo::onEnter() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    setAnchor({0.5f, 0.5f});
    setContentSize(kBossSize);
    const Point centre{kBossSize.width * 0.5f, kBossSize.height * 0.5f};

    baseSprite = addPart(this, "Boss02_Base.png", centre, 34);
    const engine::Size body = baseSprite->contentSize();
    // A child of the body sprite, not of the boss, so its place is a fraction of the body picture
    // and it moves with the body.
    propellerSprite =
        addPart(baseSprite, "Boss02_Propeller.png", {0.5f * body.width, 0.387f * body.height}, 0);
    propellerSprite->runAction(RepeatForever::create(engine::RotateBy::create(0.5f, 360.0f)));
    const Point wingMount{0.5f * body.width, 0.271f * body.height};
    // Both wings start at the same point, one layer behind the body at 34, until flareWeapon
    // slides them apart.
    leftWing = addPart(this, "Boss02_WL02_01.png", wingMount, 33);
    rightWing = addPart(this, "Boss02_WR02_01.png", wingMount, 33);
    effectSprite = addPart(this, nullptr, centre, 34);

    leftBlast = nullptr;
    rightBlast = nullptr;
    // loseWings sets the same value again, so each of the two fights has the full stageHp.
    frame.hp = numbers_.stageHp;  // the same in the endless level: this boss never grows
    shotTime = 0.5f;
    ringTime = 0.0f;
    shotCount = 0;

    setPosition(240, H + body.height - 70);
    setScale(0.2f);
    const Point patrolLeft{0.3f * W, 0.7f * H - 70};
    // 12.5 s in all: a 3 s wait, 3 s of approach, 3 s of growing from 0.2 to full size, a 3 s
    // pause in which the wings take 1 s to spread, and 0.5 s to the left end of the patrol.
    runAction(Sequence::create({
        Delay::create(3.0f),
        MoveTo::create(3.0f, {0.5f * W, 0.5f * H - 70}),
        engine::Spawn::create(
            {engine::ScaleTo::create(3.0f, 1.0f), MoveTo::create(3.0f, {0.5f * W, 0.7f * H - 70})}),
        CallBack::method(this, &CBossTwo::flareWeapon),
        Delay::create(3.0f),
        MoveTo::create(0.5f, patrolLeft),
        CallBack::method(this, &CBossTwo::bossCallback),
    }));
    frame.enterTail(baseSprite);
    BaseBoss::onEnter();
}

void CBossTwo::onExit() {
    // The flying wing pieces are this boss's, though they fly on the battle layer.
    for (engine::Sprite* wing : {leftWing.get(), rightWing.get()}) {
        // Wings still attached to the boss leave with it; pieces on the layer would stay behind,
        // so only those with another parent are removed here.
        if (wing != nullptr && wing->parent() != this) {
            wing->removeFromParent(true);
        }
    }
    SpriteBoss::onExit();
}

void CBossTwo::fightUpdate(float dt) {
    if (frame.stage == kStageFirstFight) {
        ringUpdate(dt);
    } else if (frame.stage == kStageSecondFight) {
        spiralUpdate(dt);
    }
}

SpriteBoss::FlashingParts CBossTwo::flashingParts() const {
    // Only the body flashes, so the other two slots stay empty.
    return {baseSprite, nullptr, nullptr};
}

// After every 5 s pause, three rings of 30 half a second apart.
void CBossTwo::ringUpdate(float dt) {
    ringTime += dt;
    shotTime += dt;
    // Both timers must have run out. ringTime stays above 5 during a burst, so shotTime alone
    // spaces its rings: they come at about 5, 5.5 and 6 s, and then ringTime starts again from 0.
    if (ringTime <= 5.0f || shotTime <= 0.5f) {
        return;
    }
    shotTime = 0.0f;
    fireRing(this, bulletData(bullet_motion::kStraight, 200, {}, 10), 2, position(),
             z_order::kEnemyBulletZOrder, kRingBullets, {0, 1}, kRingStepDegrees);
    shotCount += 1;
    if (shotCount > 2) {
        ringTime = 0.0f;
        shotCount = 0;
    }
}

// Mirrored spirals from the two pieces, one step every 0.1 s; a turn starts where the last
// ring burst left shotCount.
void CBossTwo::spiralUpdate(float dt) {
    // Here ringTime only has to be above 0, so one turn follows another without a break; 30 steps
    // of 0.1 s make a turn of about 3 s.
    shotTime += dt;
    ringTime += dt;
    if (ringTime <= 0.0f || shotTime <= 0.1f) {
        return;
    }
    shotTime = 0.0f;
    // The two angles are opposite: at shotCount 3 the left piece fires 36 degrees clockwise from
    // straight up and the right piece 36 degrees counterclockwise.
    const float degrees = static_cast<float>(shotCount) * kRingStepDegrees;
    // The pieces' positions are used as they are because they share the boss's parent. In
    // stage1Fire the wings are still children of the boss, so their positions go through toLayer
    // first.
    fireBullet(this,
               bulletData(bullet_motion::kStraight, 140, turnedClockwise({0, 1}, degrees), 10), 3,
               leftWing->position(), z_order::kEnemyBulletZOrder);
    fireBullet(this,
               bulletData(bullet_motion::kStraight, 140, turnedClockwise({0, 1}, -degrees), 10), 3,
               rightWing->position(), z_order::kEnemyBulletZOrder);
    shotCount += 1;
    if (shotCount > kSpiralSteps - 1) {
        ringTime = 0.0f;
        shotCount = 0;
    }
}

void CBossTwo::bossCallback() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    // Builds a new action at each call: fire, wait for the gap, repeated the given number of
    // times. The gap also follows the last shot, so eight shots at 0.1 s hold the boss still for
    // 0.8 s.
    auto shots = [this](void (CBossTwo::*fire)(), int times, float gap) {
        return Repeat::create(Sequence::create({CallBack::method(this, fire), Delay::create(gap)}),
                              times);
    };
    if (frame.stage == kStageEntering) {
        // Begins at the left end, where the entrance left the boss, and comes back there, so each
        // round starts from the same place. A round lasts 0.8 + 2 + 0.8 + 2 = 5.6 s.
        stageAction = runAction(RepeatForever::create(Sequence::create({
            shots(&CBossTwo::stage1Fire, 8, 0.1f),
            MoveTo::create(2.0f, {0.7f * W, 0.7f * H - 70}),
            shots(&CBossTwo::stage1Fire, 8, 0.1f),
            MoveTo::create(2.0f, {0.3f * W, 0.7f * H - 70}),
        })));
        frame.status = kStatusFighting;
        frame.stage = kStageFirstFight;
    } else if (frame.stage == kStageFirstTransition) {
        // A triangle of top centre, left and right, with three shots at each corner: 1 s of flight
        // and 0.96 s of fire per corner.
        runAction(RepeatForever::create(Sequence::create({
            MoveTo::create(1.0f, {0.5f * W, 0.9f * H - 70}),
            shots(&CBossTwo::stage2Fire, 3, 0.32f),
            MoveTo::create(1.0f, {0.3f * W, 0.7f * H - 70}),
            shots(&CBossTwo::stage2Fire, 3, 0.32f),
            MoveTo::create(1.0f, {0.7f * W, 0.7f * H - 70}),
            shots(&CBossTwo::stage2Fire, 3, 0.32f),
        })));
        frame.stage = kStageSecondFight;
    }
}

// The aimed pair from the wing tips; toward (0, 0) while there is no plane to aim at.
void CBossTwo::stage1Fire() {
    const Point target = playerPosition(this);
    const Point left = toLayer(this, leftWing->position()) + kLeftMuzzle;
    const Point right = toLayer(this, rightWing->position()) + kRightMuzzle;
    // Each side aims from its own muzzle, so the two lines meet at the target instead of running
    // parallel.
    fireBullet(this, bulletData(bullet_motion::kStraight, 150, (target - left).normalized(), 10), 3,
               left, z_order::kEnemyBulletZOrder);
    fireBullet(this, bulletData(bullet_motion::kStraight, 150, (target - right).normalized(), 10),
               3, right, z_order::kEnemyBulletZOrder);
}

void CBossTwo::stage2Fire() {
    // The lower edge of the body picture, half its height below the centre.
    const Point muzzle = position() - Point{0, 0.5f * baseSprite->contentSize().height};
    fireBullet(this,
               bulletData(bullet_motion::kStraight, 200, {0, -1}, numbers_.straightShotDamage), 7,
               muzzle, z_order::kEnemyBulletZOrder);
}

// Called twice, and the stage decides what it does: it spreads the wings during the entrance and
// launches the pieces during the transition.
void CBossTwo::flareWeapon() {
    const float W = frame.winSize.width;
    const float H = frame.winSize.height;
    if (frame.stage == kStageEntering) {
        // The targets are fixed places 43 points either side of the mount, at the wings' present
        // height.
        const float mountX = 0.5f * baseSprite->contentSize().width;
        const float y = leftWing->position().y;
        leftWing->runAction(MoveTo::create(1.0f, {mountX - kWingSlide, y}));
        // The pieces are added to the boss's parent, so there has to be one.
        rightWing->runAction(MoveTo::create(1.0f, {mountX + kWingSlide, y}));
    } else if (frame.stage == kStageFirstTransition && parent() != nullptr) {
        // The damaged wings stay on the body; these pieces fly off on the battle layer, untagged,
        // so nothing can hit them.
        leftWing = engine::Sprite::createWithFrameName("Boss02_WL01_01.png");
        // From here on both members refer to the flying pieces, which spiralUpdate, onExit and
        // removeSelf rely on; the damaged wings remain as children of the boss.
        rightWing = engine::Sprite::createWithFrameName("Boss02_WR01_01.png");
        for (engine::Sprite* piece : {leftWing.get(), rightWing.get()}) {
            piece->setPosition(position());
            parent()->addChild(piece, z_order::kAirEnemyZOrder);
        }
        leftWing->runAction(RepeatForever::create(engine::RotateBy::create(1.0f, 360.0f)));
        rightWing->runAction(RepeatForever::create(engine::RotateBy::create(1.0f, -360.0f)));
        leftWing->runAction(MoveTo::create(2.0f, {0.2f * W, 0.8f * H - 70}));
        // Only the right piece carries the callback, so the second fight starts once, 2 s of
        // flight and 2 s of waiting after launch.
        rightWing->runAction(Sequence::create({
            MoveTo::create(2.0f, {0.8f * W, 0.8f * H - 70}),
            Delay::create(2.0f),
            CallBack::method(this, &CBossTwo::bossCallback),
        }));
    }
}

void CBossTwo::underAttack(int damage) {
    if (!frame.takeHit(damage, {baseSprite})) {
        return;
    }
    // The transition stage has no branch, so a hit then cannot start loseWings a second time.
    if (frame.stage == kStageFirstFight) {
        loseWings();
    } else if (frame.stage == kStageSecondFight) {
        frame.beginDying();
        runEffect();
    }
}

// The transition: the wings turn to their damaged pictures and blow up, the right one 1 s after
// the left; 2 s after that the pieces fly off.
void CBossTwo::loseWings() {
    frame.stage = kStageFirstTransition;
    frame.hp = numbers_.stageHp;
    // Ends the patrol and its aimed shots together; the second fight's path is started later by
    // bossCallback.
    stopAction(stageAction);
    stageAction = nullptr;

    // Read before the wings are replaced, so the damaged pictures appear exactly where the whole
    // ones were.
    const Point left = leftWing->position();
    const Point right = rightWing->position();
    leftWing->removeFromParent(true);
    rightWing->removeFromParent(true);
    leftWing = addPart(this, "Boss02_WL02_02.png", left, -1);
    rightWing = addPart(this, "Boss02_WR02_02.png", right, -1);

    leftBlast = addPart(this, nullptr, left + kLeftMuzzle, 0);
    leftBlast->runAction(explosionAnimate("Explode01"));
    rightBlast = addPart(this, nullptr, right + kRightMuzzle, 0);
    // The callback waits for the later explosion to finish, so both blasts are over before the
    // pieces fly off.
    rightBlast->runAction(Sequence::create({
        Delay::create(1.0f),
        explosionAnimate("Explode01"),
        Delay::create(2.0f),
        CallBack::method(this, &CBossTwo::flareWeapon),
    }));
}

engine::Rect CBossTwo::getCurBoundbox() {
    // The box of the boss node, whose size onEnter sets to 70 by 253, rather than that of a single
    // part.
    return boundingBox();
}

// The death show over the body's lower half; the level is cleared as it begins and the boss
// goes when it ends.
void CBossTwo::runEffect() {
    frame.restoreColour({baseSprite});
    // removeSelf hangs on the end of the show, while died below is called as soon as the show has
    // been started.
    effectSprite->runAction(explosionShow({{0, 0}, kBossSize}, kDeathShowPlays,
                                          CallBack::method(this, &CBossTwo::removeSelf)));
    frame.status = kStatusDying;
    frame.shrinkIfDying();
    died();
}

void CBossTwo::removeSelf() {
    // Here the wings go whatever their parent is, before the base method takes the boss away.
    // Either may still be null.
    for (engine::Sprite* wing : {leftWing.get(), rightWing.get()}) {
        if (wing != nullptr) {
            wing->removeFromParent(true);
        }
    }
    SpriteBoss::removeSelf();
}

// Twice the first boss's 7500 hit points in each fight; Boss14 has three times as many.
Boss8::Boss8() : CBossTwo({15000, 10}) {}

Boss8* Boss8::createBoss() {
    return createdBoss(new Boss8());
}

Boss14::Boss14() : CBossTwo({22500, 10}) {}

Boss14* Boss14::createBoss() {
    return createdBoss(new Boss14());
}
