/*
 * Each call reads the unlock progress again for the locks.
 */
#include "legacy/select_scene.h"

#include "legacy/select_layer.h"

engine::Scene* CSelectScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(CSelectLayer::create());
    return scene;
}
