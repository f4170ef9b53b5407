// Stand-ins for the scenes of the main menu, the upgrade screen and the level selection, until
// the real ones are on main. The scenes carry a layer tagged as the real screens' layers are.
#include "frontend/popups/stand_ins/front_stand_in.h"
#include "engine/scene/layer.h"
#include "frontend/level_scene.h"
#include "frontend/main_ui_scene.h"
#include "frontend/upg_page.h"

int m_type = 0;

namespace {

engine::Scene* sceneWithLayerTagged(int tag) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer, 0, tag);
    return scene;
}

}  // namespace

engine::Scene* CMainUIScene::scene() {
    return sceneWithLayerTagged(kStandInMainMenuTag);
}

engine::Scene* UpgPage::scene() {
    return sceneWithLayerTagged(kStandInUpgradeTag);
}

engine::Scene* CLevelScene::scene() {
    return sceneWithLayerTagged(kStandInLevelSelectTag);
}
