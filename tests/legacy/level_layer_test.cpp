/*
 * Checks which levels the older list opens, what a tap on an open or locked one does, and where
 * its two ways back lead.
 */
#include "legacy/level_layer.h"

#include <gtest/gtest.h>

#include "legacy/legacy_fixture.h"
#include "legacy/mission_layer.h"
#include "legacy/select_layer.h"

namespace {

class OlderLevelList : public LegacyTest {};

TEST_F(OlderLevelList, OnlyTheFirstLevelIsOpenAtFirstAndALockedTapOnlyClicks) {
    CLevelLayer* layer = hold<CLevelLayer>();
    ASSERT_EQ(layer->locks().size(), 15u);
    EXPECT_EQ(visibleCount(layer->locks()), 14);
    EXPECT_FALSE(layer->locks()[0]->isVisible());

    // The first locked level, one in the middle and the last.
    for (int index : {1, 7, 14}) {
        tapItem(layer->levelButtons()[index]);
    }
    // A scene change needs frames to take effect, so a wrongly opened screen would show by now.
    advanceFrames();
    EXPECT_EQ(clicks(), 3);
    EXPECT_EQ(runningLayer(), layer);
    EXPECT_EQ(data()->getCurLevelData().levelId, 1);
}

TEST_F(OlderLevelList, TheHighestOpenLevelOpensTheMissionSetUpWithThatLevelCurrent) {
    data()->setLevelID(4);  // levels 1 to 5 are open
    // Puts a low level in place first, so that the 5 read below must come from the tap.
    data()->selecteLevel(1);
    CLevelLayer* layer = hold<CLevelLayer>();
    EXPECT_EQ(visibleCount(layer->locks()), 10);

    // Buttons count from 0 and level ids from 1: button 4 is level 5, the last open one, with 15 -
    // 5 = 10 locks left.
    tapItem(layer->levelButtons()[4]);
    advanceFrames();
    EXPECT_TRUE(showing<CMissionLayer>());
    EXPECT_EQ(data()->getCurLevelData().levelId, 5);
    EXPECT_EQ(buttonsShowing(runningLayer(), "CN_Mission05.png").size(), 1u);
}

TEST_F(OlderLevelList, TheBackKeyAndTheBackButtonBothGoBackToThePlaneChoice) {
    for (bool byKey : {true, false}) {
        CLevelLayer* layer = hold<CLevelLayer>();
        // Clicks add up over both rounds, so each round compares with its own start.
        const int before = clicks();
        if (byKey) {
            pressBack();
        } else {
            tapItem(buttonsShowing(layer, "CN_Back.png").front());
        }
        advanceFrames();
        EXPECT_TRUE(showing<CSelectLayer>()) << (byKey ? "key" : "button");
        EXPECT_EQ(clicks(), before + 1);
    }
}

}  // namespace
