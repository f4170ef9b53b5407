/*
 * Plays one super bomb from launch to removal. createSuperBomb() builds the pictures, entering the
 * scene starts the rise, and the end of the rise calls runExplode(), which starts the effects and
 * deals the damage once, in the same call. From then on the halo is the clock: when it has grown,
 * removeSelf() takes out the node with its children. onEnter() aims by the window size that
 * createSprite() reads, so the sprites must be built first.
 */
#include "battle/super_bomb.h"

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/entity.h"
#include "battle/frame_series.h"
#include "battle/game_layer.h"
#include "bosses/base_boss.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/frame_animation.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "state/random_unit.h"

namespace {

constexpr int kDamage = 1000;
constexpr float kRiseSeconds = 0.5f;
constexpr float kBlastFrameSeconds = 0.1f;
constexpr int kMaxBlastFrames = 32;
constexpr float kHaloStartScale = 0.2f;
constexpr float kHaloEndScale = 5.0f;
constexpr float kHaloSeconds = 0.8f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeRange = 2;

// "<format>" from 1 until the first frame the cache lacks, 0.1 s each; the carrier shows what
// it showed before once the animation ends.
engine::Animate* blastAnimation(const char* format) {
    return engine::Animate::create(
        frame_series::animation(format, 1, kMaxBlastFrames, kBlastFrameSeconds, true));
}

// The carrier has no picture of its own, so a blast stays unseen during the rise and shows only
// while its animation runs.
engine::Sprite* addCarrier(engine::Node* parent, engine::Point position, float scale) {
    engine::Sprite* carrier = engine::Sprite::create();
    carrier->setPosition(position);
    carrier->setScale(scale);
    parent->addChild(carrier);
    return carrier;
}

}  // namespace

CSuperBomb* CSuperBomb::createSuperBomb() {
    auto* superBomb = new CSuperBomb();
    superBomb->createSprite();
    return engine::autoReleased(superBomb);
}

void CSuperBomb::createSprite() {
    winSize = engine::Director::shared().winSize();
    bomb = engine::Sprite::createWithFrameName("Bomb_01_01.png");
    addChild(bomb);
    centreBlast = addCarrier(this, {0, 0}, 1.0f);
    rightBlast = addCarrier(this, {50, 50}, 2.0f);
    leftBlast = addCarrier(this, {-50, 50}, 2.0f);
    halo = engine::Sprite::createWithFrameName("Halo01_01.png");
    addChild(halo);
    halo->setScale(kHaloStartScale);
    // hitTargets() tests this node's bounding box against the boss, so the node needs the bomb's
    // size. Hiding the bomb picture later does not change it.
    setContentSize(bomb->contentSize());
}

void CSuperBomb::onEnter() {
    // Somewhere between an eighth and seven eighths of the screen's width and height.
    const float x = static_cast<float>(randomUnit() * winSize.width * 0.75 + winSize.width * 0.125);
    setPosition(x, -winSize.height * 0.5f);
    const float y =
        static_cast<float>(randomUnit() * winSize.height * 0.75 + winSize.height * 0.125);
    // In a window 800 high the bomb starts at y -400 and stops between 100 and 700. The time is
    // fixed, so a higher goal means a faster rise.
    runAction(engine::Sequence::create({engine::MoveTo::create(kRiseSeconds, {x, y}),
                                        engine::CallBack::method(this, &CSuperBomb::runExplode)}));
    engine::Node::onEnter();
}

void CSuperBomb::runExplode() {
    bomb->setVisible(false);
    centreBlast->runAction(blastAnimation("Explode03_%02d.png"));
    rightBlast->runAction(blastAnimation("Explode01_%02d.png"));
    leftBlast->runAction(blastAnimation("Explode01_%02d.png"));
    // The 0.8 s leave room for eight blast frames of 0.1 s; a longer blast is cut off, because its
    // carrier leaves with the bomb.
    halo->runAction(
        engine::Sequence::create({engine::ScaleTo::create(kHaloSeconds, kHaloEndScale),
                                  engine::CallBack::method(this, &CSuperBomb::removeSelf)}));
    if (engine::Node* battle = parent()) {
        battle->runAction(engine::Shake::create(kShakeSeconds, kShakeRange));
    }
    hitTargets();
}

void CSuperBomb::hitTargets() {
    if (g_GameLayer == nullptr) {
        return;
    }
    // Walk copies: a hit may change the lists.
    if (engine::ObjectArray<engine::Node>* targets = g_GameLayer->targets()) {
        // The copy holds references, so a target that a hit takes off the list stays valid until
        // the walk is over.
        for (const engine::RefPtr<engine::Node>& target : targets->snapshot()) {
            switch (target->tag()) {
                case combat_tag::kEnemyPlane:
                case combat_tag::kGroundUnit:
                case combat_tag::kHelicopter:
                    // Hit whatever their state: each class ignores what it cannot take.
                    if (auto* entity = dynamic_cast<Entity*>(target.get())) {
                        entity->underAttack(kDamage);
                    }
                    break;
                case combat_tag::kEnemyBullet:
                    if (auto* rocket = dynamic_cast<CBullet*>(target.get())) {
                        rocket->removeSelf();
                    }
                    break;
                case combat_tag::kBoss:
                    // Unlike the other targets, a boss must be touched by the bomb's box.
                    // isCheck() is asked first because a boss may have no hit rectangle yet:
                    // CBossFive has no hit part until its entry ends.
                    if (auto* boss = dynamic_cast<BaseBoss*>(target.get());
                        boss && boss->isCheck() &&
                        boss->getCurBoundbox().intersects(boundingBox())) {
                        boss->underAttack(kDamage);
                    }
                    break;
                case combat_tag::kBossDrone:
                    if (auto* drone = dynamic_cast<Entity*>(target.get());
                        drone && drone->isCheck()) {
                        drone->underAttack(kDamage);
                    }
                    break;
                default:
                    break;
            }
        }
    }
    // This copy is taken after the targets were hit, so a bullet that a hit has just added to the
    // list is cleared too.
    if (engine::ObjectArray<CBullet>* bullets = g_GameLayer->enemyBullets()) {
        for (const engine::RefPtr<CBullet>& bullet : bullets->snapshot()) {
            bullet->removeSelf();
        }
    }
}

void CSuperBomb::removeSelf() {
    removeFromParent(true);
}
