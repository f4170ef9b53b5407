#pragma once

#include <functional>
#include <string>

#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"
#include "frontend/main_ui_scene.h"
#include "frontend/main_view.h"
#include "store/db_util.h"
#include "support/game_fixture.h"

// The main menu over a first-run save file that each test may change before the menu is built.
class MainMenuTest : public GameFixture {
protected:
    // Builds the save file, lets `prepare` change it, then opens the main menu.
    void openWith(const std::function<void()>& prepare = {}) {
        if (prepare) {
            prepare();
        }
        loadLikeStartScreen();
        runScene(CMainUIScene::scene());
        ASSERT_NE(view(), nullptr);
    }
    void openOnPlane(int plane) {
        openWith([plane] { DBUtil::updataDBcurrentPlan(std::to_string(plane)); });
    }
    // The plane shown with this much gold.
    void openOnPlaneWithGold(int plane, int gold) {
        openWith([plane, gold] {
            DBUtil::updataDBcurrentPlan(std::to_string(plane));
            DBUtil::updataDBgoldValue(gold);
        });
    }
    // Plane 2, locked on a first run (its price is 200 gold), shown with this much gold.
    void openOnPlaneTwoWithGold(int gold) { openOnPlaneWithGold(2, gold); }

    MainView* view() const { return findByType<MainView>(); }
    int shownPlane() const { return MainView::curSelectAircraftIndex; }
    bool leftArrowShown() const { return view()->childByTag(96)->isVisible(); }
    bool rightArrowShown() const { return view()->childByTag(97)->isVisible(); }
    engine::ScrollView* showcase() const {
        return static_cast<engine::ScrollView*>(view()->childByTag(48));
    }
    float showcaseOffset() const { return showcase()->contentOffset().x; }
    engine::MenuItem* arrow(int tag) const {
        return static_cast<engine::Menu*>(view()->childByTag(tag))->items().front();
    }
    // The upgrade-or-unlock button, whichever look it has.
    engine::MenuItem* upgradeButton() const {
        engine::MenuItem* item = findButton("upgrade_Normal.png");
        return item ? item : findButton("purchase_Normal.png");
    }
};
