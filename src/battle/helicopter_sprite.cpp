/*
 * Two things drive the helicopter side by side: a chain of timed actions whose last callback calls
 * nextAction, which picks the next sequence from state_, and enemyUpdate, which handles shadow,
 * rotor, contact and removal each frame. The numeric order of the states matters, since a value up
 * to kLeaving means it is still flying and can be hit. A fatal hit stops the chain and plays the
 * explosion, whose end calls removeSelf. Both that path and the climb out of the window end in
 * kRemoving, and the next enemyUpdate takes the node out of its parent.
 */
#include "battle/helicopter_sprite.h"

#include <cstdio>

#include "battle/battle_angles.h"
#include "battle/combat_tags.h"
#include "battle/enemy_common.h"
#include "battle/player_sprite.h"
#include "battle/z_orders.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "sound/music.h"
#include "state/global_data.h"

namespace {

// Fixed, not taken from the picture. kContentCentre must stay half of it, as the body and the
// explosion are placed there.
constexpr engine::Size kContentSize{38.0f, 96.0f};
constexpr engine::Point kContentCentre{19.0f, 48.0f};
constexpr float kDescentShare = 0.3f;  // of the window height, in 1 s
constexpr float kTurnSeconds = 0.5f;
constexpr float kRocketWait = 1.0f;
constexpr float kLeaveTurnSeconds = 1.0f;
constexpr float kClimbSeconds = 1.5f;
constexpr int kFinalAttackCount = 2;  // attacks counted from 0 (kind 4) or 1 (kind 5) to this
constexpr float kRotorDegreesPerSecond = 180.0f;
constexpr int kContactExtra = 1000;
constexpr float kSpreadDegrees = 25.0f;
constexpr float kTopMargin = 70.0f;
constexpr float kExplosionFrameSeconds = 0.1f;

}  // namespace

// spawn_ has to be filled before createSprite, which reads the start position from it.
CHelicopterSprite* CHelicopterSprite::createHeli(ENEMY_KINDS kind, FLY_DATA spawn) {
    auto* heli = new CHelicopterSprite();
    heli->spawn_ = spawn;
    if (!heli->createSprite(kind)) {
        // Without its pictures it could not be seen or hit fairly: it leaves at its first update.
        ENGINE_LOGE("battle", "helicopter kind %d has no pictures; it is not sent", kind);
        heli->state_ = kRemoving;
        // createSprite returned before its own schedule call, so the update that removes the node
        // is scheduled here. With state_ at kRemoving, onEnter adds no shadow and starts no
        // flight.
        heli->schedule(&CHelicopterSprite::enemyUpdate);
    }
    heli->setTag(combat_tag::kHelicopter);
    return engine::autoReleased(heli);
}

// Returns false as soon as a picture is missing and nulls that pointer. The update is scheduled
// last because enemyUpdate turns the propeller without a null check.
bool CHelicopterSprite::createSprite(ENEMY_KINDS kind) {
    winSize_ = engine::Director::shared().winSize();
    data_ = CGlobalData::getSingleton()->getDataByKind(kind);
    setContentSize(kContentSize);

    char name[32];
    std::snprintf(name, sizeof name, "NPC_Plane%02d.png", data_.image);
    body_ = engine::Sprite::createWithFrameName(name);
    if (!body_->displayedFrame()) {
        body_ = nullptr;
        return false;
    }
    body_->setPosition(kContentCentre);
    addChild(body_);
    flash_.reset(body_);

    propeller_ = engine::Sprite::createWithFrameName("Propeller.png");
    if (!propeller_->displayedFrame()) {
        propeller_ = nullptr;
        return false;
    }
    const engine::Size bodySize = body_->contentSize();
    propeller_->setPosition({0.5f * bodySize.width, 0.36f * bodySize.height});
    body_->addChild(propeller_);

    // A child of the helicopter and not of the body, so the explosion can still be seen after
    // underAttack hides the body.
    effectSprite_ = engine::Sprite::create();
    effectSprite_->setPosition(kContentCentre);
    addChild(effectSprite_);

    setPosition(spawn_.startPos);
    setAnchor({0.5f, 0.5f});
    volleyGap_ = 0.25f;
    schedule(&CHelicopterSprite::enemyUpdate);
    return true;
}

// The kBuilt test lets the descent start once; entering a scene again does not restart it. In a
// window 800 high it drops 240 points.
void CHelicopterSprite::onEnter() {
    if (state_ == kBuilt) {
        shadow_.add(this, "Shadow_H.png");
        state_ = kReady;
        runAction(engine::Sequence::create(
            {engine::MoveBy::create(1.0f, {0.0f, -kDescentShare * winSize_.height}),
             engine::CallBack::create([this] { nextAction(); })}));
        if (data_.kind == ENEMY_HELICOPTER_2) {
            // Kind 4 counts 0, 1, 2 and then makes its last attack at 3, four in all; starting at
            // 1 leaves kind 5 with three.
            attackCount_ = 1;
        }
    }
    Entity::onEnter();
}

void CHelicopterSprite::onExit() {
    shadow_.remove();
    Entity::onExit();
}

