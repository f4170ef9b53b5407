// How a bullet moves: straight along its direction, steered toward a target, swayed or drifted
// sideways; and how a homing bullet chooses its target.

#include <cmath>
#include <cstdlib>

#include "battle/battle_angles.h"
#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/entity.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"

namespace {

constexpr float kEnemyRocketChaseSeconds = 4.0f;
constexpr float kEnemyRocketFastTurn = 120.0f;  // degrees per second, during the chase
constexpr float kEnemyRocketSlowTurn = 6.0f;    // and after it
constexpr float kThunderBallSeconds = 4.0f;
constexpr float kThunderBallTurn = 60.0f;
constexpr float kPlaneTurnFactor = 4.0f;   // of the remaining angle per second
constexpr float kGroundTurnFactor = 2.0f;  // ground units and helicopters

Entity* asEntity(engine::Node* node) {
    // Only entities carry the target tags 10000 to 14000.
    return static_cast<Entity*>(node);
}

// Whole degrees, as the turn limits compare them.
int wholeDegrees(float degrees) {
    return static_cast<int>(std::fabs(degrees));
}

// A fixed-rate turn toward the side of `delta`, never more than `rate` in one step.
float bangBangStep(float delta, float rate, float dt) {
    float step = delta > 0.0f ? rate * dt : -rate * dt;
    if (wholeDegrees(step) > wholeDegrees(rate)) {
        step = delta > 0.0f ? rate : -rate;
    }
    return step;
}

}  // namespace

void CBullet::moveLogic(float dt) {
    // A player bullet's target that left the battle's targets (destroyed or flown off) is
    // replaced before anything reads it.
    if (targetTag_ != 0 && target_ && tag() == combat_tag::kPlayerBullet) {
        engine::ObjectArray<engine::Node>* targets = g_GameLayer ? g_GameLayer->targets() : nullptr;
        if (!targets || !targets->contains(target_.get())) {
            checkTarget();
        }
    }
    keepTarget();
    heading_ = rotation();

    switch (data_.type) {
        case bullet_motion::kHomingRocket:
            steerRocket(dt);
            break;
        case bullet_motion::kThunderBall:
            steerThunderBall(dt);
            break;
        case bullet_motion::kSineBall:
        case bullet_motion::kSineBallMirrored: {
            const double sway = std::sin(elapsed_ * 6.28 * (data_.speed / 360.0f)) * data_.sway;
            const double x =
                data_.type == bullet_motion::kSineBall ? startPos_.x + sway : startPos_.x - sway;
            setPosition(static_cast<float>(x), position().y);
            break;
        }
        case bullet_motion::kCrescent:
            // Per frame, not per second: the drift grows with the frame rate too.
            setPosition(position().x + elapsed_ * data_.sway, position().y);
            break;
        case bullet_motion::kCrescentMirrored:
            setPosition(position().x - elapsed_ * data_.sway, position().y);
            break;
        default:
            break;
    }
    setPosition(position() + data_.dir * (data_.speed * dt));
}

void CBullet::keepTarget() {
    switch (targetTag_) {
        case 0:
            if (data_.type == bullet_motion::kHomingRocket ||
                data_.type == bullet_motion::kThunderBall) {
                checkTarget();
            }
            break;
        case combat_tag::kEnemyPlane: {
            engine::ObjectArray<engine::Node>* targets =
                g_GameLayer ? g_GameLayer->targets() : nullptr;
            if (targets && targets->contains(target_.get()) &&
                !asEntity(target_.get())->isCheck()) {
                checkTarget();
            }
            break;
        }
        case combat_tag::kGroundUnit:
        case combat_tag::kHelicopter:
            if (!asEntity(target_.get())->isCheck()) {
                checkTarget();
            }
            break;
        case combat_tag::kPlayer:
            if (static_cast<CPlayerSprite*>(target_.get())->isDead()) {
                checkTarget();
            }
            break;
        default:
            break;  // a boss, a drone or an enemy rocket stays the target
    }
}

void CBullet::checkTarget() {
    if (!g_GameLayer) {
        return;
    }
    target_ = nullptr;
    targetTag_ = 0;
    if (tag() == combat_tag::kPlayerBullet) {
        // The oldest target that can be hit, wherever it is.
        engine::ObjectArray<engine::Node>* targets = g_GameLayer->targets();
        if (!targets) {
            return;
        }
        for (const engine::RefPtr<engine::Node>& entry : *targets) {
            const bool hittable = entry->tag() == combat_tag::kEnemyBullet
                                      ? static_cast<CBullet*>(entry.get())->isCheck()
                                      : asEntity(entry.get())->isCheck();
            if (hittable) {
                target_ = entry;
                targetTag_ = entry->tag();
                return;
            }
        }
        return;
    }
    CPlayerSprite* player = g_GameLayer->getPlayer();
    if (player && !player->isDead()) {
        target_ = player;
        targetTag_ = combat_tag::kPlayer;
    }
}

float CBullet::headingDelta(engine::Point aim) {
    const float bearing = battle_angles::rotationToward(aim - position());
    heading_ = std::fmod(heading_, 360.0f);
    float delta = bearing - heading_;
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    if (delta < -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

void CBullet::turnBy(float step) {
    setRotation(heading_ + step);
    data_.dir = battle_angles::directionOf(rotation());
}

void CBullet::steerRocket(float dt) {
    switch (targetTag_) {
        case combat_tag::kEnemyPlane: {
            const float delta = headingDelta(target_->boundingBox().origin);
            float step = delta * dt * kPlaneTurnFactor;
            if (wholeDegrees(step) > wholeDegrees(delta)) {
                step = delta;
            }
            turnBy(step);
            break;
        }
        case combat_tag::kGroundUnit:
        case combat_tag::kHelicopter: {
            const float delta = headingDelta(target_->boundingBox().origin);
            turnBy(kGroundTurnFactor * delta * dt);
            break;
        }
        case combat_tag::kPlayer: {
            steerTime_ += dt;
            turnRate_ =
                steerTime_ > kEnemyRocketChaseSeconds ? kEnemyRocketSlowTurn : kEnemyRocketFastTurn;
            const float delta = headingDelta(target_->position());
            turnBy(bangBangStep(delta, turnRate_, dt));
            break;
        }
        default:
            break;  // no target, or one it does not steer toward: straight on
    }
}

void CBullet::steerThunderBall(float dt) {
    steerTime_ += dt;
    if (steerTime_ <= kThunderBallSeconds && target_) {
        const float delta = headingDelta(target_->position());
        turnBy(bangBangStep(delta, kThunderBallTurn, dt));
    }
}
