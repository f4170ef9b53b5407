/*
 * Wraps a new MainView, tagged for lookup, in a new scene; if the menu cannot be built, the scene
 * is returned empty.
 */
#include "frontend/main_ui_scene.h"

#include "engine/platform/log.h"
#include "frontend/main_view.h"

namespace {

constexpr int kMainMenuTag = 1000;

}  // namespace

engine::Scene* CMainUIScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MainView* menu = MainView::create()) {
        scene->addChild(menu, 0, kMainMenuTag);
    } else {
        ENGINE_LOGE("MainView", "the main menu could not be built");
    }
    return scene;
}
