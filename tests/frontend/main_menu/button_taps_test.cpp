// A tap that a button of the main menu takes still ends a touch for the menu itself: the showcase
// snaps back to the shown page and the weapon demo starts again at level 0.
#include "frontend/main_menu/main_menu_fixture.h"

namespace {

constexpr float kW = 480;

using ButtonTapsTest = MainMenuTest;

TEST_F(ButtonTapsTest, ATapOnAButtonReSnapsTheShowcaseAndRestartsTheDemo) {
    const char* buttons[] = {
        "set_Normal.png",          // opens the settings page
        "endlessMode_Normal.png",  // levels 5: opens the challenge tip
        "purchase_Normal.png",     // plane 3 costs 250 gold, there are 40: nothing
    };
    for (const char* button : buttons) {
        SCOPED_TRACE(button);
        openOnPlane(3);
        advanceSeconds(3.5f);
        ASSERT_EQ(view()->getDemoLevel(), 3);
        // Half a page off, as a drag the scroll view kept would leave it.
        showcase()->setContentOffset({-2 * kW - 150, 0}, false);

        tapItem(findButton(button));
        EXPECT_EQ(view()->getDemoLevel(), 0);
        EXPECT_EQ(shownPlane(), 3);
        advanceSeconds(1.0f);
        EXPECT_EQ(showcaseOffset(), -2 * kW) << "back on page 3";
        EXPECT_NE(view(), nullptr) << "the menu stays";
    }
}

TEST_F(ButtonTapsTest, TheChallengeTipsCloseButtonEndsATouchToo) {
    openOnPlane(1);
    tapItem(findButton("endlessMode_Normal.png"));
    advanceSeconds(2.5f);
    ASSERT_EQ(view()->getDemoLevel(), 2);
    showcase()->setContentOffset({-100, 0}, false);
    ASSERT_TRUE(tapMenuItem([](const engine::MenuItem& item) { return item.tag() == 3; }))
        << "the tip's close button";
    EXPECT_EQ(view()->getDemoLevel(), 0);
    advanceSeconds(1.0f);
    EXPECT_EQ(showcaseOffset(), 0);
}

}  // namespace
