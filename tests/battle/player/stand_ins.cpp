// Stand-ins for the classes other teams are still building, linked only into the plane's tests
// until the real ones are on main: a bullet that keeps its motion type and picture and does not
// move, and a battle layer that finds the plane by its tag.

#include <cstdio>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"

CBullet* CBullet::createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind) {
    auto* bullet = new CBullet();
    char name[32];
    std::snprintf(name, sizeof name, "Bullet_%02d_01.png", kind + 1);
    bullet->initWithFrameName(name);
    bullet->setTag(tag);
    bullet->setUserValue(data.type);
    bullet->autoRelease();
    return bullet;
}

int CBullet::getKind() const {
    return static_cast<int>(userValue());
}

CGameLayer* g_GameLayer = nullptr;

CGameLayer* CGameLayer::create() {
    auto* layer = new CGameLayer();
    layer->autoRelease();
    return layer;
}

CPlayerSprite* CGameLayer::getPlayer() const {
    return static_cast<CPlayerSprite*>(childByTag(combat_tag::kPlayer));
}
