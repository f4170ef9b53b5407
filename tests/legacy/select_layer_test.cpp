/*
 * Checks the older plane choice: its locks, the level selection a plane opens, the ways back to
 * the main menu and the planes' animation.
 */
#include "legacy/select_layer.h"

#include <gtest/gtest.h>

#include "frontend/level_select.h"
#include "frontend/main_view.h"
#include "legacy/legacy_fixture.h"
#include "legacy/select_scene.h"

namespace {

class OlderPlaneChoice : public LegacyTest {};

TEST_F(OlderPlaneChoice, ALockedPlaneIsStillChosenAndOpensTheLevelSelection) {
    CSelectLayer* layer = open<CSelectLayer>(CSelectScene::scene());
    ASSERT_EQ(layer->locks().size(), 6u);
    EXPECT_FALSE(layer->locks()[0]->isVisible());
    EXPECT_EQ(visibleCount(layer->locks()), 5);

    // Plane 3 still shows its lock, yet the tap selects it and moves on, so the locks here are
    // only a picture.
    tapItem(layer->planeButtons()[3]);
    EXPECT_EQ(data()->getSelectedPlayerIndex(), 3u);
    EXPECT_EQ(clicks(), 1);
    advanceFrames();
    EXPECT_TRUE(showing<LevelSelect>());
}

TEST_F(OlderPlaneChoice, TheBackKeyAndTheBackButtonBothOpenTheMainMenu) {
    for (bool byKey : {true, false}) {
        CSelectLayer* layer = open<CSelectLayer>(CSelectScene::scene());
        // Read anew each round, since the first round's click still counts in the second.
        const int before = clicks();
        if (byKey) {
            pressBack();
        } else {
            tapItem(buttonsShowing(layer, "back_Normal.png").front());
        }
        advanceFrames();
        EXPECT_TRUE(showing<MainView>()) << (byKey ? "key" : "button");
        EXPECT_EQ(clicks(), before + 1);
    }
}

TEST_F(OlderPlaneChoice, EachPlaneFliesForwardsThenBackwards) {
    CSelectLayer* layer = open<CSelectLayer>(CSelectScene::scene());
    engine::MenuItem* second = layer->planeButtons()[1];
    // A button may hold several sprites and the frame name changes while the plane flies, so the
    // size picks the right one.
    auto* plane = find<engine::Sprite>(second, [](engine::Sprite* sprite) {
        return sprite->contentSize() == engine::Size{311, 221};
    });
    ASSERT_NE(plane, nullptr);
    advanceFrames(12);  // 0.2 s: the second of nine frames, 0.15 s each
    EXPECT_EQ(plane->displayedFrameName(), "PC_Plane02_0002.png");
    // The way forwards takes 9 x 0.15 = 1.35 s. The way back starts with the ninth frame again,
    // until 1.5 s, so the eighth shows at 1.55 s.
    advanceFrames(81);  // 1.55 s: 0.2 s into the way back
    EXPECT_EQ(plane->displayedFrameName(), "PC_Plane02_0008.png");
}

}  // namespace
