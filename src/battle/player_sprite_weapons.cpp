// The plane's own guns: the burst rhythm, the volleys and the muzzle flash.

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/frame_series.h"
#include "battle/player_sprite.h"
#include "battle/player_volleys.h"
#include "battle/z_orders.h"
#include "engine/actions/composite_actions.h"
#include "engine/sprites/sprite.h"

namespace {

// The guns fire during the first 0.28 s of every 0.42 s, one volley every 0.07 s.
constexpr float kFiringWindow = 0.28f;
constexpr float kBurstCycle = 0.42f;
constexpr float kVolleyInterval = 0.07f;
constexpr float kFlashFrameSeconds = 0.015f;

}  // namespace

void CPlayerSprite::fireBullet(float dt) {
    fireClock_ += dt;
    burstTimer_ += dt;
    if (burstTimer_ > kFiringWindow) {
        if (burstTimer_ > kBurstCycle) {
            burstTimer_ = 0.0f;
        }
        return;
    }
    volleyTimer_ += dt;
    if (volleyTimer_ > kVolleyInterval) {
        volleyTimer_ = 0.0f;
        fireVolley();
        runMuzzleFlash();
    }
}

void CPlayerSprite::fireVolley() {
    engine::Node* battle = parent();
    if (!battle) {
        return;
    }
    const engine::Point here = position();
    for (const player_volleys::Shot& shot :
         player_volleys::volley(playerData_.kind, powerLevel_, playerData_.attack, fireClock_)) {
        CBullet* bullet = CBullet::createBullet(combat_tag::kPlayerBullet, shot.data, shot.picture);
        const engine::Size size = bullet->contentSize();
        bullet->setPosition(here.x + shot.offset.x * size.width,
                            here.y + shot.offset.y * size.height);
        battle->addChild(bullet, z_order::kPlayerBulletZOrder);
    }
}

// One flash at a time: a new volley replaces the flash of the last one.
void CPlayerSprite::runMuzzleFlash() {
    if (flashSprite_) {
        flashSprite_->removeFromParent(true);
        flashSprite_ = nullptr;
    }
    const engine::Size size = contentSize();
    flashSprite_ = engine::Sprite::create();
    flashSprite_->setPosition(size.width * 0.5f, size.height + size.height);
    addChild(flashSprite_, -1);
    flashSprite_->runAction(engine::Animate::create(
        frame_series::animation("Flash01_%02d.png", 1, 32, kFlashFrameSeconds, true)));
}
