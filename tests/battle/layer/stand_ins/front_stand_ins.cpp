// Stand-ins for the main menu's and the upgrade screen's scenes. The main menu's layer (tag
// 1000) clears the battle's global and lets the screen sleep again when it is built, as the
// main menu does; the upgrade screen's layer carries tag 1001.
#include "battle/game_layer.h"
#include "frontend/main_ui_scene.h"
#include "frontend/upg_page.h"

int m_type = 0;

namespace {

class StandInMainView : public engine::Layer {
public:
    bool init() override {
        engine::Layer::init();
        g_GameLayer = nullptr;
        CGameLayer::releaseWakeScreenLock();
        return true;
    }
};

}  // namespace

engine::Scene* CMainUIScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::createAutoReleased<StandInMainView>(), 0, 1000);
    return scene;
}

engine::Scene* UpgPage::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create(), 0, 1001);
    return scene;
}