// Each sequence ends by calling this again, so state_ must already hold the next step when the
// sequence is started. Without a plane to aim at, kReady queues nothing and the chain stops there.
void CHelicopterSprite::nextAction() {
    switch (state_) {
        case kReady: {
            const engine::Node* plane = enemy_common::planeIn(parent());
            if (!plane) {
                return;  // it hovers
            }
            state_ = kAimed;
            // The picture faces down at rotation 0: half a turn more points its nose there.
            const float heading =
                battle_angles::rotationToward(plane->position() - position()) + 180.0f;
            runAction(
                engine::Sequence::create({engine::RotateTo::create(kTurnSeconds, heading),
                                          engine::CallBack::create([this] { nextAction(); })}));
            break;
        }
        case kAimed: {
            if (attackCount_ <= kFinalAttackCount) {
                state_ = kReady;
                ++attackCount_;
            } else {
                state_ = kLastAttack;
            }
            auto fire = [this] { fireBullet(); };
            auto next = [this] { nextAction(); };
            // Kind 4 aims again right after its second volley, a round of 0.5 + 0.25 = 0.75 s.
            // Kind 5 waits a second after its rocket, a round of 1.5 s.
            if (data_.kind == ENEMY_HELICOPTER_1) {
                runAction(engine::Sequence::create(
                    {engine::CallBack::create(fire), engine::Delay::create(volleyGap_),
                     engine::CallBack::create(fire), engine::CallBack::create(next)}));
            } else {
                runAction(engine::Sequence::create({engine::CallBack::create(fire),
                                                    engine::Delay::create(kRocketWait),
                                                    engine::CallBack::create(next)}));
            }
            break;
        }
        case kLastAttack:
            state_ = kLeaving;
            // Rotation 180 points the nose up, because the picture faces down at 0.
            runAction(engine::Sequence::create(
                {engine::RotateTo::create(kLeaveTurnSeconds, 180.0f),
                 engine::MoveTo::create(kClimbSeconds, {position().x, winSize_.height}),
                 engine::CallBack::create([this] { nextAction(); })}));
            break;
        case kLeaving:
            // Leaving this way gives no score and drops no item, since neither underAttack's kill
            // branch nor removeSelf is passed.
            state_ = kRemoving;
            break;
        default:
            break;
    }
}

void CHelicopterSprite::fireBullet() {
    if (data_.kind == ENEMY_HELICOPTER_1) {
        BULLET_DATA shot =
            bulletData(bullet_motion::kSpinning, 300.0f,
                       battle_angles::turnedClockwise({0.0f, -1.0f}, rotation()), data_.attack);
        // Along the nose, then 25 degrees to either side of it.
        for (float turn : {0.0f, -kSpreadDegrees, 2.0f * kSpreadDegrees}) {
            shot.dir = battle_angles::turnedClockwise(shot.dir, turn);
            enemy_common::fireBullet(this, shot, 3, position(), z_order::kEnemyBulletZOrder);
        }
        return;
    }
    // The rocket carries twice the attack value and starts toward the left whatever the
    // helicopter's heading.
    enemy_common::fireBullet(
        this, bulletData(bullet_motion::kHomingRocket, 200.0f, {-1.0f, 0.0f}, 2 * data_.attack), 5,
        position(), z_order::kEnemyBulletZOrder);
}

void CHelicopterSprite::enemyUpdate(float dt) {
    // While exploding, neither branch runs: the wreck casts no shadow and costs the plane nothing.
    if (state_ == kRemoving) {
        removeFromParent(true);
    } else if (state_ <= kLeaving) {
        shadow_.follow(this);
        propeller_->setRotation(propeller_->rotation() + kRotorDegreesPerSecond * dt);
        boundPlayer();
    }
    flash_.update(dt, {body_});
}

int CHelicopterSprite::contactDamage() const {
    return data_.attack + kContactExtra;
}

void CHelicopterSprite::boundPlayer() {
    // An obstacle: the contact costs the plane, every frame it lasts; the helicopter is unharmed.
    auto* plane = dynamic_cast<CPlayerSprite*>(enemy_common::planeIn(parent()));
    // With no plane in the layer the cast yields null and the test ends there. A dead plane is
    // skipped, so its explosion is not hit again.
    if (plane && !plane->isDead() && boundingBox().intersects(plane->boundingBox())) {
        plane->underAttack(contactDamage());
    }
}

void CHelicopterSprite::underAttack(int damage) {
    // Further hits during the explosion are ignored; without this a second bullet would score the
    // same kill twice.
    if (state_ > kLeaving) {
        return;
    }
    flash_.start({body_});
    data_.hp -= damage;
    // With 10 hit points left, a hit of 10 leaves 0 and it flies on; a hit of 11 destroys it.
    if (data_.hp >= 0) {
        return;  // exactly 0 survives
    }
    Music::playExplode2Effect();
    data_.hp = 0;
    state_ = kExploding;
    body_->setVisible(false);
    propeller_->setVisible(false);
    CGlobalData* game = CGlobalData::getSingleton();
    game->addScore(data_.score);
    game->addDesAirScore(static_cast<ENEMY_KINDS>(spawn_.kind));
    enemy_common::showKillPopUps(parent(), position(), 3, kContentSize.height / 2);
    shadow_.remove();
    // The fire callbacks do not look at state_, so a volley still waiting in the sequence would go
    // off during the explosion. This also ends the movement.
    stopAllActions();
    runEffect();
}

void CHelicopterSprite::runEffect() {
    enemy_common::explode(effectSprite_, "Explode01_%02d.png", kExplosionFrameSeconds,
                          [this] { removeSelf(); });
}

void CHelicopterSprite::removeSelf() {
    // Runs when the explosion is over, so an item appears after it, and while the node still has
    // its parent.
    enemy_common::maybeDropItem(parent(), position());
    state_ = kRemoving;
}

bool CHelicopterSprite::isCheck() {
    return state_ <= kLeaving && isInScene();
}

bool CHelicopterSprite::isInScene() const {
    return enemy_common::isInScene(boundingBox().centre(), winSize_, kTopMargin);
}
