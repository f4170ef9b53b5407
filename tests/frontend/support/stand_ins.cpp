// Stand-ins for classes other teams are still building; each goes as soon as its owner's class
// is on main.
#include "battle/game_layer.h"
#include "battle/game_scene.h"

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

// The front end never publishes a battle layer, so nothing asks it for these.
CPlayerSprite* CGameLayer::getPlayer() const {
    return nullptr;
}
engine::ObjectArray<engine::Node>* CGameLayer::targets() const {
    return nullptr;
}
engine::ObjectArray<CBullet>* CGameLayer::enemyBullets() const {
    return nullptr;
}
