/*
 * Wraps a new LevelSelect in a new scene; if the layer cannot be built, the scene is still
 * returned, but empty.
 */
#include "frontend/level_scene.h"

#include "engine/platform/log.h"
#include "frontend/level_select.h"

engine::Scene* CLevelScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (LevelSelect* layer = LevelSelect::create()) {
        scene->addChild(layer);
    } else {
        ENGINE_LOGE("LevelSelect", "the level selection could not be built");
    }
    return scene;
}
