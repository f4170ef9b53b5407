/*
 * Builds a bullet's look and drives its frame. createBullet stores the record and tag, picks a
 * look and schedules bulletUpdate, which moves the bullet, tests its hits and spins its picture.
 * The state ties these steps together: a hit or the window check only marks the bullet kRemoving,
 * and the following update detaches it. The motion type influences both look and flight, while the
 * picture number touches the look alone.
 */
#include "battle/bullet.h"

#include <cstdio>

#include "battle/battle_angles.h"
#include "battle/combat_tags.h"
#include "battle/frame_series.h"
#include "battle/game_layer.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/director.h"
#include "state/global_data.h"
#include "state/random_unit.h"

namespace {

constexpr float kAnimationFrameSeconds = 0.1f;
constexpr int kMaxAnimationFrames = 32;
constexpr float kGrowSeconds = 2.0f;
constexpr float kSpinDegreesPerSecond = 360.0f;
constexpr float kCrescentSpinDegreesPerSecond = 1080.0f;

}  // namespace

CBullet* CBullet::createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind) {
    auto* bullet = new CBullet();
    bullet->data_ = data;
    // Must come before buildLook: createTrackRocket reads the tag to give enemy rockets their
    // growth and explosion host.
    bullet->setTag(tag);
    bullet->levelId_ = CGlobalData::getSingleton()->getCurLevelData().levelId;
    bullet->buildLook(kind);
    bullet->schedule(&CBullet::bulletUpdate);
    return engine::autoReleased(bullet);
}

int CBullet::getKind() const {
    return data_.type;
}

// Only marks the bullet, so the explosion's closing callback can call it while its action still
// runs on the child sprite; bulletUpdate does the detaching.
void CBullet::removeSelf() {
    state_ = kRemoving;
}

// ----- looks -----

void CBullet::buildLook(BULLET_KINDS kind) {
    // The type decides, except that the sine-ball and crescent pictures bring their own look to
    // any type.
    switch (data_.type) {
        case bullet_motion::kFireBall:
            createFireBall(kind);
            break;
        case bullet_motion::kHomingRocket:
            createTrackRocket(kind);
            break;
        case bullet_motion::kSuperGun:
            createSuperGun(kind);
            break;
        case bullet_motion::kLaser:
            createLaser(kind);
            break;
        case bullet_motion::kThunderBall:
            createThunderBall(kind);
            break;
        default:
            // Tested before the crescent, so a crescent type with the sine-ball picture looks like
            // a sine ball. A kStraight bullet with picture 13 looks like a crescent but flies
            // straight without spinning.
            if (data_.type == bullet_motion::kSineBall || kind == bullet_picture::kSineBall) {
                createSinBall(kind);
            } else if (data_.type == bullet_motion::kCrescent ||
                       kind == bullet_picture::kCrescent) {
                createCrescentBullet(kind);
            } else {
                createSprite(kind);
            }
            break;
    }
    state_ = kFlying;
}

// Each builder calls this first. It also stores the window size that bulletUpdate needs for its
// bounds test.
void CBullet::startLook(const char* firstFrame) {
    winSize_ = engine::Director::shared().winSize();
    initWithFrame(engine::frameOrLog(firstFrame));
    setAnchor({0.5f, 0.5f});
}

