// The roads out of the main menu: each stores the shown plane first, in order, and stops when
// the plane cannot be stored or unlocked.
#include "battle/game_layer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "frontend/level_select.h"
#include "frontend/main_menu/main_menu_fixture.h"
#include "frontend/upg_page.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

namespace {

// Taps the upgrade, mission and endless buttons and checks which screen follows, what was paid and
// which plane was stored. Failures are provoked by too little gold or by making the save file
// refuse updates to one table, and then the menu must still be there with the gold unchanged. The
// endless road has one more stop, a tip shown when an attribute is below twenty, which the helpers
// find by frame name and button tag. Records are prepared in the callback given to openWith, while
// refusals are set after the menu has opened.
class RoadsTest : public MainMenuTest {
protected:
    // Sets three attributes to 20 and the fourth to the given bonus, so that 19 leaves just one
    // attribute short of the endless condition.
    static void maxOut(const char* plane, int bonus) {
        DBUtil::UpdateAirplaneInfospeed(plane, 20);
        DBUtil::UpdateAirplaneInfodefense(plane, 20);
        DBUtil::UpdateAirplaneInfobulletAttack(plane, 20);
        DBUtil::UpdateAirplaneInfoSpecialWeaponAttack(plane, bonus);
    }
    // Two boxes use the same background frame, so the last one found is taken. From there it
    // climbs to the enclosing colour layer, because that layer is what gets shown and hidden. The
    // result is null if no ancestor is a colour layer.
    engine::Node* challengeTip() const {
        std::vector<engine::Node*> boxes = findAll([](engine::Node* n) {
            auto* sprite = dynamic_cast<engine::Sprite*>(n);
            return sprite && sprite->displayedFrameName() == "PopBg.png";
        });
        EXPECT_EQ(boxes.size(), 2u);  // the exit box's, then the tip's
        engine::Node* node = boxes.back();
        while (node && !dynamic_cast<engine::ColourLayer*>(node)) {
            node = node->parent();
        }
        return node;
    }
    // Looks for an image item with this tag that sits directly in a menu. The tag has to be unique
    // among such items: the count is checked, and null is returned when none is found.
    engine::MenuItem* challengeButton(int tag) const {
        std::vector<engine::Node*> found = findAll([tag](engine::Node* n) {
            auto* item = dynamic_cast<engine::ImageMenuItem*>(n);
            return item && item->tag() == tag && item->parent() &&
                   dynamic_cast<engine::Menu*>(item->parent());
        });
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : static_cast<engine::MenuItem*>(found.front());
    }
    int currentLevel() const { return CGlobalData::getSingleton()->getCurLevelData().levelId; }

