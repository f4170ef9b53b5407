/*
 * Builds an enemy plane and sends it on its route. Creation stores the weapon and spawn record,
 * copies the kind's table row, stacks the banking pictures with one visible, starts the route and
 * schedules the frame update. A route is one timed move or rotation followed by a callback that
 * removes the enemy. Order matters, because the route overrides the default anchor, fire interval
 * and picture. The shadow waits until the enemy enters the scene, as it needs a parent.
 */
#include "battle/enemy_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/combat_tags.h"
#include "battle/enemy_common.h"
#include "battle/frame_series.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "state/global_data.h"
#include "state/random_unit.h"

namespace {

constexpr engine::Size kContentSize{84.0f, 67.0f};
constexpr engine::Point kContentCentre{42.0f, 33.5f};
constexpr int kMaxPictures = 32;
constexpr float kRouteSeconds = 3.0f;
constexpr float kMineFrameSeconds = 0.111f;

// Routes 0 to 14: a picture shift (the banking picture that faces the way of flight), a start
// rotation, and either a straight move or a turn about a pivot (anchor x far outside).
struct Route {
    int pictureShift;
    float startRotation;
    bool arc;
    // In widths of the content box: -3.5 puts the pivot 4 widths left of the centre, so the plane
    // swings on a radius of 4 * 84 = 336 points.
    float anchorX;      // arcs
    float endRotation;  // arcs
    engine::Point end;  // straight moves; NAN x keeps the start x, NAN y the start y
};

// Indexed directly by the spawn's attitude, so the order of the rows is the route number.
const Route kRoutes[] = {
    {0, 0, false, 0.5f, 0, {NAN, -100}},     // 0: straight down
    {0, 270, false, 0.5f, 0, {580, NAN}},    // 1: to the right
    {0, 90, false, 0.5f, 0, {-100, NAN}},    // 2: to the left
    {3, -30, false, 0.5f, 0, {580, -100}},   // 3: down to the right
    {-3, 30, false, 0.5f, 0, {-100, -100}},  // 4: down to the left
    {-3, -90, true, -3.5f, 90, {}},          // 5
    {3, 90, true, 4.5f, -90, {}},            // 6
    {3, -90, true, 4.5f, -270, {}},          // 7
    {-3, 90, true, -3.5f, 270, {}},          // 8
    {3, 0, true, 2.5f, -180, {}},            // 9
    {-3, 0, true, -1.5f, 180, {}},           // 10
    {-2, -90, true, -5.5f, 0, {}},           // 11
    {2, 90, true, 6.5f, 0, {}},              // 12
    {2, 0, true, 5.5f, -90, {}},             // 13
    {-2, 0, true, -4.5f, 90, {}},            // 14
};

}  // namespace

CEnemySprite* CEnemySprite::createEnemy(ENEMY_KINDS kind, FLY_DATA spawn, ENEMY_WEAPON weapon) {
    auto* enemy = new CEnemySprite();
    enemy->weapon_ = weapon;
    // Weapon and spawn record must be in place before createSprite, which reads the start position
    // and picks the route from it.
    enemy->spawn_ = spawn;
    enemy->createSprite(kind);
    enemy->setTag(combat_tag::kEnemyPlane);
    return engine::autoReleased(enemy);
}

void CEnemySprite::createSprite(ENEMY_KINDS kind) {
    CGlobalData* game = CGlobalData::getSingleton();
    winSize_ = engine::Director::shared().winSize();
    data_ = game->getDataByKind(kind);
    levelId_ = game->getCurLevelData().levelId;
    setContentSize(kContentSize);

    char format[32];
    std::snprintf(format, sizeof format, "NPC_Plane%02d_%%04d.png", data_.image);
    for (const engine::SpriteFramePtr& frame : frame_series::frames(format, 1, kMaxPictures)) {
        engine::Sprite* picture = engine::Sprite::createWithFrame(frame);
        picture->setPosition(kContentCentre);
        picture->setVisible(false);
        addChild(picture);
        frames_.push_back(picture);
    }
    if (!frames_.empty()) {
        // The middle picture is the unbanked one: of seven it is index 3, which leaves three steps
        // of banking on either side.
        frameIndex_ = static_cast<int>(frames_.size() / 2);
        frames_[frameIndex_]->setVisible(true);
        flash_.reset(frames_.front());
    }

    effectSprite_ = engine::Sprite::create();
    effectSprite_->setPosition(kContentCentre);
    addChild(effectSprite_);

    // A default that must be set before startRoute, since some routes replace it with an interval
    // of their own.
    fireInterval_ = static_cast<float>(2.0 + randomUnit());
    setAnchor({0.5f, 0.5f});
    setPosition(spawn_.startPos);
    startRoute();

    // Level 1 adds nothing; level 3 adds 4 to the attack and, for kinds up to ENEMY_PLANE_4, 4 to
    // the hit points.
    const int levelsAbove = 2 * (levelId_ - 1);
    if (data_.kind <= ENEMY_PLANE_4) {
        data_.hp += levelsAbove;
    }
    data_.attack += levelsAbove;

    state_ = kFlying;
    schedule(&CEnemySprite::enemyUpdate);
}

