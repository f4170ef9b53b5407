/*
 * Every call starts afresh, so an allocation kept earlier is gone.
 */
#include "legacy/mission_scene.h"

#include "legacy/mission_layer.h"

engine::Scene* CMissionScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(CMissionLayer::create());
    return scene;
}