    // Ways the unlock of plane 2 fails: too little gold, or the save file will not unlock.
    struct FailedUnlock {
        int gold;
        // Null when the lack of gold alone makes the unlock fail.
        const char* refusedTable;
    };
    // Plane 2 costs 200, so 199 is one short. With 500 the price is covered and the refused update
    // of airplaneInfo is the only obstacle.
    static constexpr FailedUnlock kFailedUnlocks[] = {{199, nullptr}, {500, "airplaneInfo"}};
    void openWithFailingUnlock(const FailedUnlock& failure) {
        openOnPlaneTwoWithGold(failure.gold);
        // The refusal comes after the menu is open, so it affects only the updates that the tapped
        // button causes.
        if (failure.refusedTable) {
            refuseUpdatesOf(failure.refusedTable);
        }
    }
};

TEST_F(RoadsTest, UpgradeStoresTheShownPlaneAndOpensTheUpgradeScreen) {
    openWith([] {
        DBUtil::UnlockIsUserable("3");
        DBUtil::UpdateAirplaneInfospeed("3", 11);
        DBUtil::UpdateAirplaneInfoSpecialWeaponAttack("3", 8);
    });
    // Two steps lead from plane 1 to plane 3, which the setup has unlocked, so the button upgrades
    // and does not sell.
    tapItem(arrow(97));
    tapItem(arrow(97));
    // Starts from a value other than the expected 0, so the check below proves that this road
    // wrote it.
    m_type = 1;
    tapItem(upgradeButton());
    advanceFrames();
    EXPECT_NE(findByType<UpgPage>(), nullptr);
    EXPECT_EQ(m_type, 0);
    EXPECT_EQ(CGlobalData::shareUserInfo()->getcurrentPlan(), "3");
    CGlobalData* state = CGlobalData::getSingleton();
    // The index counts from zero, so plane 3 is 2, while the stored plane is the text "3".
    EXPECT_EQ(state->getSelectedPlayerIndex(), 2u);
    EXPECT_EQ(state->getSelectKind(), 2);
    EXPECT_EQ(state->getPlayerSpeed(), 11) << "the levels of the plane just stored";
    EXPECT_EQ(state->getPlayerBouns(), 8);

    tapItem(findButton("upgPage_confirmBtn.png"));
    advanceFrames();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(shownPlane(), 3) << "back on the plane that was upgraded";
}

TEST_F(RoadsTest, PlaneThatCannotBeStoredKeepsThePlayerOnTheMenu) {
    // With plane 2 already unlocked, no purchase is involved and the refused userInfo update is
    // the only thing that can hold the player back.
    openWith([] { DBUtil::UnlockIsUserable("2"); });
    tapItem(arrow(97));
    refuseUpdatesOf("userInfo");
    // Both roads are tried in a row, which works only because the first one leaves the menu
    // standing.
    tapItem(upgradeButton());
    tapItem(findButton("taskMode_Normal.png"));
    advanceFrames();
    EXPECT_NE(view(), nullptr);
    // Index 0 is plane 1: the game state must not move to plane 2 when storing it failed.
    EXPECT_EQ(CGlobalData::getSingleton()->getSelectedPlayerIndex(), 0u);
}

TEST_F(RoadsTest, RefusedWriteOfThePlaneAlreadyStoredIsNoReasonToStay) {
    openWith();
    // Plane 1 is both shown and stored, so the refused write loses nothing and the road stays
    // open, unlike in the test above.
    refuseUpdatesOf("userInfo");
    tapItem(findButton("taskMode_Normal.png"));
    advanceFrames();
    EXPECT_NE(findByType<LevelSelect>(), nullptr);
}

TEST_F(RoadsTest, MissionButtonOpensLevelSelection) {
    openWith();
    tapItem(findButton("taskMode_Normal.png"));
    advanceFrames();
    EXPECT_NE(findByType<LevelSelect>(), nullptr);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(RoadsTest, MissionButtonUnlocksALockedPlaneFirst) {
    openOnPlaneTwoWithGold(260);
    tapItem(findButton("taskMode_Normal.png"));
    advanceFrames();
    EXPECT_NE(findByType<LevelSelect>(), nullptr);
    // 260 less the price of 200 leaves 60.
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 60);
    EXPECT_EQ(CGlobalData::shareUserInfo()->getcurrentPlan(), "2");
}

TEST_F(RoadsTest, MissionButtonStopsSilentlyWhenTheUnlockFails) {
    for (const FailedUnlock& failure : kFailedUnlocks) {
        SCOPED_TRACE(failure.gold);
        openWithFailingUnlock(failure);
        // Counted again in each round, so clicks from an earlier round cannot disturb the
        // comparison.
        const int clicksBefore = clicks();
        tapItem(findButton("taskMode_Normal.png"));
        advanceFrames();
        EXPECT_NE(view(), nullptr);
        EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), failure.gold);
        // The mission button gives no click when the unlock fails, whereas the endless button
        // clicks first and then stops.
        EXPECT_EQ(clicks(), clicksBefore);
    }
}

TEST_F(RoadsTest, EndlessOnALockedPlaneUnlocksItBeforeTheLevelTest) {
    openOnPlaneTwoWithGold(260);
    tapItem(findButton("endlessMode_Normal.png"));
    // No frame is advanced before these checks: payment, unlock and tip must all be done within
    // the tap.
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 60);
    // beanAt counts from zero, so plane 2 is at index 1.
    EXPECT_EQ(CGlobalData::shareAllPlaneInfo()->beanAt(1)->getIsUserable(), 1);
    EXPECT_TRUE(challengeTip()->isVisible()) << "its levels are 5";
}

