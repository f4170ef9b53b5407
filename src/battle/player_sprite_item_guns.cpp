// The guns that items add to the plane: fire ball, homing rockets, super gun, wingmen and side
// guns.

#include <cmath>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/item_damage.h"
#include "battle/player_sprite.h"
#include "battle/z_orders.h"
#include "engine/sprites/sprite.h"
#include "state/global_data.h"

namespace {

constexpr double kSuperGunPhaseStep = 0.628;

// Wingman and side shots look like the plane's own gun.
BULLET_KINDS planeGunPicture(int planeKind) {
    constexpr BULLET_KINDS kPictures[] = {0, 10, 7, 12, 9, 0};
    return planeKind >= 0 && planeKind < 6 ? kPictures[planeKind] : 0;
}

bool isRocketTarget(int tag) {
    return tag == combat_tag::kEnemyPlane || tag == combat_tag::kHelicopter ||
           tag == combat_tag::kGroundUnit || tag == combat_tag::kBoss;
}

}  // namespace

void CPlayerSprite::shoot(int type, float speed, engine::Point dir, int baseDamage,
                          BULLET_KINDS picture, engine::Point at) {
    engine::Node* battle = parent();
    if (!battle) {
        return;
    }
    BULLET_DATA data;
    data.type = type;
    data.speed = speed;
    data.dir = dir;
    data.damage = itemGunDamage(baseDamage, playerData_.bouns);
    CBullet* bullet = CBullet::createBullet(combat_tag::kPlayerBullet, data, picture);
    bullet->setPosition(at);
    battle->addChild(bullet, z_order::kPlayerBulletZOrder);
}

void CPlayerSprite::fireFireBall() {
    shoot(bullet_motion::kFireBall, 600.0f, {0, 1}, 20, 4, position());
}

// The rocket chooses and chases its own target; the plane only waits until one exists.
bool CPlayerSprite::hasRocketTarget() const {
    const engine::Node* battle = parent();
    if (!battle) {
        return false;
    }
    for (const engine::Node* child : battle->children()) {
        if (isRocketTarget(child->tag())) {
            return true;
        }
    }
    return false;
}

void CPlayerSprite::fireRocket() {
    shoot(bullet_motion::kHomingRocket, 700.0f, {0, 1}, 200, 5, position());
}

void CPlayerSprite::fireStockRocket() {
    CGlobalData::getSingleton()->reduceRocket(1);
    fireRocket();
}

// The shots sway across half the plane's width either side, a full sweep every ten shots.
void CPlayerSprite::fireSuperGun() {
    superGunPhase_ += kSuperGunPhaseStep;
    const engine::Point here = position();
    const double sway = std::sin(static_cast<double>(superGunPhase_)) *
                        static_cast<double>(contentSize().width) * 0.5;
    shoot(bullet_motion::kSuperGun, 1000.0f, {0, 1}, 10, 6,
          {static_cast<float>(static_cast<double>(here.x) + sway), here.y});
}

void CPlayerSprite::fireWingMen() {
    const engine::Point here = position();
    const float halfW = contentSize().width * 0.5f;
    for (engine::Sprite* wingMan : {leftWingMan_, rightWingMan_}) {
        if (!wingMan) {
            continue;
        }
        const engine::Point at = wingMan->position();
        shoot(bullet_motion::kStraight, 700.0f, {0, 1}, 30, planeGunPicture(playerData_.kind),
              {here.x + at.x - halfW, here.y + at.y});
    }
}

void CPlayerSprite::fireSideGuns() {
    const BULLET_KINDS picture = planeGunPicture(playerData_.kind);
    shoot(bullet_motion::kStraight, 700.0f, {1, 0}, 100, picture, position());
    shoot(bullet_motion::kStraight, 700.0f, {-1, 0}, 100, picture, position());
}
