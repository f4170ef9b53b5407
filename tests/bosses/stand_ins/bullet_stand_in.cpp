// Stand-in for CBullet until the real class is on main: flies straight along its record.
#include <cstdio>

#include "battle/bullet.h"

CBullet* CBullet::createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind) {
    auto* bullet = new CBullet();
    char name[32];
    std::snprintf(name, sizeof name, "Bullet_%02d_01.png", kind + 1);
    bullet->initWithFrameName(name);
    bullet->setTag(tag);
    bullet->setUserValue(data.type);
    bullet->schedule("fly", [bullet, data](float dt) {
        bullet->setPosition(bullet->position() + data.dir * (data.speed * dt));
    });
    return engine::autoReleased(bullet);
}

int CBullet::getKind() const {
    return static_cast<int>(userValue());
}

void CBullet::removeSelf() {
    removeFromParent();
}

bool CBullet::isCheck() const {
    return true;
}

void CBullet::underAttack(int) {}
