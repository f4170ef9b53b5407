// The main menu's construction, its top bar and its touch hooks. The showcase, the pages, the
// exit confirmation and the weapon demo live in the other main_view_*.cpp files.
#include "frontend/main_view.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "battle/game_layer.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "frontend/plane_showcase_tables.h"
#include "frontend/screen_parts.h"
#include "sound/global.h"
#include "sound/music.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

namespace {

constexpr int kTopBarZ = 112;
// Asked before every menu of the screen (the exit confirmation's buttons included), and not
// swallowing: a tap on a button ends a touch here too, so it re-snaps the showcase and restarts
// the weapon demo before the button acts. (Registered at 0 the menus would keep their taps.)
constexpr int kSeesEveryTouchPriority = std::numeric_limits<int>::min();

}  // namespace

MainView* MainView::mMainView = nullptr;
int MainView::curSelectAircraftIndex = 1;

MainView* MainView::create() {
    return engine::createAutoReleased<MainView>();
}

// Counts what the loaded list holds, so it is only meaningful once loadPlayerRecords has filled
// it. With six showcase planes, 4 records give 4 and 8 give 6.
int MainView::planeCount() {
    const auto size = static_cast<int>(CGlobalData::shareAllPlaneInfo()->size());
    return std::min(size, kShowcasePlanes);
}

void MainView::loadPlayerRecords() {
    // Before anything touches the game state: its first construction (in addSetPage) reads the
    // current plane from these.
    DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo());
    DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
    // The stored plane comes from the save file: kept inside the planes the menu can show.
    const std::string storedPlane = CGlobalData::shareUserInfo()->getcurrentPlan();
    // atoi turns text without a leading number into 0, which becomes plane 1; with six planes a
    // stored 9 becomes 6. The inner max keeps the upper bound at 1 or more, because std::clamp is
    // undefined when it lies below the lower one.
    curSelectAircraftIndex =
        std::clamp(std::atoi(storedPlane.c_str()), 1, std::max(1, planeCount()));
    if (planeCount() == 0) {
        ENGINE_LOGW("MainView", "the save file holds no planes; the showcase stays empty");
    }
}

bool MainView::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    Global::loadMainViewSheet();  // a battle before this menu let it go
    mMainView = this;
    if (g_GameLayer != nullptr) {
        g_GameLayer = nullptr;  // no battle layer exists any more
    }
    DBUtil::initEveryDayStaticstic();
    CGameLayer::releaseWakeScreenLock();
    Music::playMainUIBgMusic();
    demoLevel = 0;
    demoClock = 0.0f;
    demoBullets = engine::ObjectArray<engine::Node>::create();

    loadPlayerRecords();

    engine::Sprite* background = engine::Sprite::createWithFile("MainBG.jpg");
    background->setAnchor(engine::Point{0.5f, 0.5f});
    background->setPosition(background->contentSize().width / 2,
                            background->contentSize().height / 2);
    addChild(background, 0);

    addTop();
    addCenter();
    addSelectAircraftBtn();
    addBottom();
    addSetPage();
    addHelpPage();
    addUpgradePage();
    addChallengeTip();
    addPlaneNameAndChargNum();
    addPlaneAtt();
    addMoreBtn();

    registerForTouches(kSeesEveryTouchPriority, false);
    scheduleOnce(&MainView::startShoot, 1.0f);
    schedule(&MainView::updatelevel, 1.0f);
    setBackKeyEnabled(true);
    DBUtil::updateDeepestPageNum(1);
    return true;
}

void MainView::onEnter() {
    engine::Layer::onEnter();
    // The screen before has gone by now, a battle with its backgrounds and pictures among
    // them: what nothing shows any more need not stay in memory under the menu.
    engine::TextureCache::shared().removeUnusedTextures();
}

void MainView::addTop() {
    // The two labels are kept so that updateTop can rewrite their numbers later; it must not run
    // before this step.
    const screen_parts::BalanceCounters counters = screen_parts::addBalanceBars(this, kTopBarZ);
    goldLabel = counters.gold;
    dollarLabel = counters.dollars;
}

void MainView::updateTop() {
    screen_parts::showBalances({goldLabel, dollarLabel});
    const UserInfoBean* user = CGlobalData::shareUserInfo();
    ENGINE_LOGI("JNIMsg", "updateTop:%d,%d", user->getgoldValue(), user->getdollarValue());
}

bool MainView::onTouchBegan(const engine::Touch& touch) {
    (void)touch;
    // An open settings or help page takes every touch that misses its controls (its backdrop),
    // so the showcase under it neither pages nor snaps.
    const bool pageOpen = (setPage != nullptr && setPage->isVisible()) ||
                          (helpPage != nullptr && helpPage->isVisible());
    return !pageOpen;
}

void MainView::onTouchMoved(const engine::Touch& touch) {
    (void)touch;
}

void MainView::onTouchEnded(const engine::Touch& touch) {
    adjustScrollView(touch);
}

void MainView::onTouchCancelled(const engine::Touch& touch) {
    // A cancelled touch snaps as well, so an interrupted drag does not leave the showcase between
    // two planes.
    adjustScrollView(touch);
}

void MainView::onScrolled(engine::ScrollView* view) {
    (void)view;
}

void MainView::onZoomed(engine::ScrollView* view) {
    (void)view;
}

void MainView::updatelevel(float dt) {
    (void)dt;
    // Runs through 0 to 8 and starts again: 7 becomes 8, and 8 becomes 0 because 8 + 1 > 8. A full
    // round takes nine seconds.
    demoLevel = demoLevel + 1 > 8 ? 0 : demoLevel + 1;
}
