// What a bullet hits: a player bullet the first target it overlaps, an enemy bullet the
// player's plane (or the plane's shield, which turns it back); and enemy homing rockets, the
// only bullets that can be shot down.

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/enemy_common.h"
#include "battle/entity.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "bosses/base_boss.h"
#include "state/content_tables.h"
#include "state/global_data.h"

namespace {

constexpr float kShieldReach = 64.0f;
constexpr float kExplosionFrameSeconds = 0.066f;

}  // namespace

bool CBullet::isCheck() const {
    return state_ == kNew || state_ == kFlying;
}

void CBullet::fighterLogic() {
    if (state_ > kFlying || !g_GameLayer) {
        return;
    }
    if (tag() == combat_tag::kPlayerBullet) {
        hitTargets();
    } else if (tag() == combat_tag::kEnemyBullet) {
        hitPlayer();
    }
}

void CBullet::hitTargets() {
    engine::ObjectArray<engine::Node>* targets = g_GameLayer->targets();
    if (!targets) {
        return;
    }
    const engine::Rect box = boundingBox();
    // The walk ends at the first hit, so the hit's consequences cannot disturb it.
    for (const engine::RefPtr<engine::Node>& entry : *targets) {
        switch (entry->tag()) {
            case combat_tag::kEnemyBullet: {
                auto* rocket = static_cast<CBullet*>(entry.get());
                if (rocket->isCheck() && rocket->getKind() == bullet_motion::kHomingRocket &&
                    box.intersects(rocket->boundingBox())) {
                    state_ = kRemoving;
                    rocket->underAttack(data_.damage);
                    return;
                }
                break;
            }
            case combat_tag::kBoss: {
                const int bossLevel = levelId_ == content_tables::kEndlessLevelId
                                          ? CGlobalData::getSingleton()->getEndlessBossID()
                                          : levelId_;
                auto* boss = static_cast<BaseBoss*>(entry.get());
                // The first level's boss is a wave of planes: nothing of it can be shot.
                if (bossLevel > 1 && boss->isCheck() && box.intersects(boss->getCurBoundbox())) {
                    state_ = kRemoving;
                    boss->underAttack(data_.damage);
                    return;
                }
                break;
            }
            default: {
                auto* entity = static_cast<Entity*>(entry.get());
                if (entity->isCheck() && box.intersects(entity->boundingBox())) {
                    state_ = kRemoving;
                    entity->underAttack(data_.damage);
                    CGlobalData::getSingleton()->addBombPercentage();
                    return;
                }
                break;
            }
        }
    }
}

void CBullet::hitPlayer() {
    CPlayerSprite* player = g_GameLayer->getPlayer();
    if (!player || player->isDead()) {
        return;
    }
    const engine::Point at = position();
    const engine::Point planeAt = player->position();
    if (at.y > planeAt.y && player->isShieldTaken() && at.distanceTo(planeAt) < kShieldReach) {
        // Turned back: from the next update on it is a player bullet, whatever its type.
        if (engine::ObjectArray<engine::Node>* targets = g_GameLayer->targets()) {
            targets->remove(this);
        }
        setTag(combat_tag::kPlayerBullet);
        target_ = nullptr;
        targetTag_ = 0;
        data_.dir = (at - planeAt).normalized();
    }
    if (boundingBox().intersects(player->boundingBox())) {
        state_ = kRemoving;
        player->underAttack(data_.damage);
    }
}

void CBullet::underAttack(int damage) {
    if (state_ > kFlying) {
        return;
    }
    hp_ -= damage;
    if (hp_ >= 0) {
        return;
    }
    hp_ = 0;
    state_ = kExploding;
    stopAllActions();
    setDisplayedFrameByName("Bullet_06_EX.png");
    runEffect();
}

void CBullet::runEffect() {
    if (!effectSprite_) {
        removeSelf();  // only enemy rockets have a host for the explosion
        return;
    }
    enemy_common::explode(effectSprite_, "Explode01_%02d.png", kExplosionFrameSeconds,
                          [this] { removeSelf(); });
}
