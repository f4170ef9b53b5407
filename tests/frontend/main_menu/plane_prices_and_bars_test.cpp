// What the main menu shows and charges for each plane: the unlock price in gold, and the four
// attribute bars, which stay the same whatever the plane's upgrades.
#include <vector>

#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "frontend/main_menu/main_menu_fixture.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/user_info_bean.h"

namespace {

// Walks tables of planes through the running menu and compares what it shows with the expected
// numbers. The price test opens the menu twice for each plane, first one gold short and then with
// the exact price, and reads the lock state back from the database instead of the menu's own
// records. The bars test opens the menu once and pages forward, so its table must stay in rising
// order of planes.
class PlanePricesAndBarsTest : public MainMenuTest {
protected:
    static int storedUsable(int plane) {
        AirplaneInfoBean bean;
        EXPECT_EQ(DBUtil::getPlaneInfoByID(std::to_string(plane), &bean), 0);
        return bean.getIsUserable();
    }
    // Takes the first bitmap label that is a direct child of the menu view. Without such a label
    // the result is an empty string, which fails the comparison with a price.
    std::string priceLabel() const {
        for (engine::BitmapLabel* label : findAllByType<engine::BitmapLabel>()) {
            if (label->parent() == view()) {  // the counters sit in their bars
                return label->string();
            }
        }
        return {};
    }
};

TEST_F(PlanePricesAndBarsTest, EachLockedPlaneCostsItsPriceInGold) {
    const struct {
        int plane;
        int price;
    } cases[] = {{2, 200}, {3, 250}, {4, 300}, {5, 350}, {6, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plane);
        openOnPlaneWithGold(c.plane, c.price - 1);
        EXPECT_EQ(priceLabel(), std::to_string(c.price));
        EXPECT_TRUE(findFrame("buyType_gold.png")->isVisible());
        tapItem(upgradeButton());
        EXPECT_EQ(storedUsable(c.plane), 0) << "one gold short";
        EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), c.price - 1);

        openOnPlaneWithGold(c.plane, c.price);
        tapItem(upgradeButton());
        EXPECT_EQ(storedUsable(c.plane), 1);
        EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 0);
    }
}

TEST_F(PlanePricesAndBarsTest, AttributeBarsOutOfTwentyByPlane) {
    const struct {
        int plane;
        float speed, armour, attack, bonus;
    } cases[] = {
        {1, 7, 5, 3, 6}, {2, 9, 8, 6, 7},   {3, 5, 7, 9, 7},
        {4, 6, 9, 7, 8}, {5, 11, 10, 6, 9}, {6, 15, 12, 11, 18},
    };
    openOnPlane(1);
    // Speed, armour, attack and bonus, added in that order.
    const std::vector<engine::Sprite*> bars =
        spritesShowing(runningScene(), "mainView_attProgress.png");
    // The loop below indexes the four bars directly, so a wrong count has to end the test here.
    ASSERT_EQ(bars.size(), 4u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plane);
        // Only moves forward: the row of plane 1 taps nothing, each later row taps once. The
        // sprites were collected before paging, so the menu must rescale these same bars.
        while (shownPlane() < c.plane) {
            tapItem(arrow(97));
        }
        // Plane 1 has speed 7, so its bar is scaled to 7 / 20 = 0.35.
        EXPECT_FLOAT_EQ(bars[0]->scaleX(), c.speed / 20);
        EXPECT_FLOAT_EQ(bars[1]->scaleX(), c.armour / 20);
        EXPECT_FLOAT_EQ(bars[2]->scaleX(), c.attack / 20);
        EXPECT_FLOAT_EQ(bars[3]->scaleX(), c.bonus / 20);
        EXPECT_FLOAT_EQ(bars[0]->scaleY(), 1.0f);
    }
}

}  // namespace
