// The upgrade screen: prices and currencies, the top level, the refusals, the per-charge writes
// and the two ways back.
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/main_menu/main_menu_fixture.h"
#include "frontend/main_ui_scene.h"
#include "frontend/main_view.h"
#include "frontend/upg_page.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

namespace {

// The values serve as positions in the lists of buttons, bars and price labels, so their order
// must match the order of the rows on the page.
enum Row { kSpeed, kArmor, kAttack, kBonus };

// Opens the upgrade page and reads it by row, so the tests can compare what is shown with the
// shared records and with the database.
class UpgradeTest : public MainMenuTest {
protected:
    // The player's road: the main menu's upgrade button on the current plane.
    void open(const std::function<void()>& prepare = {}) {
        openWith(prepare);
        tapItem(findButton("upgrade_Normal.png"));
        advanceFrames();
        ASSERT_NE(findByType<UpgPage>(), nullptr);
    }
    // The plus buttons in row order: the currency-tagged items of the page.
    engine::MenuItem* plus(Row row) const {
        std::vector<engine::MenuItem*> all;
        for (engine::Node* node : findAll([](engine::Node* n) {
                 auto* item = dynamic_cast<engine::SpriteMenuItem*>(n);
                 return item && (item->tag() == 2 || item->tag() == 3);
             })) {
            all.push_back(static_cast<engine::MenuItem*>(node));
        }
        // A wrong number of buttons fails here without stopping, and at() then throws for a row
        // that is missing instead of reading past the end.
        EXPECT_EQ(all.size(), 4u);
        return all.at(row);
    }
    // Relies on the page's progress bars being found in row order, as the plus buttons are.
    float bar(Row row) const {
        return findAllByType<engine::ProgressTimer>().at(row)->percentage();
    }
    std::string cost(Row row) const {
        std::vector<engine::BitmapLabel*> labels;
        for (engine::BitmapLabel* label : findAllByType<engine::BitmapLabel>()) {
            // Keeps only labels directly under the page's child with tag 4096. The top bar's
            // counters are bitmap labels too, but they hang on their bar pictures and would shift
            // the positions.
            if (label->parent() == findByType<UpgPage>()->childByTag(4096)) {
                labels.push_back(label);
            }
        }
        return labels.at(row)->string();
    }
    // The top bar's counter on the bar picture of that name.
    std::string counter(const char* bar) const {
        // Expects the counter to be the first child of the bar picture, and that picture to be on
        // the screen.
        return static_cast<engine::BitmapLabel*>(findFrame(bar)->children().front())->string();
    }
    static UserInfoBean* user() { return CGlobalData::shareUserInfo(); }
    // Reads the plane from the database and not from the shared list, so it shows what has really
    // been saved.
    static AirplaneInfoBean storedPlane(const char* id) {
        AirplaneInfoBean bean;
        EXPECT_EQ(DBUtil::getPlaneInfoByID(id, &bean), 0);
        return bean;
    }
};

// The numbers follow from the level: the bar shows 5 % per level and the price is 100 times the
// level minus 220. Level 5 gives 25 % and 280, level 6 gives 30 % and 380. The 1000 dollars shrink
// to 720 and then 340, which does not cover the 480 for level 7, so speed stays at 7.
TEST_F(UpgradeTest, FirstRunEconomyForSpeedAndArmour) {
    open();
    EXPECT_EQ(clicks(), 1) << "the page clicks when it opens";
    EXPECT_FLOAT_EQ(bar(kSpeed), 25);
    EXPECT_EQ(cost(kSpeed), "280");

    tapItem(plus(kSpeed));
    EXPECT_EQ(user()->getdollarValue(), 720);
    EXPECT_FLOAT_EQ(bar(kSpeed), 30);
    EXPECT_EQ(cost(kSpeed), "380");
    tapItem(plus(kSpeed));
    EXPECT_EQ(user()->getdollarValue(), 340);
    tapItem(plus(kSpeed));  // 480 is more than is left
    EXPECT_EQ(user()->getdollarValue(), 340);
    EXPECT_FLOAT_EQ(bar(kSpeed), 35);
    EXPECT_EQ(CGlobalData::getSingleton()->getPlayerSpeed(), 7);

    tapItem(plus(kArmor));  // 280 gold, and the player has 40
    EXPECT_EQ(user()->getgoldValue(), 40);
    EXPECT_FLOAT_EQ(bar(kArmor), 25);
    EXPECT_EQ(CGlobalData::getSingleton()->getPlayerArmor(), 5);
    EXPECT_EQ(clicks(), 1) << "the plus buttons make no sound";
}

// Armour and attack cost 280 gold each at level 5, so 1000 becomes 440. The bonus takes 280 of the
// 1000 dollars, leaves 720 and rises from 5 to 6.
TEST_F(UpgradeTest, GoldPaysForArmourAndAttackAndDollarsForBonus) {
    open([] { DBUtil::updataDBgoldValue(1000); });
    tapItem(plus(kArmor));
    tapItem(plus(kAttack));
    EXPECT_EQ(user()->getgoldValue(), 440);
    tapItem(plus(kBonus));
    EXPECT_EQ(user()->getdollarValue(), 720);
    EXPECT_EQ(CGlobalData::getSingleton()->getPlayerBouns(), 6);
}

// A charge made on the page shows at once, but a change made straight in the user record waits for
// the next refresh: the old 40 still stands after 0.5 seconds and 55 is there after 1.1.
TEST_F(UpgradeTest, TopBarShowsAChargeAtOnceAndCatchesUpEverySecond) {
    open();
    tapItem(plus(kSpeed));
    EXPECT_EQ(counter("usd_bgBar.png"), "720");
    user()->updategoldValue(55);  // a change from elsewhere
    advanceSeconds(0.5f);
    EXPECT_EQ(counter("gold_bgBar.png"), "40");
    advanceSeconds(0.6f);
    EXPECT_EQ(counter("gold_bgBar.png"), "55");
}

// Level 20 fills the bar (20 times 5 %), and the label still shows the price worked out from the
// level: 2000 - 220 = 1780.
TEST_F(UpgradeTest, TopLevelIgnoresItsPlusButton) {
    open([] { DBUtil::UpdateAirplaneInfospeed("1", 20); });
    EXPECT_FLOAT_EQ(bar(kSpeed), 100);
    EXPECT_EQ(cost(kSpeed), "1780");
    tapItem(plus(kSpeed));
    EXPECT_EQ(user()->getdollarValue(), 1000);
}

TEST_F(UpgradeTest, EachPaidLevelIsInThePlanesRecordAtOnce) {
    open();
    tapItem(plus(kSpeed));
    // The app could end here, before the confirm button.
    EXPECT_EQ(storedPlane("1").getspeed(), 6);
    // Only the raised value changes; the defence in the same record stays at 5.
    EXPECT_EQ(storedPlane("1").getdefense(), 5);
}

// The charge comes out of the userInfo table, so when that write fails the dollars, the bar, the
// player's speed and the stored plane must all keep their old values.
TEST_F(UpgradeTest, RefusedChargeRefusesTheRaise) {
    open();
    // Set after the page is open, so that only the charge meets the refusal.
    refuseUpdatesOf("userInfo");
    tapItem(plus(kSpeed));
    EXPECT_EQ(user()->getdollarValue(), 1000);
    EXPECT_FLOAT_EQ(bar(kSpeed), 25);
    EXPECT_EQ(CGlobalData::getSingleton()->getPlayerSpeed(), 5);
    EXPECT_EQ(storedPlane("1").getspeed(), 5);
}

// Taking away a negative price would add money: 1000 - (-320) makes 1320. Both balances must
// therefore stay at 1000 for the damaged rows, while attack at level 5 still costs 280 and leaves
// 720 gold.
TEST_F(UpgradeTest, DamagedLevelCreatesNoMoney) {
    open([] {
        DBUtil::execSql("update airplaneInfo set speed='0BADCELL', defense='' where orderID=0");
        DBUtil::updataDBgoldValue(1000);
    });
    tapItem(plus(kSpeed));  // reads -1: the price would be -320
    tapItem(plus(kArmor));  // reads 0: the price would be -220
    EXPECT_EQ(user()->getdollarValue(), 1000);
    EXPECT_EQ(user()->getgoldValue(), 1000);
    tapItem(plus(kAttack));  // an undamaged row still works
    EXPECT_EQ(user()->getgoldValue(), 720);
}

// Runs the page directly instead of through the main menu, so the user record and the plane list
// are loaded by hand here. The current plane is changed in the database first, so that the loaded
// record carries the change.
TEST_F(UpgradeTest, UnreadableCurrentPlaneShowsThePageWithoutRaises) {
    DBUtil::updataDBcurrentPlan("");
    loadLikeStartScreen();
    DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo());
    DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
    runScene(UpgPage::scene());
    ASSERT_NE(findByType<UpgPage>(), nullptr);
    tapItem(plus(kSpeed));
    EXPECT_EQ(user()->getdollarValue(), 1000);
}

