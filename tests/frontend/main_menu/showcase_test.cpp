// The main menu's construction order and its plane showcase: opening on the stored plane, the
// arrows, the swipe rule and the snap.
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "frontend/main_menu/main_menu_fixture.h"
#include "state/global_data.h"
#include "store/every_day_statistic_bean.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

namespace {

// Opens the menu on different stored planes and plane lists, moves the showcase by arrow or drag,
// and compares the shown plane, the arrows and the offset. A page is kW points wide, so plane p
// rests at (1 - p) * kW: plane 3 at -960. The shown plane changes as soon as the touch ends, but
// the offset is read only after a second, when the snap has finished. Other tests pin down the
// order in which menu, game state and battle are built, and the demo level's timer.
constexpr float kW = 480;

class ShowcaseTest : public MainMenuTest {};

TEST_F(ShowcaseTest, GameStateIsFirstBuiltFromTheRecordsTheMenuLoaded) {
    openWith([] {
        DBUtil::updataDBcurrentPlan("3");
        DBUtil::UpdateAirplaneInfospeed("3", 12);
        DBUtil::UpdateAirplaneInfodefense("3", 9);
    });
    // The first getSingleton of the run came after the menu read plane 3 as the current plane.
    EXPECT_EQ(CGlobalData::getSingleton()->getPlayerSpeed(), 12);
    // The defence level written in the setup is what the game state reports as armour.
    EXPECT_EQ(CGlobalData::getSingleton()->getPlayerArmor(), 9);
    EXPECT_EQ(CGlobalData::shareAllPlaneInfo()->size(), 6u);

    EveryDayStatisticBean today;
    // The row for today has to exist by now, because opening the menu is what records the page
    // reached.
    ASSERT_EQ(DBUtil::getEveryDayStatisticByGameDate(DBUtil::getCurrentSystemTimeString(), &today),
              0);
    EXPECT_EQ(today.getdeepestPageNum(), 1);
    EXPECT_EQ(audio()->count(engine::AudioOp::PlayMusic, "sounds/MainUI.ogg"), 1);
}

TEST_F(ShowcaseTest, NewMenuForgetsTheBattleItReplaces) {
    openWith();
    CGlobalData::getSingleton()->setLevelID(0);
    runScene(CGameScene::scene());
    // Shows that the battle really set the pointer; otherwise the null check below would prove
    // nothing.
    ASSERT_NE(g_GameLayer, nullptr);
    // The scene is only built here and not yet run, so the pointer must be cleared during
    // construction.
    engine::Scene* menu = CMainUIScene::scene();
    EXPECT_EQ(g_GameLayer, nullptr) << "while the battle still runs, its layer is no target";
    runScene(menu);
    director().resume();  // the battle left the director paused under its pre-start pop-up
    // Leaves the weapon demo time to fire, which shows that the new menu works after a battle.
    advanceSeconds(2.0f);
    EXPECT_GT(view()->getDemoBullets()->count(), 0u);
}

class OpeningPlaneTest : public MainMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(OpeningPlaneTest, OpensOnTheStoredPlaneWithItsArrows) {
    const int p = GetParam();
    openOnPlane(p);
    EXPECT_EQ(shownPlane(), p);
    EXPECT_EQ(showcaseOffset(), (1 - p) * kW);
    // At either end of the list the arrow pointing outwards is hidden.
    EXPECT_EQ(leftArrowShown(), p > 1);
    EXPECT_EQ(rightArrowShown(), p < 6);
    EXPECT_NE(findFrame("plane_" + std::to_string(p) + ".png"), nullptr);
}

// The end of the range is excluded, so the planes are 1 to 6.
INSTANTIATE_TEST_SUITE_P(EveryPlane, OpeningPlaneTest, ::testing::Range(1, 7));

TEST_F(ShowcaseTest, StoredPlaneOutsideTheListIsClampedIntoIt) {
    const struct {
        const char* stored;
        // Numbers past the end land on plane 6. Zero, negative numbers and text that is no number
        // land on plane 1.
        int shown;
    } cases[] = {{"9", 6}, {"0", 1}, {"", 1}, {"-4", 1}, {"x", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CGlobalData::shareUserInfo();  // only the menu's reload may change it below
        DBUtil::updataDBcurrentPlan(c.stored);
        // The reload has to follow the database write and precede the new scene, or the menu would
        // open on the plane of the previous round.
        loadLikeStartScreen();
        runScene(CMainUIScene::scene());
        EXPECT_EQ(shownPlane(), c.shown);
        EXPECT_EQ(showcaseOffset(), (1 - c.shown) * kW);
    }
}

TEST_F(ShowcaseTest, ShorterPlaneListBoundsThePages) {
    openWith([] {
        // Three planes remain, so the stored plane 5 lies outside the list and is clamped to 3.
        DBUtil::execSql("delete from airplaneInfo where orderID >= 3");
        DBUtil::updataDBcurrentPlan("5");
    });
    EXPECT_EQ(MainView::planeCount(), 3);
    EXPECT_EQ(shownPlane(), 3);
    EXPECT_FALSE(rightArrowShown());
    // 300 points are far more than a swipe needs, so only the end of the list can stop the page
    // from moving.
    drag({400, 400}, {100, 400});
    EXPECT_EQ(shownPlane(), 3);
}

TEST_F(ShowcaseTest, EmptyPlaneListShowsNoShowcaseAndInertButtons) {
    openWith([] { DBUtil::execSql("delete from airplaneInfo"); });
    EXPECT_EQ(MainView::planeCount(), 0);
    // The shown plane never falls below 1, even when the list has no planes to show.
    EXPECT_EQ(shownPlane(), 1);
    EXPECT_FALSE(leftArrowShown());
    EXPECT_FALSE(rightArrowShown());
    EXPECT_FALSE(findFrame("plane_1.png")->isVisible());
    EXPECT_FALSE(findFrame("mainView_speed.png")->isVisible());
    advanceSeconds(8.0f);
    EXPECT_EQ(view()->getDemoBullets()->count(), 0u) << "no plane, no weapon demo";
    drag({400, 400}, {100, 400});
    EXPECT_EQ(shownPlane(), 1);

    // Each of these buttons would normally act on the shown plane; with none in the list they must
    // neither leave the menu nor take any gold.
    tapItem(findButton("taskMode_Normal.png"));
    tapItem(findButton("endlessMode_Normal.png"));
    tapItem(upgradeButton());
    advanceFrames(2);
    EXPECT_NE(view(), nullptr) << "the menu stays";
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 40);
}

TEST_F(ShowcaseTest, SwipeMovesAPageOnlyBeyondAFifthOfTheWidth) {
    const struct {
        int start;
        // Horizontal drag in points, where a negative value brings the next plane. A fifth of 480
        // is 96, and exactly 96 does not count: from plane 3, -96 stays and -97 goes to 4.
        float dx;
        int shown;
    } cases[] = {
        {3, -96, 3},  {3, -97, 4}, {3, 96, 3}, {3, 97, 2},  // the 96-point rule
        {6, -200, 6}, {1, 200, 1},                          // the ends clamp
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " by " << c.dx);
        openOnPlane(c.start);
        drag({240, 400}, {240 + c.dx, 400});
        EXPECT_EQ(shownPlane(), c.shown);
        advanceSeconds(1.0f);
        EXPECT_EQ(showcaseOffset(), (1 - c.shown) * kW) << "snapped to the shown page";
        EXPECT_EQ(leftArrowShown(), c.shown > 1);
        EXPECT_EQ(rightArrowShown(), c.shown < 6);
    }
}

