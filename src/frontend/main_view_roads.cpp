// The main menu's roads out: the upgrade screen, the endless level (directly or through the
// challenge tip) and level selection, each after storing the shown plane.
#include <string>

#include "battle/game_scene.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "frontend/level_scene.h"
#include "frontend/main_view.h"
#include "frontend/upg_page.h"
#include "sound/music.h"
#include "state/content_tables.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/user_info_bean.h"

namespace {

constexpr int kTopUpgradeLevel = 19;  // above it, the attribute is at its top level, 20
constexpr int kUpgradeTag = 1;
constexpr int kChallengeButtonTag = 1;

}  // namespace

bool MainView::storeChosenPlane(bool endless) {
    const int p = curSelectAircraftIndex;
    const std::string plane = std::to_string(p);
    UserInfoBean* user = CGlobalData::shareUserInfo();
    // Going on after a refusal would fly plane p with the levels of the plane stored before;
    // when p is already the stored plane (a save file that takes no writes), nothing is amiss.
    if (user->updatecurrentPlan(plane) != 0 && user->getcurrentPlan() != plane) {
        ENGINE_LOGW("MainView", "the save file refused plane %d as the current plane", p);
        return false;
    }
    CGlobalData* data = CGlobalData::getSingleton();
    if (endless) {
        data->selecteLevel(content_tables::kEndlessLevelId);
    }
    data->setSelectedPlayerID(static_cast<unsigned>(p - 1));
    data->loadProData();  // the levels of the plane just stored
    return true;
}

void MainView::upAndBuyClick(engine::Node* sender) {
    if (sender->tag() != kUpgradeTag) {
        unlockShownPlane();
        return;
    }
    if (!isShownPlaneUnlocked() || !storeChosenPlane(false)) {
        return;
    }
    m_type = 0;
    engine::Director::shared().replaceScene(UpgPage::scene());
}

void MainView::endlessModeClick(engine::Node* sender) {
    (void)sender;
    Music::playClickEffect();
    const AirplaneInfoBean* plane = shownPlane();
    if (plane == nullptr) {
        return;
    }
    if (!unlockShownPlane()) {
        return;
    }
    if (plane->getbulletAttack() > kTopUpgradeLevel && plane->getdefense() > kTopUpgradeLevel &&
        plane->getspeed() > kTopUpgradeLevel &&
        plane->getSpecialWeaponAttack() > kTopUpgradeLevel) {
        startEndlessLevel();
    } else {
        challengeTip->setVisible(true);
    }
}

void MainView::taskModeClick(engine::Node* sender) {
    (void)sender;
    if (shownPlane() == nullptr) {
        return;
    }
    if (!unlockShownPlane()) {
        return;
    }
    if (!storeChosenPlane(false)) {
        return;
    }
    engine::Director::shared().replaceScene(CLevelScene::scene());
    Music::playClickEffect();
}

void MainView::challengeMenuClick(engine::Node* sender) {
    Music::playClickEffect();
    if (sender->tag() == kChallengeButtonTag) {
        startEndlessLevel();
    } else {
        challengeTip->setVisible(false);
    }
}

void MainView::startEndlessLevel() {
    if (storeChosenPlane(true)) {
        engine::Director::shared().replaceScene(CGameScene::scene());
    }
}