// The current plane becomes 2 after the page was opened on plane 1. The page must still show the
// first bean's new level 9: a bar of 45 % and a price of 900 - 220 = 680.
TEST_F(UpgradeTest, PageDataReloadsThePlaneThePageWasOpenedOn) {
    open();
    CGlobalData::shareAllPlaneInfo()->beanAt(0)->updatespeed(9);
    user()->updatecurrentPlan("2");
    findByType<UpgPage>()->updatePageData();  // nothing in the game calls it
    EXPECT_FLOAT_EQ(bar(kSpeed), 45);
    EXPECT_EQ(cost(kSpeed), "680");
}

// The bonus level is kept in the plane's special weapon attack field, so the stored 6 there
// matches getPlayerBouns().
TEST_F(UpgradeTest, ConfirmSavesAndReturnsToANewMainMenu) {
    open();
    tapItem(plus(kBonus));
    tapItem(findButton("upgPage_confirmBtn.png"));
    advanceFrames();
    EXPECT_NE(findByType<MainView>(), nullptr);
    EXPECT_EQ(storedPlane("1").getSpecialWeaponAttack(), 6);
    EXPECT_EQ(CGlobalData::getSingleton()->getPlayerBouns(), 6);
}

TEST_F(UpgradeTest, OpenedOverAPausedBattleItPopsBackToIt) {
    loadLikeStartScreen();
    runScene(CMainUIScene::scene());
    // This is a main menu scene; the test needs only its address, to see that the same scene is
    // running again after the pop.
    engine::Scene* battle = runningScene();
    engine::Director& director = GameFixture::director();
    director.pause();  // as the result pop-up leaves it
    // Set before the page is created and pushed, because in this case the confirm button must pop
    // back and not open a new main menu.
    m_type = 1;
    director.pushScene(UpgPage::scene());
    advanceFrames();
    ASSERT_NE(findByType<UpgPage>(), nullptr);
    tapItem(plus(kSpeed));
    EXPECT_EQ(user()->getdollarValue(), 720) << "the page works over the paused director";
    tapItem(findButton("upgPage_confirmBtn.png"));
    advanceFrames();
    EXPECT_EQ(runningScene(), battle);
    // Neither the page nor its closing may resume the director, so the scene below is found paused
    // as it was left.
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(storedPlane("1").getspeed(), 6);
}

}  // namespace