void CBullet::animateKind(BULLET_KINDS kind) {
    char format[32];
    // The doubled percent sign leaves a frame placeholder for the series: kind 4 gives
    // "Bullet_05_%02d.png".
    std::snprintf(format, sizeof format, "Bullet_%02d_%%02d.png", kind + 1);
    engine::Animation* animation = frame_series::animation(
        format, 1, kMaxAnimationFrames, kAnimationFrameSeconds, /*restoreOriginalFrame=*/true);
    runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void CBullet::turnTowardDirection() {
    setRotation(battle_angles::rotationToward(data_.dir));
}

void CBullet::createSprite(BULLET_KINDS kind) {
    char name[32];
    std::snprintf(name, sizeof name, "Bullet_%02d_01.png", kind + 1);
    startLook(name);
    turnTowardDirection();
}

void CBullet::createFireBall(BULLET_KINDS kind) {
    startLook("Bullet_05_01.png");
    animateKind(kind);
}

void CBullet::createTrackRocket(BULLET_KINDS kind) {
    startLook("Bullet_06_01.png");
    animateKind(kind);
    // A player rocket keeps whatever rotation its creator gives it, and moveLogic steers from
    // that. Without the effect sprite, runEffect skips the explosion and removes the bullet at
    // once.
    if (tag() == combat_tag::kEnemyBullet) {
        turnTowardDirection();
        setScale(0.5f);
        runAction(engine::ScaleTo::create(kGrowSeconds, 1.0f));
        effectSprite_ = engine::Sprite::create();
        addChild(effectSprite_);
    }
}

void CBullet::createSuperGun(BULLET_KINDS kind) {
    startLook("Bullet_07_01.png");
    animateKind(kind);
}

void CBullet::createLaser(BULLET_KINDS kind) {
    startLook("Bullet_08_01.png");
    animateKind(kind);
    turnTowardDirection();
}

void CBullet::createThunderBall(BULLET_KINDS kind) {
    startLook("Bullet_09_01.png");
    animateKind(kind);
    // Steering starts from this angle, not from data_.dir, because moveLogic takes the heading
    // from the rotation; the first steered step then rewrites the direction.
    setRotation(180.0f);
    setScale(0.3f);
    runAction(engine::ScaleTo::create(kGrowSeconds, 1.0f));
}

void CBullet::createSinBall(BULLET_KINDS) {
    startLook("Bullet_11_01.png");
}

void CBullet::createCrescentBullet(BULLET_KINDS) {
    startLook("Bullet_13_01.png");
    setRotation(static_cast<float>(randomUnit() * 360.0));
}

// ----- the frame -----

void CBullet::bulletUpdate(float dt) {
    if (state_ == kFlying) {
        const engine::Point at = position();
        const engine::Size size = contentSize();
        // The margin is one full picture size: a 20-point-wide bullet in a 480-point window goes
        // once x is below -20 or above 500.
        if (at.y < -size.height || at.y > winSize_.height + size.height || at.x < -size.width ||
            at.x > winSize_.width + size.width) {
            state_ = kRemoving;  // it still moves in this frame
        }
        moveLogic(dt);
    } else if (state_ == kRemoving) {
        leaveBattle();
    }

    // Runs after the move, so hits are tested at the new position. It returns at once for a bullet
    // already exploding or being removed.
    fighterLogic();

    switch (data_.type) {
        case bullet_motion::kSpinning:
        case bullet_motion::kSpinningToo:
        case bullet_motion::kSineBall:
        case bullet_motion::kSineBallMirrored:
            // Scaled by dt, so the spin keeps its pace at any frame rate: 6 degrees in a frame of
            // 1/60 s, and 18 for a crescent.
            setRotation(rotation() + dt * kSpinDegreesPerSecond);
            break;
        case bullet_motion::kCrescent:
        case bullet_motion::kCrescentMirrored:
            setRotation(rotation() + dt * kCrescentSpinDegreesPerSecond);
            break;
        default:
            break;
    }
    // Advanced last, so the first move sees 0 and a sine ball starts its sway exactly at its start
    // position.
    elapsed_ += dt;
}

void CBullet::leaveBattle() {
    removeFromParent(true);
    target_ = nullptr;
    if (g_GameLayer) {
        // Both lists are handled whatever the tag: hitPlayer retags a turned-back bullet but takes
        // it only out of the targets, so it may still be among the enemy bullets.
        if (engine::ObjectArray<CBullet>* bullets = g_GameLayer->enemyBullets()) {
            bullets->remove(this);
        }
        if (engine::ObjectArray<engine::Node>* targets = g_GameLayer->targets()) {
            targets->remove(this);
        }
    }
}
