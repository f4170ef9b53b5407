#include "frontend/prestart_layer.h"

#include <gtest/gtest.h>

#include "battle/player_sprite.h"
#include "frontend/popups/popup_fixture.h"
#include "store/schema.h"

namespace {

enum : int { kBomb = 0, kBlood = 1, kWingman = 2, kInvincible = 3 };

class PrestartPopup : public PopupTest {
protected:
    // A new battle of the level, opened under its own pre-start pop-up.
    PrestartLayer* open(int levelId, int dollars) {
        EXPECT_EQ(record()->updatedollarValue(dollars), 0);
        openOn(levelId);
        return prestart();
    }

    engine::MenuItem* boost(PrestartLayer* popup, int index) {
        return find<engine::MenuItem>(popup, [index](engine::MenuItem* item) {
            return item->tag() == index && item->childByTag(PrestartLayer::kCheckMarkTag);
        });
    }
    // The check mark shows exactly while the item says it is chosen, or the test fails here.
    bool chosen(PrestartLayer* popup, int index) {
        engine::MenuItem* item = boost(popup, index);
        const bool marked = item->childByTag(PrestartLayer::kCheckMarkTag)->isVisible();
        EXPECT_EQ(marked, item->userValue() == 1) << "boost " << index;
        return marked;
    }
    // Both the cached and the stored balance, which must agree.
    int dollars() {
        EXPECT_EQ(storedRecord().getdollarValue(), record()->getdollarValue());
        return record()->getdollarValue();
    }
};

TEST_F(PrestartPopup, ABoostIsPaidWhenChosenAndRefundedWhenDropped) {
    PrestartLayer* popup = open(3, 5000);

    tapItem(popup, kBomb);
    EXPECT_TRUE(chosen(popup, kBomb));
    EXPECT_EQ(dollars(), 2000);

    tapItem(popup, kInvincible);  // 4000 is more than is left
    EXPECT_FALSE(chosen(popup, kInvincible));
    EXPECT_EQ(dollars(), 2000);

    tapItem(popup, kBomb);
    EXPECT_FALSE(chosen(popup, kBomb));
    EXPECT_EQ(dollars(), 5000);
    EXPECT_EQ(clicks(), 3);  // the refused tap clicks too
}

TEST_F(PrestartPopup, AnyNumberOfTogglesEndsWhereItStarted) {
    PrestartLayer* popup = open(3, 13000);
    for (int round = 0; round < 3; ++round) {
        for (int index : {kBomb, kBlood, kWingman, kInvincible}) {
            tapItem(popup, index);
        }
        EXPECT_EQ(dollars(), 0);
        for (int index : {kWingman, kInvincible, kBomb, kBlood}) {
            tapItem(popup, index);
        }
        EXPECT_EQ(dollars(), 13000);
    }
}

TEST_F(PrestartPopup, StartResumesStoresTheBoostsThenHandsOverAndLeaves) {
    PrestartLayer* popup = open(3, 9000);
    data()->setUseInvincible(true);  // set before the start, which overwrites it
    tapItem(popup, kBlood);
    tapItem(popup, kWingman);
    ASSERT_TRUE(director().isPaused());
    ASSERT_FALSE(battle_->isGameStarted());

    tapItem(popup, PrestartLayer::kStartTag);

    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(battle_->isGameStarted());
    EXPECT_TRUE(data()->isUseBlood());
    EXPECT_FALSE(data()->isUseBombAccelerate());
    EXPECT_TRUE(data()->isUseWingman());
    EXPECT_FALSE(data()->isUseInvincible());
    // The battle applied the boosts: five more bottles, the wingmen, no iron curtain.
    EXPECT_EQ(battle_->getBottleCount(), 2 + 5);
    EXPECT_EQ(storedRecord().getbloodVolume(), 2 + 5);
    EXPECT_TRUE(battle_->getPlayer()->isExistItem(ITEM_WING_MAN));
    EXPECT_FALSE(battle_->getPlayer()->isExistItem(ITEM_IRON_CURTAIN));
    EXPECT_EQ(prestart(), nullptr);
    EXPECT_EQ(dollars(), 3000);  // nothing refunded at the start
}

TEST_F(PrestartPopup, TheEndlessLevelOffersThreeBoostsOnAShorterPanelAndKeepsInvincibilityAlone) {
    PrestartLayer* popup = open(16, 5000);
    data()->setUseInvincible(true);  // after the battle's own reset of the boosts

    std::vector<engine::MenuItem*> offered = findAll<engine::MenuItem>(
        popup, [](engine::MenuItem* item) { return item->tag() >= 0 && item->isVisibleInTree(); });
    std::vector<int> tags;
    for (engine::MenuItem* item : offered) {
        tags.push_back(item->tag());
    }
    EXPECT_EQ(tags, (std::vector<int>{kBomb, kBlood, kWingman}));
    ASSERT_EQ(spritesShowing(popup, "PopBg.png").size(), 1u);
    engine::Node* panel = spritesShowing(popup, "PopBg.png").front()->parent();
    EXPECT_EQ(panel->contentSize(), (engine::Size{450, 350}));

    tapItem(popup, PrestartLayer::kStartTag);
    data()->selecteLevel(15);  // the stored flag reads through outside the endless level
    EXPECT_TRUE(data()->isUseInvincible());
}

TEST_F(PrestartPopup, AMissionOffersFourBoostsTopToBottomOnTheFullPanel) {
    PrestartLayer* popup = open(15, 5000);
    std::vector<int> topToBottom;
    for (engine::MenuItem* item : findAll<engine::MenuItem>(
             popup, [](engine::MenuItem* item) { return item->tag() >= 0; })) {
        topToBottom.push_back(item->tag());
    }
    EXPECT_EQ(topToBottom, (std::vector<int>{kBomb, kInvincible, kBlood, kWingman}));
    engine::Node* panel = spritesShowing(popup, "PopBg.png").front()->parent();
    EXPECT_EQ(panel->contentSize(), (engine::Size{450, 450}));
    EXPECT_GT(boost(popup, kBomb)->position().y, boost(popup, kInvincible)->position().y);
}

TEST_F(PrestartPopup, ARefusedBalanceChangesNoChoice) {
    PrestartLayer* popup = open(3, 8000);
    tapItem(popup, kBomb);
    refuseUpdatesOf(schema::kUserInfoTable);
    engine::testing::LogCapture log;

    tapItem(popup, kBomb);  // the refund is refused: the boost stays bought
    EXPECT_TRUE(chosen(popup, kBomb));
    tapItem(popup, kWingman);  // the payment is refused: no free boost
    EXPECT_FALSE(chosen(popup, kWingman));

    EXPECT_EQ(dollars(), 5000);
    EXPECT_EQ(errorsFrom(log, "PrestartLayer"), 2);
}

}  // namespace
