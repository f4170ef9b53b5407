#pragma once

#include "battle/bullet_data.h"
#include "engine/base/ref_ptr.h"
#include "engine/sprites/sprite.h"

// Every bullet of either side. The creator sets its position (and may turn it) and adds it to a
// parent: in a battle the battle layer (z-order 30, 31 or 35 for enemy bullets, 40 for player
// bullets), which routes it by its tag; outside a battle any node (it then hits nothing). From
// then on it moves, tests its hits and removes itself once it has left the window.
//
// The motion types (data.type) are bullet_motion's (bullet_data.h).
class CBullet : public engine::Sprite {
public:
    // tag: 30000 enemy bullet, 40000 player bullet. Never null.
    static CBullet* createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind);

    // The motion type (data.type), not the picture: bullet_motion::kHomingRocket for a rocket.
    int getKind() const;
    // Marks the bullet for removal; it leaves its parent in its next update.
    void removeSelf();
    // True while the bullet flies (not exploding, not being removed).
    bool isCheck() const;
    // A hit on the bullet; only enemy homing rockets are ever hit.
    void underAttack(int damage);

    // The record as it is now (homing and reflection rewrite its direction).
    const BULLET_DATA& getData() const { return data_; }
    // The current homing target, or null.
    engine::Node* getTarget() const { return target_.get(); }

    void onEnter() override {
        startPos_ = position();
        Sprite::onEnter();
    }

private:
    enum State { kNew = 0, kFlying = 1, kExploding = 2, kRemoving = 3 };

    CBullet() = default;

    // Looks, one per builder (bullet.cpp).
    void buildLook(BULLET_KINDS kind);
    void createSprite(BULLET_KINDS kind);
    void createFireBall(BULLET_KINDS kind);
    void createTrackRocket(BULLET_KINDS kind);
    void createSuperGun(BULLET_KINDS kind);
    void createLaser(BULLET_KINDS kind);
    void createThunderBall(BULLET_KINDS kind);
    void createSinBall(BULLET_KINDS kind);
    void createCrescentBullet(BULLET_KINDS kind);
    // The first frame and the common set-up of every builder.
    void startLook(const char* firstFrame);
    void animateKind(BULLET_KINDS kind);
    void turnTowardDirection();

    void bulletUpdate(float dt);
    void leaveBattle();

    // Movement and target choice (bullet_motion.cpp).
    void moveLogic(float dt);
    void keepTarget();
    void checkTarget();
    void steerRocket(float dt);
    void steerThunderBall(float dt);
    // The turn from the heading to the bearing of `aim`, within [-180, 180].
    float headingDelta(engine::Point aim);
    // The new rotation is the heading plus `step`; the direction follows it.
    void turnBy(float step);

    // Hit tests (bullet_hits.cpp).
    void fighterLogic();
    void hitTargets();
    void hitPlayer();
    void runEffect();

    engine::Size winSize_;
    BULLET_DATA data_;
    State state_ = kNew;
    // Held, so that a target removed from the battle is still a valid node until the rules
    // below let it go.
    engine::RefPtr<engine::Node> target_;
    int targetTag_ = 0;  // the tag the target had when it was chosen; 0 for none
    float heading_ = 0.0f;
    float steerTime_ = 0.0f;  // clock of the 4 s rules of enemy rockets and thunder balls
    float turnRate_ = 0.0f;
    int levelId_ = 0;
    float elapsed_ = 0.0f;  // since the first update
    engine::Point startPos_;
    int hp_ = 30;                             // an enemy homing rocket can be shot down
    engine::Sprite* effectSprite_ = nullptr;  // enemy homing rockets only: the explosion's host
};
