// Stand-in for CBullet: it keeps its motion type and picture and stays where it was put;
// removeSelf takes it off its parent and the battle layer's lists in its next update.
#include <cstdio>

#include "battle/bullet.h"
#include "battle/game_layer.h"

namespace {

constexpr std::intptr_t kRemovalMark = 1 << 20;

}  // namespace

CBullet* CBullet::createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind) {
    auto* bullet = new CBullet();
    char name[32];
    std::snprintf(name, sizeof name, "Bullet_%02d_01.png", kind + 1);
    bullet->initWithFrameName(name);
    bullet->setTag(tag);
    bullet->setUserValue(data.type);
    bullet->schedule("removal", [bullet](float) {
        if (bullet->userValue() & kRemovalMark) {
            engine::RefPtr<CBullet> self(bullet);
            if (g_GameLayer && g_GameLayer->targets()) {
                g_GameLayer->targets()->remove(bullet);
                g_GameLayer->enemyBullets()->remove(bullet);
            }
            bullet->removeFromParent();
        }
    });
    return engine::autoReleased(bullet);
}

int CBullet::getKind() const {
    return static_cast<int>(userValue() & (kRemovalMark - 1));
}

void CBullet::removeSelf() {
    setUserValue(userValue() | kRemovalMark);
}

bool CBullet::isCheck() const {
    return !(userValue() & kRemovalMark);
}

void CBullet::underAttack(int) {}
