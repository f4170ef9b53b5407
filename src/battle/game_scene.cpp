/*
 * Builds a scene whose one child is a new battle layer.
 */
#include "battle/game_scene.h"

#include "battle/game_layer.h"

engine::Scene* CGameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(CGameLayer::create());
    return scene;
}