TEST_F(ShowcaseTest, ArrowsStepThePlanesWithAClick) {
    openOnPlane(1);
    tapItem(arrow(97));
    EXPECT_EQ(shownPlane(), 2);
    EXPECT_EQ(clicks(), 1);
    advanceSeconds(1.0f);
    EXPECT_EQ(showcaseOffset(), -kW);
    EXPECT_NE(findFrame("plane_2.png"), nullptr);
    tapItem(arrow(96));
    EXPECT_EQ(shownPlane(), 1);
    EXPECT_FALSE(leftArrowShown());
}

TEST_F(ShowcaseTest, EveryEndingTouchRestartsTheDemoLevel) {
    openOnPlane(2);
    // Half a second past the third one-second tick, which keeps the check clear of the moment when
    // the level changes.
    advanceSeconds(3.5f);
    EXPECT_EQ(view()->getDemoLevel(), 3);
    // A touch that does not move must reset the demo level without turning the page.
    tap({240, 300});
    EXPECT_EQ(view()->getDemoLevel(), 0);
    EXPECT_EQ(shownPlane(), 2);
}

TEST_F(ShowcaseTest, DemoLevelCyclesThroughNineLevels) {
    openOnPlane(1);
    // Eight ticks reach level 8, the last one; the ninth wraps round to 0.
    advanceSeconds(8.5f);
    EXPECT_EQ(view()->getDemoLevel(), 8);
    advanceSeconds(1.0f);
    EXPECT_EQ(view()->getDemoLevel(), 0);
}

TEST_F(ShowcaseTest, BarsAndPriceFollowTheShownPlane) {
    openOnPlane(4);
    // The bars share one frame name, and this lookup yields the speed bar. It is fetched once and
    // read again after paging, so the menu has to rescale it in place.
    const engine::Node* speedBar = findFrame("mainView_attProgress.png");
    ASSERT_NE(speedBar, nullptr);
    EXPECT_FLOAT_EQ(speedBar->scaleX(), 6 / 20.0f);
    const engine::Node* price = findFrame("buyType_gold.png");
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->isVisible()) << "plane 4 is locked";
    tapItem(arrow(96));
    tapItem(arrow(96));
    tapItem(arrow(96));
    EXPECT_EQ(shownPlane(), 1);
    EXPECT_FLOAT_EQ(speedBar->scaleX(), 7 / 20.0f);
    EXPECT_FALSE(findFrame("buyType_usd.png")->isVisible()) << "plane 1 is unlocked";
}

}  // namespace
