// Draws each older screen, saves the picture for people to look at, and checks that every
// button the player can tap is drawn where its tap lands.
#include <gtest/gtest.h>

#include "legacy/legacy_fixture.h"
#include "legacy/level_layer.h"
#include "legacy/main_ui_layer.h"
#include "legacy/mission_layer.h"
#include "legacy/mission_scene.h"
#include "legacy/select_layer.h"
#include "legacy/select_scene.h"

namespace {

class OlderScreenPictures : public LegacyTest {};

TEST_F(OlderScreenPictures, PlaneChoiceLevelListAndMissionSetUp) {
    // Index 2 opens levels 1 to 3, so the level list's picture holds open and locked buttons side
    // by side.
    data()->setLevelID(2);
    advanceFrames(30);
    saveAndCheckButtons(open<CSelectLayer>(CSelectScene::scene()), "legacy_plane_choice");
    saveAndCheckButtons(hold<CLevelLayer>(), "legacy_level_list");

    CMissionLayer* mission = open<CMissionLayer>(CMissionScene::scene());
    saveAndCheckButtons(mission, "legacy_mission");
    // The set-up is a page of the same layer, so the pointer stays good for the second picture.
    tapItem(buttonsShowing(mission, "CN_AdjustFighter.png").front());
    saveAndCheckButtons(mission, "legacy_fighter_set_up");
}

TEST_F(OlderScreenPictures, MainMenuPagesAndExitConfirmation) {
    CMainUILayer* menu = hold<CMainUILayer>();
    saveAndCheckButtons(menu, "legacy_main_title");
    for (const char* page :
         {"legacy_main_high_scores", "legacy_main_options", "legacy_main_help"}) {
        // Back leaves the carousel where it was, so a single turn a round is enough: from New Game
        // at 0 the rounds reach entries 1, 2 and 3, in the order of the picture names.
        tapItem(buttonsShowing(menu, "RightArrow.png").front());
        tapItem(menu->carouselItems()[menu->carouselIndex()]);
        saveAndCheckButtons(menu, page);
        pressBack();
    }
    // The fourth turn goes from 3 to 4, the exit entry, whose tap opens the confirmation.
    tapItem(buttonsShowing(menu, "RightArrow.png").front());
    tapItem(menu->carouselItems()[menu->carouselIndex()]);
    saveAndCheckButtons(menu, "legacy_main_exit");
}

}  // namespace
