// A stand-in for the battle layer and scene, until the real ones are on main: it notes the
// pop-ups' calls and answers a declined revive with the lost battle's result, as the real
// layer does.
#include "frontend/popups/stand_ins/battle_stand_in.h"

#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "engine/scene/director.h"
#include "frontend/game_statistics_layer.h"
#include "state/global_data.h"

CGameLayer* g_GameLayer = nullptr;

CGameLayer* CGameLayer::create() {
    CGameLayer* layer = engine::createAutoReleased<CGameLayer>();
    g_GameLayer = layer;
    return layer;
}

// The main menu clears the battle's pointer and lets the screen sleep; nothing else is asked.
void CGameLayer::releaseWakeScreenLock() {}
CPlayerSprite* CGameLayer::getPlayer() const {
    return nullptr;
}
engine::ObjectArray<engine::Node>* CGameLayer::targets() const {
    return nullptr;
}
engine::ObjectArray<CBullet>* CGameLayer::enemyBullets() const {
    return nullptr;
}

bool CGameLayer::isGameStarted() const {
    return StandInBattle::gameStarted;
}

void CGameLayer::setGameStarted(bool started) {
    StandInBattle::gameStarted = started;
}

void CGameLayer::onPrestartClose() {
    CGlobalData* data = CGlobalData::getSingleton();
    StandInBattle::prestartCloses.push_back(
        {engine::Director::shared().isPaused(), StandInBattle::gameStarted, data->isUseBlood(),
         data->isUseBombAccelerate(), data->isUseWingman(), data->isUseInvincible()});
}

void CGameLayer::reBornHandle(bool revive) {
    StandInBattle::rebornAnswers.push_back(revive);
    if (revive) {
        engine::Director::shared().resume();
    } else if (!childByTag(combat_tag::kResultLayer)) {
        addChild(GameStatisticsLayer::create(false), 1000, combat_tag::kResultLayer);
    }
}

engine::Scene* CGameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(CGameLayer::create());
    return scene;
}
