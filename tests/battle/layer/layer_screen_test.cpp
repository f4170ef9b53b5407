// What a player sees of a running battle: a headless frame in which the background, the
// clouds, the HUD and the plane show. The pictures are saved for people to look at.

#include <filesystem>

#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu_item.h"
#include "support/battle_fixture.h"

namespace {

// Proves that something is visible by comparing two pictures: the frame as drawn, and the same
// moment drawn again with the node hidden. showsIn() gets the second picture from withHidden() and
// passes both to differs(), which looks only inside a given box. The comparison holds only while
// the battle has not moved since the first picture, so a test takes its frame and makes its checks
// without running the battle in between.
class LayerScreen : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        drawFrames();
    }
    static engine::Rgba at(const engine::FrameImage& image, int x, int y) {
        // Design points count y upwards and image rows downwards: y 720 reads row 80.
        return image.at(x, 800 - y);
    }
    // True when some pixel of the box (design points) differs between the two pictures.
    static bool differs(const engine::FrameImage& a, const engine::FrameImage& b,
                        engine::Rect box) {
        // The lower edges are included and the upper ones left out, after truncation to whole
        // pixels. One unequal pixel is enough, and an empty box gives false.
        for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
            for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
                if (!(at(a, x, y) == at(b, x, y))) {
                    return true;
                }
            }
        }
        return false;
    }
    // The frame drawn again with the nodes hidden, the battle standing still meanwhile.
    engine::FrameImage withHidden(const std::vector<engine::Node*>& nodes) {
        // Without the pause, moving clouds or scenery would change the picture too, and the
        // difference would no longer point to the hidden nodes.
        director().pause();
        for (engine::Node* node : nodes) {
            node->setVisible(false);
        }
        advanceFrames();
        // A copy, taken before the nodes are shown again.
        engine::FrameImage hidden = lastFrame();
        for (engine::Node* node : nodes) {
            // Every node ends up visible, whatever it was before, so pass only nodes that are
            // showing.
            node->setVisible(true);
        }
        // The director runs afterwards even if it was paused on entry, as it is under a pop-up.
        director().resume();
        return hidden;
    }
    // Whether hiding the node changes the picture within the box: the node shows there.
    bool showsIn(engine::Node* node, const engine::FrameImage& shown, engine::Rect box) {
        return differs(shown, withHidden({node}), box);
    }
    static void save(const engine::FrameImage& image, const char* name) {
        std::filesystem::create_directories(VORLENK_SCREENSHOT_DIR);
        // A failed save is reported but does not stop the test.
        EXPECT_TRUE(image.savePng(std::string(VORLENK_SCREENSHOT_DIR) + "/" + name));
    }
};

}  // namespace

TEST_F(LayerScreen, BattleUnderThePrestartPopUp) {
    openBattle(3);
    advanceFrames();
    const engine::FrameImage image = lastFrame();
    // The picture only has to exist here; its content is left to the eye.
    ASSERT_FALSE(image.empty());
    save(image, "battle_prestart.png");
}

TEST_F(LayerScreen, FlyingBattleShowsSceneryHudAndPlane) {
    CGameLayer* layer = startBattle(1);
    ASSERT_NE(layer, nullptr);
    touchDown({240, 250});
    // Time for the plane to settle 75 points above the finger: 250 + 75 = 325.
    advanceSeconds(2);
    const engine::FrameImage image = lastFrame();
    ASSERT_EQ(image.width, 480);
    // at() flips y with a fixed height of 800, so the size is checked before any pixel is
    // compared.
    ASSERT_EQ(image.height, 800);
    save(image, "battle_level1.png");

    const engine::Point plane = player()->position();
    EXPECT_NEAR(plane.x, 240, 1);
    EXPECT_NEAR(plane.y, 325, 1);
    EXPECT_TRUE(showsIn(player(), image, {plane.x - 20, plane.y - 20, 40, 40}));
    const CGameLayer::Hud& hud = layer->hud();
    // Hiding the label's grandparent hides everything beneath it, and the box is the top 80
    // points.
    EXPECT_TRUE(showsIn(hud.scoreLabel->parent()->parent(), image, {0, 720, 480, 80}));
    EXPECT_TRUE(showsIn(hud.bottleButton, image, {408, 0, 72, 800}));
    // The pieces are hidden together, and the box leaves out the top and bottom 100 points.
    std::vector<engine::Node*> pieces(layer->getMapPieces().begin(), layer->getMapPieces().end());
    EXPECT_TRUE(differs(image, withHidden(pieces), {0, 100, 480, 600}));
    bool cloudShows = false;
    for (const CLOUD_DATA& cloud : layer->getLowClouds()) {
        const engine::Point c = cloud.sprite->position();
        // Keeps the 20 by 20 box well inside the screen. One showing cloud is enough, and once it
        // is found the || skips further redraws.
        if (c.x > 40 && c.x < 440 && c.y > 100 && c.y < 700) {
            cloudShows = cloudShows || showsIn(cloud.sprite, image, {c.x - 10, c.y - 10, 20, 20});
        }
    }
    EXPECT_TRUE(cloudShows);
}

TEST_F(LayerScreen, PauseAndExchangePopUpsShowTheirButtons) {
    CGameLayer* layer = startBattle(1);
    ASSERT_TRUE(tapMenuItem(layer->hud().pauseButton));
    const engine::FrameImage paused = lastFrame();
    save(paused, "battle_paused.png");
    for (engine::MenuItem* item : {layer->hud().backMainItem, layer->hud().continueItem}) {
        // A point in the item's own coordinates, turned into screen coordinates; the box reaches
        // 40 points to each side of it and 10 up and down.
        const engine::Point centre = item->convertToWorldSpace({85, 26});
        EXPECT_TRUE(showsIn(item, paused, {centre.x - 40, centre.y - 10, 80, 20}));
    }
    // The bottle button is disabled while the pause pop-up is open, so this has to be closed
    // first.
    ASSERT_TRUE(tapMenuItem(layer->hud().continueItem));

    while (layer->getBottleCount() > 0) {
        ASSERT_TRUE(tapMenuItem(layer->hud().bottleButton));
    }
    // With no bottle left, the same button opens the exchange instead of healing.
    ASSERT_TRUE(tapMenuItem(layer->hud().bottleButton));
    ASSERT_TRUE(CGameLayer::buyHpLayer->isVisible());
    const engine::FrameImage exchange = lastFrame();
    save(exchange, "battle_buy_bottles.png");
    EXPECT_TRUE(showsIn(CGameLayer::buyHpLayer, exchange, {140, 300, 200, 200}));
}
