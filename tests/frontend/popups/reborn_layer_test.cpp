/*
 * Offers a revive over a paused battle and checks both ways out of it: paying 100 gold for one
 * more life, after which the battle runs again, or declining, which puts the lost result in its
 * place. A payment that is too small or refused by storage must leave the offer open and the
 * battle paused.
 */
#include "frontend/reborn_layer.h"

#include <gtest/gtest.h>

#include "battle/combat_tags.h"
#include "frontend/game_statistics_layer.h"
#include "frontend/popups/popup_fixture.h"
#include "store/schema.h"

namespace {

// The battle's answer to a revive: one more life, and the battle runs again.
class RevivePopup : public PopupTest {
protected:
    RebornLayer* open(int gold) {
        EXPECT_EQ(record()->updategoldValue(gold), 0);
        return show(RebornLayer::create(), 2000, combat_tag::kRebornLayer);
    }
    engine::Node* offer() { return battle_->childByTag(combat_tag::kRebornLayer); }
};

TEST_F(RevivePopup, OneHundredGoldBuysTheRevive) {
    RebornLayer* popup = open(100);
    tapItem(popup, RebornLayer::kReviveTag);

    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(record()->getlifeValue(), 2 + 1);
    EXPECT_EQ(record()->getgoldValue(), 0);
    EXPECT_EQ(storedRecord().getgoldValue(), 0);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(RevivePopup, NinetyNineGoldLeavesTheOfferOpen) {
    RebornLayer* popup = open(99);
    tapItem(popup, RebornLayer::kReviveTag);

    EXPECT_EQ(record()->getlifeValue(), 2);
    EXPECT_EQ(storedRecord().getgoldValue(), 99);
    EXPECT_EQ(offer(), popup);
    EXPECT_TRUE(director().isPaused());
}

TEST_F(RevivePopup, ARefusedDebitGivesNoRevive) {
    // 500 covers the price, so only the refused write can stop the revive; the cached balance must
    // keep its 500 too.
    RebornLayer* popup = open(500);
    refuseUpdatesOf(schema::kUserInfoTable);
    engine::testing::LogCapture log;
    tapItem(popup, RebornLayer::kReviveTag);

    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(record()->getgoldValue(), 500);
    EXPECT_EQ(offer(), popup);
    EXPECT_EQ(errorsFrom(log, "RebornLayer"), 1);
}

TEST_F(RevivePopup, CloseLeavesForTheLostResultWithTheBattleStillPaused) {
    RebornLayer* popup = open(1000);
    tapItem(popup, RebornLayer::kCloseTag);

    EXPECT_EQ(record()->getlifeValue(), 2);
    EXPECT_EQ(offer(), nullptr);
    // The pause set by `show` must carry over, since the result pop-up takes the offer's place
    // with no running battle in between.
    EXPECT_TRUE(director().isPaused());
    auto* result =
        dynamic_cast<GameStatisticsLayer*>(battle_->childByTag(combat_tag::kResultLayer));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(spritesShowing(result, "lose.png").size(), 1u);
    EXPECT_EQ(storedRecord().getgoldValue(), 1000);
}

TEST_F(RevivePopup, TheCountdownNothingStartsWouldDeclineAfterTenSteps) {
    RebornLayer* popup = open(1000);
    auto* label = find<engine::BitmapLabel>(
        popup, [](engine::BitmapLabel* label) { return label->string() == "10"; });
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());

    // The steps are called by hand. Ten of them take the label from 10 to 0 with the offer still
    // open; the eleventh declines it, with no life gained.
    for (int step = 0; step < 10; ++step) {
        popup->countDown(1.0f);
    }
    EXPECT_EQ(label->string(), "0");
    EXPECT_EQ(offer(), popup);

    popup->countDown(1.0f);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_NE(battle_->childByTag(combat_tag::kResultLayer), nullptr);
    EXPECT_EQ(record()->getlifeValue(), 2);
}

}  // namespace
