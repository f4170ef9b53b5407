// The unlock step through the upgrade-or-unlock button: the gold price, the refusals and the
// refund when the save file will not unlock. Also the unlock pop-up and the charge that no
// control reaches, driven directly.
#include "engine/scene/layer.h"
#include "engine/sprites/labels.h"
#include "frontend/main_menu/main_menu_fixture.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

namespace {

// Buys plane 2, which costs 200 gold, and checks the places that must agree afterwards: the shared
// user record, the gold counter, the save file and the button. A purchase has two writes, first
// the debit in userInfo and then the unlock in airplaneInfo, and refusing one table at a time
// shows what each failure leaves behind. The pop-up tests repeat this through direct calls on the
// view, with findButton supplying the sender. The last group charges gold and dollars by kind
// without any plane.
class UnlockTest : public MainMenuTest {
protected:
    static int storedUsable(const char* id) {
        AirplaneInfoBean bean;
        EXPECT_EQ(DBUtil::getPlaneInfoByID(id, &bean), 0);
        return bean.getIsUserable();
    }
    // Relies on the counter label being the first child of the gold bar; another child placed
    // before it would break the cast.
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
    // A purchase refused for lack of gold gives no click.
    EXPECT_EQ(clicks(), 0);
}

TEST_F(UnlockTest, EnoughGoldDebitsThePriceAndUnlocks) {
    openOnPlaneTwoWithGold(200);
    EXPECT_TRUE(findFrame("buyType_gold.png")->isVisible());
    tapItem(upgradeButton());
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 0);
    EXPECT_EQ(storedUsable("2"), 1);
    // The list in memory must follow the save file, since the menu goes on working with the list.
    EXPECT_EQ(CGlobalData::shareAllPlaneInfo()->beanAt(1)->getIsUserable(), 1);
    EXPECT_EQ(goldCounter(), "0");
    EXPECT_EQ(findButton("purchase_Normal.png"), nullptr);
    EXPECT_EQ(upgradeButton()->tag(), 1) << "now the upgrade button";
    EXPECT_FALSE(findFrame("buyType_gold.png")->isVisible()) << "the price is hidden";
}

TEST_F(UnlockTest, RefusedDebitLeavesThePlaneLocked) {
    openOnPlaneTwoWithGold(500);
    // The debit is the first of the two writes, so refusing it must end the purchase before the
    // plane is touched.
    refuseUpdatesOf("userInfo");
    tapItem(upgradeButton());
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 500);
    EXPECT_EQ(storedUsable("2"), 0);
}

TEST_F(UnlockTest, RefusedUnlockGivesTheGoldBack) {
    openOnPlaneTwoWithGold(500);
    // The debit of 200 goes through and only the unlock is refused, so the gold must be raised
    // from 300 to 500 again.
    refuseUpdatesOf("airplaneInfo");
    tapItem(upgradeButton());
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 500);
    // The refund has to reach the save file too, or the loss would come back with the next load.
    UserInfoBean stored;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&stored), 0);
    EXPECT_EQ(stored.getgoldValue(), 500);
    EXPECT_EQ(storedUsable("2"), 0);
    EXPECT_NE(findButton("purchase_Normal.png"), nullptr);
}

// Builds the pop-up and presses its buttons by direct calls, as no control of the menu opens it.
class BuyPopUpTest : public UnlockTest {
protected:
    void openPopUpOnPlaneTwoWithGold(int gold) {
        openOnPlaneTwoWithGold(gold);
        view()->addBuyPOP();
    }
    std::string priceLine() const { return findByType<engine::TtfLabel>()->string(); }
    // The handler tells its buttons apart by the sender, so the real confirm button is passed.
    // This works although the pop-up is hidden.
    void confirm() { view()->buyPOPClick(findButton("buyPOP_confirmBtn_Normal.png")); }
};

