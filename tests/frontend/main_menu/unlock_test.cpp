// The unlock step through the upgrade-or-unlock button: the gold price, the refusals and the
// refund when the save file will not unlock.
#include "engine/sprites/labels.h"
#include "frontend/main_menu/main_menu_fixture.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

namespace {

class UnlockTest : public MainMenuTest {
protected:
    void openOnPlaneTwoWithGold(int gold) {
        openWith([gold] {
            DBUtil::updataDBcurrentPlan("2");
            DBUtil::updataDBgoldValue(gold);
        });
    }
    static int storedUsable(const char* id) {
        AirplaneInfoBean bean;
        EXPECT_EQ(DBUtil::getPlaneInfoByID(id, &bean), 0);
        return bean.getIsUserable();
    }
    std::string goldCounter() const {
        return static_cast<engine::BitmapLabel*>(findFrame("gold_bgBar.png")->children().front())
            ->string();
    }
};

TEST_F(UnlockTest, TooLittleGoldChangesNothing) {
    openOnPlaneTwoWithGold(199);
    ASSERT_NE(findButton("purchase_Normal.png"), nullptr);
    tapItem(upgradeButton());
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 199);
    EXPECT_EQ(storedUsable("2"), 0);
    EXPECT_NE(findButton("purchase_Normal.png"), nullptr);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(UnlockTest, EnoughGoldDebitsThePriceAndUnlocks) {
    openOnPlaneTwoWithGold(200);
    EXPECT_TRUE(findFrame("buyType_gold.png")->isVisible());
    tapItem(upgradeButton());
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 0);
    EXPECT_EQ(storedUsable("2"), 1);
    EXPECT_EQ(CGlobalData::shareAllPlaneInfo()->beanAt(1)->getIsUserable(), 1);
    EXPECT_EQ(goldCounter(), "0");
    EXPECT_EQ(findButton("purchase_Normal.png"), nullptr);
    EXPECT_EQ(upgradeButton()->tag(), 1) << "now the upgrade button";
    EXPECT_FALSE(findFrame("buyType_gold.png")->isVisible()) << "the price is hidden";
}

TEST_F(UnlockTest, RefusedDebitLeavesThePlaneLocked) {
    openOnPlaneTwoWithGold(500);
    refuseUpdatesOf("userInfo");
    tapItem(upgradeButton());
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 500);
    EXPECT_EQ(storedUsable("2"), 0);
}

TEST_F(UnlockTest, RefusedUnlockGivesTheGoldBack) {
    openOnPlaneTwoWithGold(500);
    refuseUpdatesOf("airplaneInfo");
    tapItem(upgradeButton());
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 500);
    UserInfoBean stored;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&stored), 0);
    EXPECT_EQ(stored.getgoldValue(), 500);
    EXPECT_EQ(storedUsable("2"), 0);
    EXPECT_NE(findButton("purchase_Normal.png"), nullptr);
}

}  // namespace
