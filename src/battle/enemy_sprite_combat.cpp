// An enemy plane in flight: its frame, its weapon, ramming the player's plane, taking hits and
// dying.

#include "battle/enemy_common.h"
#include "battle/enemy_sprite.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "battle/z_orders.h"
#include "sound/music.h"
#include "state/global_data.h"
#include "state/random_unit.h"

namespace {

// Runs an enemy plane frame by frame: while it flies, it fires or lays mines and tests for a
// collision with the player's plane. Ramming and lost hit points both end in die(), which credits
// the kill and starts the explosion. When the explosion ends, removeSelf() may drop an item and
// marks the plane for removal, and the next enemyUpdate() detaches it. The state value ties these
// steps together, and fireCount_ limits what the weapon does.
constexpr float kPopUpRise = 33.5f;  // half the content height
constexpr engine::Point kCentreFromCorner{42.0f, 33.5f};
constexpr float kShotSpeed = 250.0f;
constexpr float kFanSpeed = 400.0f;
constexpr int kFanShots = 10;
constexpr BULLET_KINDS kShotPicture = 3;
constexpr BULLET_KINDS kGunshipShotPicture = 9;
constexpr double kAimedShotChance = 0.6;
constexpr int kMaxMines = 9;
constexpr float kExplosionFrameSeconds = 0.066f;

}  // namespace

engine::Point CEnemySprite::muzzle() const {
    return boundingBox().origin + kCentreFromCorner;
}

void CEnemySprite::enemyUpdate(float dt) {
    if (state_ == kFlying) {
        shadow_.follow(this);
        fireBullet(dt);
        boundPlayer();
    } else if (state_ == kRemoving) {
        removeFromParent(true);
    }
    flash_.update(dt, frames_);
}

void CEnemySprite::fireBullet(float dt) {
    // Mines are paced by the plane's position, so this branch leaves the fire timer alone and uses
    // fireCount_ as the number of mines laid.
    if (weapon_ == WEAPON_LAYS_MINES) {
        layMine();
        return;
    }
    fireTimer_ += dt;
    if (!(fireTimer_ > fireInterval_)) {
        return;
    }
    fireTimer_ = 0.0f;
    const engine::Point from = boundingBox().origin;
    const engine::Point aim = enemy_common::aimAtPlane(parent(), from);
    // Counted before the switch, so with a count starting at 0 the first expiry sees 1, and the
    // `<= 1` tests below let a weapon act on that expiry alone.
    ++fireCount_;
    switch (weapon_) {
        case WEAPON_FAN:
            if (fireCount_ <= 1) {
                for (int i = 0; i < kFanShots; ++i) {
                    // x runs from -0.8 (i = 0) through 0 (i = 5, straight down) to 0.64 (i = 9);
                    // normalising gives all ten shots the same speed.
                    const engine::Point dir =
                        engine::Point{0.16f * static_cast<float>(i) - 0.8f, -1.0f}.normalized();
                    fireAt(kFanSpeed, dir, kShotPicture);
                }
            }
            break;
        case WEAPON_NONE:
            break;
        case WEAPON_AIMED_EVERY_TICK:
            fireAt(kShotSpeed, aim, kGunshipShotPicture);
            break;
        default:
            // One roll per plane: if it fails, the count has passed 1 by the next expiry and the
            // plane stays silent.
            if (fireCount_ <= 1 && randomUnit() <= kAimedShotChance) {
                fireAt(kShotSpeed, aim, kShotPicture);
            }
            break;
    }
}

void CEnemySprite::fireAt(float speed, engine::Point dir, BULLET_KINDS kind) {
    // Damage grows by 2 per level: an attack of 10 becomes 14 on level 3.
    enemy_common::fireBullet(
        this, bulletData(bullet_motion::kSpinning, speed, dir, data_.attack + 2 * (levelId_ - 1)),
        kind, muzzle(), z_order::kEnemyBulletZOrder);
}

void CEnemySprite::layMine() {
    // Crossing the screen, one mine each time x falls below the next tenth of the width.
    if (fireCount_ >= kMaxMines ||
        !(position().x < static_cast<float>(kMaxMines - fireCount_) * winSize_.width * 0.1f)) {
        return;
    }
    FLY_DATA mine;
    mine.attitude = FLY_LAID_MINE_ROUTE;
    mine.startPos = position();
    mine.kind = ENEMY_MINE;
    parent()->addChild(CEnemySprite::createEnemy(ENEMY_MINE, mine, WEAPON_NONE),
                       z_order::kEnemyBulletZOrder);
    ++fireCount_;
}

void CEnemySprite::boundPlayer() {
    if (state_ > kFlying || !g_GameLayer) {
        return;
    }
    CPlayerSprite* plane = g_GameLayer->getPlayer();
    if (!plane || plane->isDead() || !boundingBox().intersects(plane->boundingBox())) {
        return;
    }
    Music::playExplode1Effect();
    plane->underAttack(data_.attack);
    // Ramming kills the enemy whatever hit points it has left.
    die(position());
}

void CEnemySprite::underAttack(int damage) {
    // Relies on the exploding and removing states ranking above kFlying; without this test, hits
    // during the explosion would score the kill again.
    if (state_ > kFlying) {
        return;
    }
    data_.hp -= damage;
    flash_.start(frames_);
    if (data_.hp < 0) {  // an enemy left with exactly 0 flies on
        Music::playExplode1Effect();
        die(boundingBox().origin);
    }
}

void CEnemySprite::die(engine::Point popUpsAt) {
    data_.hp = 0;
    state_ = kExploding;
    if (!frames_.empty()) {
        frames_[frameIndex_]->setVisible(false);
    }
    CGlobalData* game = CGlobalData::getSingleton();
    game->addScore(data_.score);
    game->addDesAirScore(static_cast<ENEMY_KINDS>(spawn_.kind));
    enemy_common::showKillPopUps(parent(), popUpsAt, 2, kPopUpRise);
    stopAllActions();
    shadow_.remove();
    runEffect();
}

void CEnemySprite::runEffect() {
    enemy_common::explode(effectSprite_, "Explode01_%02d.png", kExplosionFrameSeconds,
                          [this] { removeSelf(); });
}

void CEnemySprite::removeSelf() {
    enemy_common::maybeDropItem(parent(), boundingBox().origin + kCentreFromCorner);
    // Only marks the plane; enemyUpdate() must run once more to take it off its parent.
    state_ = kRemoving;
}

bool CEnemySprite::isCheck() {
    return state_ <= kFlying && isInScene();
}

bool CEnemySprite::isInScene() const {
    return enemy_common::isInScene(boundingBox().centre(), winSize_, 60.0f);
}