TEST_F(BuyPopUpTest, IsBuiltHiddenWithThePriceOfTheShownPlane) {
    openPopUpOnPlaneTwoWithGold(40);
    const engine::Node* panel = findFrame("buyPOP_bg.png");
    ASSERT_NE(panel, nullptr);
    // The enclosing layer carries the hidden state, so that is the node to check and not the
    // panel.
    EXPECT_FALSE(panel->parent()->isVisible());
    EXPECT_NE(dynamic_cast<const engine::ColourLayer*>(panel->parent()), nullptr);
    EXPECT_EQ(priceLine(), "gold:200");
    tapItem(arrow(97));
    // The price line is refreshed by this call after the page has moved to plane 3, which costs
    // 250.
    view()->updateBuyInfo();
    EXPECT_EQ(priceLine(), "gold:250");
}

TEST_F(BuyPopUpTest, ConfirmChargesUnlocksAndRefreshesTheButton) {
    openPopUpOnPlaneTwoWithGold(230);
    view()->buyPOPClick(findButton("buyPOP_backBtn_Normal.png"));
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 230) << "back does nothing";

    confirm();
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 30);
    EXPECT_EQ(storedUsable("2"), 1);
    EXPECT_EQ(goldCounter(), "30");
    EXPECT_EQ(upgradeButton()->tag(), 1);
    EXPECT_TRUE(findFrame("buyType_gold.png")->isVisible()) << "the price display stays";
}

TEST_F(BuyPopUpTest, ConfirmWithoutTheUnlockKeepsTheGold) {
    const struct {
        int gold;
        // Null for the case that fails on gold alone; the other two refuse the debit and the
        // unlock in turn.
        const char* refusedTable;
    } cases[] = {{199, nullptr}, {500, "userInfo"}, {500, "airplaneInfo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        openPopUpOnPlaneTwoWithGold(c.gold);
        if (c.refusedTable) {
            refuseUpdatesOf(c.refusedTable);
        }
        confirm();
        EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), c.gold);
        EXPECT_EQ(goldCounter(), std::to_string(c.gold));
        EXPECT_EQ(storedUsable("2"), 0);
        // Tag 0 is the button still offering the unlock; it becomes 1 once the plane can be
        // upgraded.
        EXPECT_EQ(upgradeButton()->tag(), 0);
    }
}

TEST_F(UnlockTest, ChargeByKindTakesGoldOrDollars) {
    openWith();
    const struct {
        int kind;
        int amount;
        // 0 means the amount was charged, 1 that nothing was taken.
        int result;
        int gold;
        int dollars;
    } cases[] = {
        {2, 30, 0, 10, 1000}, {2, 11, 1, 10, 1000},  // gold, then more than is left
        {3, 1000, 0, 10, 0},  {3, 1, 1, 10, 0},      // dollars
        {4, 5, 1, 10, 0},                            // no such currency
    };
    // The rows share one menu, so balances carry over and their order matters. From 40 gold, 30
    // leaves 10, and the next 11 are refused; the dollars then go from 1000 to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.amount);
        EXPECT_EQ(view()->selectUserInfoAndReduceByTagNum(c.kind, c.amount), c.result);
        EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), c.gold);
        EXPECT_EQ(CGlobalData::shareUserInfo()->getdollarValue(), c.dollars);
        EXPECT_EQ(goldCounter(), std::to_string(c.gold));
    }
    refuseUpdatesOf("userInfo");
    // 10 gold would cover the 5, so the result 1 can come only from the refused write.
    EXPECT_EQ(view()->selectUserInfoAndReduceByTagNum(2, 5), 1);
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 10);
}

TEST_F(BuyPopUpTest, ConfirmOnAPlaneAlreadyUnlockedChargesNothing) {
    openPopUpOnPlaneTwoWithGold(500);
    confirm();
    ASSERT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 300);
    // 300 gold would still cover the price, so a second charge would show as 100.
    confirm();
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 300);
    EXPECT_EQ(goldCounter(), "300");
}

}  // namespace
