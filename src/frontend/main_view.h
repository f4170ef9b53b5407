#pragma once

#include "engine/base/object_array.h"
#include "engine/scene/layer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine {
class BitmapLabel;
class ColourLayer;
class ImageMenuItem;
class Menu;
class SpriteMenuItem;
class Sprite;
class ToggleMenuItem;
class TtfLabel;
}  // namespace engine

class AirplaneInfoBean;

// The main menu: the balances at the top, a paged showcase of the planes with two arrows, the
// shown plane's name, attribute bars and unlock price, a demo of its weapons, the bar of four
// buttons (upgrade or unlock, settings, endless, missions) with the pages they open, the exit
// confirmation of the back key and the recommendation wall's button.
//
// The shown plane is curSelectAircraftIndex, 1-based; the plane list is indexed with it minus
// 1. It is written back as the player's current plane only when a button leaves the menu.
// The plane number always lies in 1 ... planeCount() (1 when there is none); a save file
// without planes shows no showcase and its plane buttons do nothing.
class MainView : public engine::Layer, public engine::ScrollViewDelegate {
public:
    // ----- creation, the top bar and the touches (main_view.cpp) -----
    static MainView* create();
    bool init() override;
    // Entered once the screen before it has gone: drops the pictures nothing shows any more.
    void onEnter() override;

    // The main menu most recently initialised (never cleared), and the shown plane.
    static MainView* mMainView;
    static int curSelectAircraftIndex;

    // The planes the menu can show: the plane list's size, at most the six the tables know.
    static int planeCount();

    // ----- touch, back key, scroll view (main_view.cpp; onBackKey in main_view_exit.cpp) -----
    // Every touch is claimed, before any menu and without swallowing it, unless the settings
    // or help page covers the menu; every ending touch, also one on a button, snaps the
    // showcase.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onBackKey() override;
    void onScrolled(engine::ScrollView* view) override;
    void onZoomed(engine::ScrollView* view) override;

    // ----- showcase, arrows, displays (main_view_showcase.cpp; updateTop in main_view.cpp)
    void selectAircraft(engine::Node* sender);
    void updateTop();
    void updateUpAndBuyBtn(int planeNumber);
    void updatePlaneAtt();
    void updatePlaneNameAndChargNum();
    void updateLeftRightArrow();
    void adjustPosition();
    void adjustScrollView(const engine::Touch& touch);
    void upDatePosition(float dt);
    int updateLockItem(int value) { return value; }

    // The unlock step for the shown plane (main_view_unlock.cpp): debits its gold price, unlocks
    // it and shows it unlocked (the button, the price, the gold counter). A plane already
    // unlocked costs nothing. False when it ended early (too little gold, the debit refused, or
    // the unlock refused, which gives the gold back); the callers then stop.
    bool unlockShownPlane();

    // ----- the unlock pop-up, which no control opens (main_view_unlock.cpp) -----
    // Builds it hidden: the price line of the shown plane, a back button (tag 0) and a confirm
    // button (tag 1), both handled by buyPOPClick.
    void addBuyPOP();
    // The price line ("gold:200") for the shown plane.
    void updateBuyInfo();
    // Confirm: the price in the plane's own currency, then the unlock (the price goes back when
    // the save file refuses it), then the top bar and the upgrade-or-unlock button. Back: nothing.
    void buyPOPClick(engine::Node* sender);
    // Takes `amount` of gold (kind 2) or dollars (kind 3) and shows the new balance: 0 when paid,
    // 1 when the balance is short, the save file refused or the kind is neither.
    int selectUserInfoAndReduceByTagNum(int kind, int amount);

    // ----- exit confirmation and recommendation wall (main_view_exit.cpp) -----
    void toEnterCallback(engine::Node* sender);
    void toCancelCallback(engine::Node* sender);
    void recommendBtnHandle(engine::Node* sender);
    void showRecommend();

    // ----- the bottom bar and its pages (main_view_pages.cpp; the four buttons that leave the
    // menu, upAndBuyClick, endlessModeClick, taskModeClick and challengeMenuClick, in
    // main_view_roads.cpp) -----
    void upAndBuyClick(engine::Node* sender);
    void setClick(engine::Node* sender);
    void endlessModeClick(engine::Node* sender);
    void taskModeClick(engine::Node* sender);
    void challengeMenuClick(engine::Node* sender);
    void helpClick(engine::Node* sender);
    void clickEvent(engine::Node* sender);
    void toMusicOnAndOff(engine::Node* sender);
    void toFXOnAndOff(engine::Node* sender);
    void toTouchOnAndOff(engine::Node* sender);
    void toGravityOnAndOff(engine::Node* sender);
    void toRunOnAndOff(engine::Node* sender);
    void toDoubleOnAndOff(engine::Node* sender);
    void toSliderCallback(engine::Node* sender, engine::SliderEvent event);
    void toTouchBackCall(engine::Node* sender);