void CEnemySprite::startRoute() {
    const engine::Point start = spawn_.startPos;
    engine::TimedAction* route = nullptr;
    const int attitude = spawn_.attitude;
    if (attitude >= FLY_ROUTE_FIRST && attitude <= FLY_ROUTE_LAST) {
        const Route& r = kRoutes[attitude];
        shiftPicture(r.pictureShift);
        setRotation(r.startRotation);
        if (r.arc) {
            // The position stays at startPos, which now marks the pivot. From here on position()
            // is not where the plane is seen; the bounding box is.
            setAnchor({r.anchorX, 0.5f});
            route = engine::RotateTo::create(kRouteSeconds, r.endRotation);
        } else {
            // The test has to be isnan, because NAN compares unequal even to itself. Route 1 from
            // (-50, 600) ends at (580, 600).
            const engine::Point end{std::isnan(r.end.x) ? start.x : r.end.x,
                                    std::isnan(r.end.y) ? start.y : r.end.y};
            route = engine::MoveTo::create(kRouteSeconds, end);
        }
    } else if (attitude == FLY_MINE_LAYER_ROUTE || attitude == FLY_LAID_MINE_ROUTE ||
               attitude == FLY_GUNSHIP_ROUTE) {
        // These fly at the kind's speed; the time is taken from the start height, also for
        // the mine layer, which flies sideways.
        const float seconds = (start.y + 100.0f) / data_.speed;
        engine::Point end{start.x, -100.0f};
        if (attitude == FLY_MINE_LAYER_ROUTE) {
            fireInterval_ = 1.1f;
            fireTimer_ = 0.0f;
            end = {-100.0f, start.y};
        } else if (attitude == FLY_LAID_MINE_ROUTE) {
            mineAnimation();
            fireInterval_ = 50.0f;
        } else {
            setScale(1.5f);
            fireInterval_ = 0.8f;
        }
        route = engine::MoveTo::create(seconds, end);
    }
    if (route) {
        // An enemy that reaches the end of its route is removed without score or explosion. Death
        // stops this sequence first.
        runAction(engine::Sequence::create(
            {route, engine::CallBack::create([this] { finishCallback(); })}));
    }
}

void CEnemySprite::shiftPicture(int by) {
    if (frames_.empty() || by == 0) {
        return;
    }
    // Kept within the set: the routes that bank need seven pictures, a smaller set banks less.
    frames_[frameIndex_]->setVisible(false);
    // With three pictures the start index is 1, so a shift of 3 stops at index 2.
    frameIndex_ = std::clamp(frameIndex_ + by, 0, static_cast<int>(frames_.size()) - 1);
    frames_[frameIndex_]->setVisible(true);
}

void CEnemySprite::mineAnimation() {
    if (frames_.empty()) {
        return;
    }
    engine::Animation* spin =
        frame_series::animation("NPC_Plane09_%04d.png", 1, kMaxPictures, kMineFrameSeconds, true);
    // Runs on the picture and not on the enemy, whose own actions carry the route.
    frames_[frameIndex_]->runAction(engine::RepeatForever::create(engine::Animate::create(spin)));
}

void CEnemySprite::finishCallback() {
    removeFromParent(true);
}

void CEnemySprite::createShadow() {
    shadow_.add(this, spawn_.attitude == FLY_LAID_MINE_ROUTE ? "Shadow_Mine.png" : "Shadow.png");
}
