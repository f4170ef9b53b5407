/*
 * Supplies steps that the bosses share: building parts, converting points, firing patterns,
 * counting hit points and playing explosion shows. The free functions keep no state, while
 * BossFrame holds the stage, status, hit points and timers of one boss. When takeHit returns true,
 * the boss calls beginTransition or beginDying and then starts a show. The stage has to change
 * before the next hit arrives, because takeHit would otherwise report the emptied fight again.
 */
#include "bosses/boss_frame.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/enemy_sprite.h"
#include "battle/frame_series.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/frame_animation.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "sound/music.h"
#include "state/content_tables.h"
#include "state/global_data.h"
#include "state/random_unit.h"

namespace boss_frame {

namespace {

constexpr int kMostExplosionFrames = 32;
constexpr float kExplosionFrameDelay = 0.066f;
constexpr float kShowMoveSeconds = 0.1f;
constexpr float kEscortSeconds = 3.0f;
constexpr float kEscortSpawnTime = 4.0f;
constexpr int kEscortKinds = 4;
constexpr int kEscortRoutes = 15;
constexpr int kPartShowPlays = 11;

}  // namespace

engine::Animate* explosionAnimate(const char* prefix) {
    const std::string format = std::string(prefix) + "_%02d.png";
    return engine::Animate::create(frame_series::animation(format.c_str(), 1, kMostExplosionFrames,
                                                           kExplosionFrameDelay, true));
}

// The first play stays where the effect sprite stands, and a move precedes each further one.
// Eleven plays make 11 animations and 10 moves, with 20 random draws taken while the sequence is
// built, x before y. A count of 0 still gives one play.
engine::TimedAction* explosionShow(engine::Rect area, int plays, engine::TimedAction* end) {
    std::vector<engine::TimedAction*> steps{explosionAnimate("Explode03")};
    for (int play = 1; play < plays; ++play) {
        const float x = area.origin.x + static_cast<float>(randomUnit()) * area.size.width;
        const float y = area.origin.y + static_cast<float>(randomUnit()) * area.size.height * 0.5f;
        steps.push_back(engine::MoveTo::create(kShowMoveSeconds, {x, y}));
        steps.push_back(explosionAnimate("Explode03"));
    }
    if (end != nullptr) {
        steps.push_back(end);
    }
    return engine::Sequence::create(steps);
}

// Takes the position as the part's centre: a 100 by 60 part at (200, 50) gives the origin (150,
// 20).
engine::Rect pictureBoxOf(const engine::Node* part) {
    const engine::Size size = part->contentSize();
    return {part->position() - engine::Point{size.width, size.height} * 0.5f, size};
}

engine::Sprite* addPart(engine::Node* parent, const char* frame, engine::Point position,
                        int zOrder) {
    engine::Sprite* sprite =
        frame ? engine::Sprite::createWithFrameName(frame) : engine::Sprite::create();
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}

// Takes the boss's position as its centre, so the boss needs an anchor of (0.5, 0.5). For a 404 by
// 290 boss at (300, 600), the local point (202, 0) becomes (300, 455).
engine::Point partPointInLayer(const engine::Node* boss, engine::Point local) {
    const engine::Size size = boss->contentSize();
    return boss->position() - engine::Point{size.width, size.height} * 0.5f + local;
}

engine::Rect partBoxInLayer(const engine::Node* boss, const engine::Node* part) {
    if (part == nullptr) {
        return {};
    }
    engine::Rect box = part->boundingBox();
    box.origin = partPointInLayer(boss, box.origin);
    return box;
}

// Uses the full transform, so the result differs from partPointInLayer while the boss is scaled,
// as in an entry at 1.5 times its size.
engine::Point toLayer(const engine::Node* boss, engine::Point local) {
    return boss->nodeToParentTransform().apply(local);
}

const engine::Node* playerPlane(const engine::Node* boss) {
    const engine::Node* layer = boss->parent();
    return layer ? layer->childByTag(combat_tag::kPlayer) : nullptr;
}

engine::Point playerPosition(const engine::Node* boss, engine::Point fallback) {
    const engine::Node* player = playerPlane(boss);
    return player ? player->position() : fallback;
}

engine::TimedAction* riseAndSettle(engine::Size winSize, float shrinkSeconds,
                                   engine::Point patrolStart, engine::TimedAction* end) {
    const float W = winSize.width;
    const float H = winSize.height;
    return engine::Sequence::create({
        engine::Delay::create(3.0f),
        engine::MoveTo::create(3.0f, {0.5f * W, 1.2f * H - 70}),
        engine::Spawn::create({engine::ScaleTo::create(shrinkSeconds, 1.0f),
                               engine::MoveTo::create(2.0f, {0.5f * W, patrolStart.y})}),
        engine::MoveTo::create(0.5f, patrolStart),
        end,
    });
}

// The step is 1.6 / 7, so i = 0 gives x = -0.8 and i = 7 gives 0.8 before normalizing. Directions
// 3 and 4 lie at about -0.11 and 0.11, so none points straight down.
engine::Point fanDirection(int i) {
    return engine::Point{static_cast<float>(i) * 0.22857143f - 0.8f, -1}.normalized();
}

void fireRing(engine::Node* boss, BULLET_DATA data, BULLET_KINDS kind, engine::Point muzzle,
              int zOrder, int count, engine::Point first, float stepDegrees) {
    for (int i = 0; i < count; ++i) {
        // data is a copy, so the caller's direction stays as it was. Turning from first each time,
        // not from the previous bullet, keeps rounding errors from adding up.
        data.dir = turnedClockwise(first, stepDegrees * static_cast<float>(i));
        fireBullet(boss, data, kind, muzzle, zOrder);
    }
}

void fireHomingRocket(engine::Node* boss, engine::Point dir, int damage, int zOrder) {
    fireBullet(boss, bulletData(bullet_motion::kHomingRocket, 250, dir, damage), 5,
               boss->position(), zOrder);
}

void fireEightWayRing(engine::Node* boss, int damage) {
    const engine::Point muzzle =
        boss->position() - engine::Point{0, 0.034f * boss->contentSize().height};
    fireRing(boss, bulletData(bullet_motion::kStraight, 300, {}, damage), 2, muzzle,
             z_order::kEnemyBulletHighZOrder, 8, {0, 1}, 45.0f);
}

}  // namespace boss_frame

