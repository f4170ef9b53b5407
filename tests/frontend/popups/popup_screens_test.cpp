// Draws each pop-up over a battle background, saves the picture for people to look at, and
// checks that every button the player can tap is drawn where its tap lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/combat_tags.h"
#include "frontend/game_statistics_layer.h"
#include "frontend/popups/popup_fixture.h"
#include "frontend/prestart_layer.h"
#include "frontend/reborn_layer.h"

namespace {

class PopupScreens : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::Sprite* ground = engine::Sprite::createWithFile("gameLayerBg.jpg");
        ground->setPosition(240, 400);
        battle_->addChild(ground, -1);
    }
};

TEST_F(PopupScreens, PrestartInAMissionAndInTheEndlessLevel) {
    data()->selecteLevel(3);
    record()->updatedollarValue(5000);
    PrestartLayer* mission = show(PrestartLayer::create(), 2000);
    tapItem(mission, 0);  // one boost chosen, so its check mark shows
    saveAndCheckButtons(mission, "prestart_mission");
    battle_->removeChild(mission);

    data()->selecteLevel(16);
    saveAndCheckButtons(show(PrestartLayer::create(), 2000), "prestart_endless");
}

TEST_F(PopupScreens, ReviveOffer) {
    saveAndCheckButtons(show(RebornLayer::create(), 2000, combat_tag::kRebornLayer), "revive");
}

TEST_F(PopupScreens, ResultsOfAWinALossAndTheLastMission) {
    data()->selecteLevel(4);
    for (int i = 0; i < 10; ++i) {
        data()->addAirScore(ENEMY_PLANE_1);
    }
    for (int i = 0; i < 7; ++i) {
        data()->addDesAirScore(ENEMY_PLANE_1);
    }
    data()->addScore(12340);
    engine::Node* win = show(GameStatisticsLayer::create(true), 1000, combat_tag::kResultLayer);
    advanceFrames(150);  // nothing moves while paused: the stars wait at their size
    saveAndCheckButtons(win, "result_win");
    battle_->removeChild(win);

    data()->selecteLevel(4);
    saveAndCheckButtons(show(GameStatisticsLayer::create(false), 1000, combat_tag::kResultLayer),
                        "result_loss");
    battle_->removeChildByTag(combat_tag::kResultLayer);

    data()->selecteLevel(15);
    saveAndCheckButtons(show(GameStatisticsLayer::create(true), 1000, combat_tag::kResultLayer),
                        "result_last_mission");
}

}  // namespace
