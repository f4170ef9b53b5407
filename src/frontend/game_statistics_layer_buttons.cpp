/*
 * Turns a tap on one of the pop-up's buttons, told apart by the sender's tag, into a way out of
 * the battle or a visit to the upgrade screen. The three methods that leave record the played
 * level's result before they replace the scene and resume the paused director. The upgrade path
 * does neither, so the battle is still there to come back to.
 */
#include "battle/game_scene.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "frontend/game_statistics_layer.h"
#include "frontend/main_ui_scene.h"
#include "frontend/upg_page.h"
#include "sound/music.h"
#include "state/global_data.h"

namespace {

constexpr const char* kLogTag = "GameStatisticsLayer";

int currentLevelId() {
    return CGlobalData::getSingleton()->getCurLevelData().levelId;
}

}  // namespace

void GameStatisticsLayer::onMenuClick(engine::Node* sender) {
    switch (sender->tag()) {
        case kCloseTag:
            ENGINE_LOGI(kLogTag, "exit:%d", currentLevelId());
            leaveForMainMenu();
            break;
        case kRestartTag:
            restart();
            break;
        case kNextLevelTag:
            playNextLevel();
            break;
        case kUpgradeTag:
            openUpgradeScreen();
            break;
        case kConfirmTag:
            leaveForMainMenu();
            break;
        default:
            break;
    }
}

void GameStatisticsLayer::leaveForMainMenu() {
    // Uses playedLevel, not the current id: after a win the current level is already the next one,
    // and the result would be recorded for that.
    CGlobalData::getSingleton()->setRewardByLevel(playedLevel);
    engine::Director::shared().replaceScene(CMainUIScene::scene());
    engine::Director::shared().resume();
}

// Only offered after a loss, when the current level is still the one just played.
void GameStatisticsLayer::restart() {
    const int level = currentLevelId();
    ENGINE_LOGI(kLogTag, "restart:%d", level);
    Music::playClickEffect();
    // The current id can stand in for playedLevel only because a loss leaves the current level
    // where it was.
    CGlobalData::getSingleton()->setRewardByLevel(level);
    engine::Director::shared().resume();
    engine::Director::shared().replaceScene(CGameScene::scene());
}

// The win already made the next level current.
void GameStatisticsLayer::playNextLevel() {
    // Read before the result is recorded, so the level selected below is the one that was current
    // at the tap.
    const int next = currentLevelId();
    ENGINE_LOGI(kLogTag, "nextLevel:%d", next);
    Music::playClickEffect();
    CGlobalData* data = CGlobalData::getSingleton();
    data->setRewardByLevel(playedLevel);
    data->selecteLevel(next);
    engine::Director::shared().resume();
    engine::Director::shared().replaceScene(CGameScene::scene());
}

// The upgrade screen covers the paused battle and pops itself back to this pop-up.
void GameStatisticsLayer::openUpgradeScreen() {
    m_type = 1;
    engine::Director::shared().pushScene(UpgPage::scene());
}