using namespace boss_frame;

void BossFrame::startCommon() {
    Music::playWarnEffect();
    winSize = engine::Director::shared().winSize();
    frameCache = &engine::SpriteFrameCache::shared();
    status = kStatusCreated;
}

void BossFrame::enterTail(const engine::Node* body) {
    flash.reset(body);
    stage = kStageEntering;
    escortTime = 0.0f;
    Music::playBoss_1_BgMusic();
}

int BossFrame::stageHp(int missionHp, int endlessBase) {
    CGlobalData* data = CGlobalData::getSingleton();
    if (data->getCurLevelData().levelId != content_tables::kEndlessLevelId) {
        return missionHp;
    }
    // Five endless bosses beaten give a growth of 3, so a base of 10000 becomes 30000; with none
    // beaten the base is unchanged.
    const float growth = static_cast<float>(data->getEndlessNum()) * 0.4f + 1.0f;
    return static_cast<int>(growth * static_cast<float>(endlessBase));
}

bool BossFrame::takeHit(int damage, std::initializer_list<engine::Node*> flashing) {
    if (!isFightStage(stage)) {
        return false;
    }
    flash.start(flashing);
    // hp may go below 0: 30 points less 50 damage leaves -20 and returns true, as does a hit that
    // leaves exactly 0.
    hp -= damage;
    return hp <= 0;
}

void BossFrame::updateEscorts(float dt) {
    escortTime += dt;
    if (escortTime <= kEscortSeconds) {
        return;
    }
    // Restarted before the parent is checked, so a boss outside a layer waits a whole interval
    // before trying again.
    escortTime = 0.0f;
    engine::Node* layer = boss_->parent();
    if (layer == nullptr) {
        return;
    }
    // The draw order matters for a seeded run: kind, route, then the route's own start draw.
    FLY_DATA escort;
    // The cast cuts the fraction off: a draw of 0.5 gives kind 2 out of 0 to 3, and for the route
    // below it gives 7 out of 0 to 14.
    escort.kind = static_cast<int>(randomUnit() * kEscortKinds);
    escort.time = kEscortSpawnTime;
    escort.attitude = static_cast<int>(randomUnit() * kEscortRoutes);
    escort.startPos = CGlobalData::getPosByFlyAttitude(escort.attitude);
    const auto kind = static_cast<ENEMY_KINDS>(escort.kind);
    layer->addChild(CEnemySprite::createEnemy(kind, escort, WEAPON_AIMED_SHOT),
                    z_order::kAirEnemyZOrder);
    CGlobalData::getSingleton()->addAirScore(kind);
}

void BossFrame::beginTransition(int missionHp, int endlessBase) {
    // Any stage but the first fight leads to the second transition, so call this only from the
    // first or second fight.
    stage = stage == kStageFirstFight ? kStageFirstTransition : kStageSecondTransition;
    hp = stageHp(missionHp, endlessBase);
}

void BossFrame::beginDying() {
    stage = kStageDying;
    status = kStatusDying;
    // Must come before the show, as shrinkIfDying runs its action on the boss too and would be
    // stopped with the rest.
    boss_->stopAllActions();
}

void BossFrame::shrinkIfDying() {
    if (status == kStatusDying) {
        boss_->runAction(engine::ScaleTo::create(10.0f, 0.5f));
    }
}

void BossFrame::explodeOver(engine::Sprite* effectSprite, const engine::Node* area,
                            std::initializer_list<engine::Node*> flashing,
                            engine::TimedAction* end) {
    flash.restore(flashing);
    // effectSprite has to share its parent with area: the box is in the parent space of area, and
    // the moves set the sprite's position in its own.
    effectSprite->runAction(explosionShow(pictureBoxOf(area), kPartShowPlays, end));
}

void BossFrame::explodePart(engine::Sprite* effectSprite, engine::Node* hitPart,
                            engine::TimedAction* end) {
    explodeOver(effectSprite, hitPart, {hitPart}, end);
    shrinkIfDying();
}

void BossFrame::removeBoss() {
    status = kStatusRemoved;
    // Comes last because the frame is part of the boss and may be destroyed with it once the layer
    // lets go.
    boss_->removeFromParent(true);
}

void BossFrame::hideAndDie(engine::TimedAction* removal) {
    boss_->setVisible(false);
    // The hidden boss stays on the layer so that this delay can run; stopping its actions within
    // that second would cancel the removal.
    boss_->runAction(engine::Sequence::create({engine::Delay::create(1.0f), removal}));
    boss_->died();
}
