// Stand-ins for classes other teams are still building; each goes as soon as its owner's class
// is on main.
#include <cstdio>

#include "battle/bullet.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"

// ---- The battle's bullets: a picture flying straight on ----
namespace {
class StandInBullet : public CBullet {
public:
    void fly(float dt) { setPosition(position() + data_.dir * (data_.speed * dt)); }
    BULLET_DATA data_;
};
}  // namespace

CBullet* CBullet::createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind) {
    auto* bullet = new StandInBullet();
    char name[32];
    std::snprintf(name, sizeof name, "Bullet_%02d_01.png", kind + 1);
    bullet->initWithFrameName(name);
    bullet->setTag(tag);
    bullet->data_ = data;
    bullet->schedule(&StandInBullet::fly);
    bullet->autoRelease();
    return bullet;
}

// ---- The battle scene: an empty battle layer ----
CGameLayer* g_GameLayer = nullptr;
void CGameLayer::releaseWakeScreenLock() {}
engine::Scene* CGameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new CGameLayer();
    layer->autoRelease();
    scene->addChild(layer);
    return scene;
}

int CBullet::getKind() const {
    return static_cast<const StandInBullet*>(this)->data_.type;
}
