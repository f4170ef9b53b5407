// Draws each pop-up over a battle background, saves the picture for people to look at, and
// checks that every button the player can tap is drawn where its tap lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/combat_tags.h"
#include "engine/render/screen.h"
#include "engine/sprites/scene_renderer.h"
#include "frontend/game_statistics_layer.h"
#include "frontend/popups/popup_fixture.h"
#include "frontend/prestart_layer.h"
#include "frontend/reborn_layer.h"

namespace {

class PopupScreens : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        screen_ = engine::Screen::open({.headless = true});
        ASSERT_NE(screen_, nullptr);
        engine::Sprite* ground = engine::Sprite::createWithFile("gameLayerBg.jpg");
        ground->setPosition(240, 400);
        battle_->addChild(ground, -1);
    }

    engine::FrameImage draw() {
        engine::SceneRenderer renderer(*screen_);
        renderer.beginFrame();
        renderer.drawScene(*director().runningScene());
        renderer.endFrame();
        return screen_->capture();
    }

    // Saves the frame with the pop-up, and checks each tappable button against the frame
    // without it.
    void checkAndSave(engine::Node* popup, const std::string& name) {
        const engine::FrameImage shown = draw();
        ASSERT_TRUE(shown.savePng(std::string(VORLENK_SCREENSHOT_DIR) + "/" + name + ".png"));
        popup->setVisible(false);
        const engine::FrameImage hidden = draw();
        popup->setVisible(true);

        for (engine::MenuItem* item : findAll<engine::MenuItem>(popup, [](engine::MenuItem* i) {
                 return i->isVisibleInTree() && i->isEnabled();
             })) {
            const engine::Size size = item->contentSize();
            const engine::Point centre =
                item->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2});
            ASSERT_GE(centre.x, 0);
            ASSERT_LT(centre.x, 480);
            ASSERT_GE(centre.y, 0);
            ASSERT_LT(centre.y, 800);
            const int x = static_cast<int>(centre.x), y = static_cast<int>(800 - centre.y);
            EXPECT_NE(shown.at(x, y).r + shown.at(x, y).g * 256 + shown.at(x, y).b * 65536,
                      hidden.at(x, y).r + hidden.at(x, y).g * 256 + hidden.at(x, y).b * 65536)
                << name << ": button " << item->tag() << " is not drawn at its tap point";
        }
    }

    std::unique_ptr<engine::Screen> screen_;
};

TEST_F(PopupScreens, PrestartInAMissionAndInTheEndlessLevel) {
    data()->selecteLevel(3);
    user()->updatedollarValue(5000);
    PrestartLayer* mission = show(PrestartLayer::create(), 2000);
    tap(mission, 0);  // one boost chosen, so its check mark shows
    checkAndSave(mission, "prestart_mission");
    battle_->removeChild(mission);

    data()->selecteLevel(16);
    checkAndSave(show(PrestartLayer::create(), 2000), "prestart_endless");
}

TEST_F(PopupScreens, ReviveOffer) {
    checkAndSave(show(RebornLayer::create(), 2000, combat_tag::kRebornLayer), "revive");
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
    step(150);  // nothing moves while paused: the stars wait at their size
    checkAndSave(win, "result_win");
    battle_->removeChild(win);

    data()->selecteLevel(4);
    checkAndSave(show(GameStatisticsLayer::create(false), 1000, combat_tag::kResultLayer),
                 "result_loss");
    battle_->removeChildByTag(combat_tag::kResultLayer);

    data()->selecteLevel(15);
    checkAndSave(show(GameStatisticsLayer::create(true), 1000, combat_tag::kResultLayer),
                 "result_last_mission");
}

}  // namespace