TEST_F(RoadsTest, EndlessStopsAfterItsClickWhenTheUnlockFails) {
    for (const FailedUnlock& failure : kFailedUnlocks) {
        SCOPED_TRACE(failure.gold);
        openWithFailingUnlock(failure);
        const int clicksBefore = clicks();
        tapItem(findButton("endlessMode_Normal.png"));
        EXPECT_EQ(clicks(), clicksBefore + 1);
        EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), failure.gold);
        EXPECT_EQ(CGlobalData::shareAllPlaneInfo()->beanAt(1)->getIsUserable(), 0);
        EXPECT_FALSE(challengeTip()->isVisible());
    }
}

TEST_F(RoadsTest, EndlessStartsAtOnceWithEveryAttributeAtTwenty) {
    openWith([] { maxOut("1", 20); });
    tapItem(findButton("endlessMode_Normal.png"));
    advanceFrames();
    EXPECT_NE(findByType<CGameLayer>(), nullptr);
    // Endless play runs as level 16.
    EXPECT_EQ(currentLevel(), 16);
    EXPECT_EQ(CGlobalData::getSingleton()->getPlayerBouns(), 20);
}

TEST_F(RoadsTest, EndlessBelowTwentyShowsTheChallengeTip) {
    // Three attributes are at 20 and only the bonus is at 19, which must be enough to bring up the
    // tip.
    openWith([] { maxOut("1", 19); });
    tapItem(findButton("endlessMode_Normal.png"));
    advanceFrames();
    EXPECT_NE(view(), nullptr);
    ASSERT_NE(challengeTip(), nullptr);
    EXPECT_TRUE(challengeTip()->isVisible());

    tapItem(challengeButton(3));  // close
    EXPECT_FALSE(challengeTip()->isVisible());

    // Closing only hid the tip, so the same button has to be able to show it a second time.
    tapItem(findButton("endlessMode_Normal.png"));
    tapItem(challengeButton(1));  // challenge all the same
    advanceFrames();
    EXPECT_NE(findByType<CGameLayer>(), nullptr);
    EXPECT_EQ(currentLevel(), 16);
    EXPECT_EQ(CGlobalData::shareUserInfo()->getcurrentPlan(), "1");
}

TEST_F(RoadsTest, APlaneUnlockedByTheEndlessButtonIsNotSoldAgain) {
    // 500 pays the price twice over, so a second charge would go through and show as 100 instead
    // of 300.
    openOnPlaneTwoWithGold(500);
    tapItem(findButton("endlessMode_Normal.png"));
    ASSERT_TRUE(challengeTip()->isVisible());
    tapItem(challengeButton(3));  // close
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 300);
    EXPECT_EQ(findButton("purchase_Normal.png"), nullptr);
    EXPECT_EQ(upgradeButton()->tag(), 1) << "now the upgrade button";
    EXPECT_FALSE(findFrame("buyType_gold.png")->isVisible()) << "the price is hidden";

    tapItem(upgradeButton());
    advanceFrames();
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 300) << "charged once";
    // Read from the save file as well, since a second charge could reach the stored gold without
    // showing in the shared record.
    UserInfoBean stored;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&stored), 0);
    EXPECT_EQ(stored.getgoldValue(), 300);
    EXPECT_EQ(CGlobalData::shareAllPlaneInfo()->beanAt(1)->getIsUserable(), 1);
    EXPECT_NE(findByType<UpgPage>(), nullptr);
}

TEST_F(RoadsTest, TheMissionsButtonChargesAnUnlockedPlaneNothing) {
    openOnPlaneTwoWithGold(500);
    tapItem(findButton("endlessMode_Normal.png"));
    // Closing the tip returns to the menu with plane 2 already paid for, so the mission button
    // must find nothing left to sell.
    tapItem(challengeButton(3));
    tapItem(findButton("taskMode_Normal.png"));
    advanceFrames();
    EXPECT_EQ(CGlobalData::shareUserInfo()->getgoldValue(), 300);
    EXPECT_NE(findByType<LevelSelect>(), nullptr);
}

}  // namespace