    // ----- weapon demo (main_view_demo.cpp; updatelevel in main_view.cpp) -----
    void startShoot(float dt);
    void shoot(float dt);
    void fireSubBullet(float dt);
    void checkOutOfScreen(float dt);
    void stopShoot();
    void updatelevel(float dt);

    // What the demo shows: its power level (0 to 8) and the bullets it still tracks.
    int getDemoLevel() const { return demoLevel; }
    const engine::ObjectArray<engine::Node>* getDemoBullets() const { return demoBullets.get(); }

protected:
    MainView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoReleased(Args&&... args);

private:
    // The player's record and the plane list read again from the save file; the shown plane.
    void loadPlayerRecords();
    // Construction steps, in the order the initialisation calls them: addTop in main_view.cpp,
    // the showcase's in main_view_showcase.cpp, the pages' in main_view_pages.cpp, the exit
    // dialog's and the recommendation button's in main_view_exit.cpp.
    void addTop();
    void addCenter();
    void addSelectAircraftBtn();
    void addBottom();
    void addExitDialog();
    void addSetPage();
    void addHelpPage();
    void addUpgradePage() {}
    void addChallengeTip();
    void addPlaneNameAndChargNum();
    void addPlaneAtt();
    void addMoreBtn();

    // The shown plane (main_view_showcase.cpp), leaving the menu (main_view_roads.cpp), the
    // pages (main_view_pages.cpp) and the unlock in the save file (main_view_unlock.cpp).
    // The shown plane's record, or null when the list has no such entry.
    static AirplaneInfoBean* shownPlane();
    static bool isShownPlaneUnlocked();
    // Writes the shown plane back as the current plane and selects it in the game state (for
    // the endless level too when `endless`). False, and nothing selected, when the save store
    // refused it: the road out of the menu then stops.
    bool storeChosenPlane(bool endless);
    void startEndlessLevel();
    // Shows plane curSelectAircraftIndex: displays, arrows, demo level and the snap.
    void showSelectedPlane();
    engine::ColourLayer* addPage(unsigned char opacity);
    // The save file unlocks `plane` and its record is read again; false when either refused.
    static bool unlockInSaveFile(AirplaneInfoBean* plane);

    float demoClock = 0.0f;
    int demoLevel = 0;
    int speedValue = 0, armorValue = 0, attackValue = 0, bonusValue = 0;
    engine::RefPtr<engine::ObjectArray<engine::Node>> demoBullets;
    engine::ScrollView* scrollView = nullptr;
    engine::Layer* planeContainer = nullptr;
    engine::Menu* leftArrowMenu = nullptr;
    engine::Menu* rightArrowMenu = nullptr;
    engine::Sprite* infoBar = nullptr;
    engine::SpriteMenuItem* upgradeItem = nullptr;
    engine::ToggleMenuItem* musicToggle = nullptr;
    engine::ToggleMenuItem* fxToggle = nullptr;
    engine::ToggleMenuItem* touchToggle = nullptr;
    engine::ToggleMenuItem* gravityToggle = nullptr;
    engine::ToggleMenuItem* runToggle = nullptr;
    engine::ToggleMenuItem* doubleToggle = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* fxSlider = nullptr;
    engine::ColourLayer* setPage = nullptr;
    engine::ColourLayer* helpPage = nullptr;
    engine::ColourLayer* buyPage = nullptr;
    engine::ColourLayer* challengeTip = nullptr;
    engine::BitmapLabel* goldLabel = nullptr;
    engine::BitmapLabel* dollarLabel = nullptr;
    engine::TtfLabel* buyInfoLabel = nullptr;
    engine::ImageMenuItem* exitDialog = nullptr;
    engine::SpriteMenuItem* yesItem = nullptr;
    engine::SpriteMenuItem* noItem = nullptr;
    engine::Sprite* speedBar = nullptr;
    engine::Sprite* armorBar = nullptr;
    engine::Sprite* attackBar = nullptr;
    engine::Sprite* bonusBar = nullptr;
    engine::Sprite* planeName = nullptr;
    engine::Sprite* chargeTypeIcon = nullptr;
    engine::BitmapLabel* chargeNumLabel = nullptr;
};
