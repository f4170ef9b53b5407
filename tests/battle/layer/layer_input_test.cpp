// The player's input in a battle: touch steering and the double tap, the gates before the
// start, the back key, the pause pop-up and the HP bottles with their exchange pop-up. The
// enemies are switched off: only the player moves the plane.

#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu_item.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"
#include "support/battle_fixture.h"

namespace {

constexpr char kClick[] = "sounds/Click_01.ogg";

class LayerInput : public BattleFixture {
protected:
    engine::Director& director() { return engine::Director::shared(); }
    const CGameLayer::Hud& hud() { return layer()->hud(); }
    bool pausePopUpOpen() { return hud().pauseBg->isVisible() && hud().continueItem->isVisible(); }
    // Flies the plane to a target and lets it settle there.
    void flyTo(engine::Point touch) {
        tap(touch);
        advanceSeconds(2);
    }
    // The exchange pop-up's button (confirm tag 1, close tag 2).
    engine::MenuItem* exchangeButton(int tag) {
        for (auto* item : findAllByType<engine::MenuItem>()) {
            if (item->tag() == tag && isWithin(item, CGameLayer::buyHpLayer)) {
                return item;
            }
        }
        return nullptr;
    }
    // A battle with double-tap use on and a shield waiting in the hold slot, well past the
    // double-tap time of the last touch.
    void startWithHeldShield(engine::Point flyTarget = {240, 300}) {
        data()->setDoubleControl(true);
        data()->setRunControl(false);  // pick-ups go to the hold slot
        data()->setOption();
        startBattle(1);
        switchOffEnemies();
        flyTo(flyTarget);
        advanceSeconds(1);
        player()->addItemKind(ITEM_SHIELD_TAKEN);
        ASSERT_EQ(data()->getHoldItem(), ITEM_SHIELD_TAKEN);
    }
    // Drinks bottles until none is left.
    void drinkAll() {
        while (layer()->getBottleCount() > 0) {
            ASSERT_TRUE(tapMenuItem(hud().bottleButton));
        }
    }
};

}  // namespace

TEST_F(LayerInput, TheTargetIsSeventyFivePointsAboveTheFinger) {
    startBattle(1);
    switchOffEnemies();
    flyTo({300, 200});
    EXPECT_NEAR(player()->position().x, 300, 0.5f);
    EXPECT_NEAR(player()->position().y, 275, 0.5f);
    touchDown({100, 300});
    touchMove({150, 350});
    advanceSeconds(2);
    EXPECT_NEAR(player()->position().x, 150, 0.5f);
    EXPECT_NEAR(player()->position().y, 425, 0.5f);
}

TEST_F(LayerInput, TheTopBandDoesNotSteerButCountsAsATap) {
    startWithHeldShield();
    const engine::Point before = player()->position();

    tap({240, 800 - 60});
    advanceSeconds(0.4f);
    EXPECT_EQ(player()->position(), before);
    EXPECT_EQ(data()->getHoldItem(), ITEM_SHIELD_TAKEN);
    tap({240, 800 - 60});  // 0.4 s after the first: a double tap, in the top band too
    EXPECT_EQ(data()->getHoldItem(), ITEM_EMPTY);
    EXPECT_TRUE(player()->isShieldTaken());
    EXPECT_EQ(player()->position(), before);
}

TEST_F(LayerInput, TapsFurtherApartAreNoDoubleTap) {
    startWithHeldShield();
    tap({240, 300});
    advanceSeconds(0.6f);
    tap({240, 300});
    EXPECT_EQ(data()->getHoldItem(), ITEM_SHIELD_TAKEN);
}

TEST_F(LayerInput, BeforeTheStartPauseBackAndBottlesDoNothing) {
    openBattle(1);
    audio()->clear();
    EXPECT_TRUE(tapMenuItem(hud().pauseButton));
    pressBack();
    EXPECT_TRUE(tapMenuItem(hud().bottleButton));
    EXPECT_TRUE(tapMenuItem(hud().bombButton));
    EXPECT_FALSE(hud().pauseBg->isVisible());
    EXPECT_FALSE(CGameLayer::buyHpLayer->isVisible());
    EXPECT_EQ(layer()->getBottleCount(), 2);
    EXPECT_EQ(effectsPlayed(kClick), 0);
    EXPECT_TRUE(director().isPaused());  // still waiting for the start
}

TEST_F(LayerInput, PauseAndContinueByButtonAndByBackKey) {
    startBattle(1);
    switchOffEnemies();
    ASSERT_TRUE(tapMenuItem(hud().bottleButton));  // one bottle drunk: 1 left, not stored yet
    EXPECT_EQ(record()->getbloodVolume(), 2);

    ASSERT_TRUE(tapMenuItem(hud().pauseButton));
    EXPECT_TRUE(director().isPaused());
    EXPECT_TRUE(pausePopUpOpen());
    EXPECT_FALSE(hud().pauseButton->isEnabled());
    EXPECT_FALSE(hud().bombButton->isEnabled());
    EXPECT_FALSE(hud().bottleButton->isEnabled());
    EXPECT_EQ(record()->getbloodVolume(), 1);  // stored when the pause opens
    const float clock = layer()->getLevelClock();
    advanceFrames(30);
    EXPECT_EQ(layer()->getLevelClock(), clock);

    ASSERT_TRUE(tapMenuItem(hud().continueItem));
    EXPECT_FALSE(director().isPaused());
    EXPECT_FALSE(pausePopUpOpen());
    EXPECT_FALSE(hud().backMainItem->isVisible());
    EXPECT_TRUE(hud().bottleButton->isEnabled());

    pressBack();
    EXPECT_TRUE(pausePopUpOpen());
    EXPECT_TRUE(director().isPaused());
    pressBack();
    EXPECT_FALSE(pausePopUpOpen());
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(audio()->count(engine::AudioOp::PauseMusic), 2);
    EXPECT_EQ(audio()->count(engine::AudioOp::ResumeMusic), 2);
}

TEST_F(LayerInput, TheBackKeyWaitsForTheReviveOrResultPopUp) {
    CGameLayer* battle = startBattle(1);
    switchOffEnemies();
    battle->scoreCurLevel();  // the plane is alive: the result pop-up
    ASSERT_NE(layerChild(combat_tag::kResultLayer), nullptr);
    pressBack();
    EXPECT_FALSE(pausePopUpOpen());
}

TEST_F(LayerInput, BackToTheMenuLeavesTheBattle) {
    CGameLayer* battle = startBattle(1);
    switchOffEnemies();
    ASSERT_TRUE(tapMenuItem(hud().pauseButton));
    audio()->clear();
    engine::RefPtr<CGameLayer> held(battle);
    ASSERT_TRUE(tapMenuItem(hud().backMainItem));
    advanceFrames();  // the scene changes at the start of the next frame
    EXPECT_EQ(audio()->count(engine::AudioOp::StopAllEffects), 1);
    EXPECT_EQ(effectsPlayed(kClick), 1);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(g_GameLayer, nullptr);  // the main menu cleared it when it was built
    EXPECT_EQ(layer(), nullptr);
    EXPECT_NE(director().runningScene()->childByTag(1000), nullptr);
    // The battle that left takes no more touches.
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(held.get()));
}

TEST_F(LayerInput, BackToTheMenuDuringTheResultsStoresTheLevelsResult) {
    CGameLayer* battle = startBattle(2);
    switchOffEnemies();
    data()->addScore(4321);
    battle->scoreCurLevel();
    ASSERT_EQ(battle->getState(), CGameLayer::kStateResults);
    // The pause button still works under the result of a won battle.
    ASSERT_TRUE(tapMenuItem(hud().pauseButton));
    ASSERT_TRUE(tapMenuItem(hud().backMainItem));
    EXPECT_EQ(data()->getScoreByLevel(2), 4321);
}

TEST_F(LayerInput, ABottleHealsTwentyPlusTheBonusShare) {
    startBattle(1);
    switchOffEnemies();
    advanceSeconds(3);          // past the plane's protection at the start
    player()->underAttack(45);  // 40 lost against armour 5, of 60
    const float hurt = player()->getHPPercentage();
    ASSERT_TRUE(tapMenuItem(hud().bottleButton));
    EXPECT_EQ(layer()->getBottleCount(), 1);
    EXPECT_EQ(hud().bottleLabel->string(), "1");
    EXPECT_NEAR((player()->getHPPercentage() - hurt) * 60, 20 + 5, 0.01f);  // bonus 5: a quarter
}

TEST_F(LayerInput, WithoutBottlesTheExchangeBuysFiveForThreeThousandDollars) {
    startBattle(1);
    switchOffEnemies();
    drinkAll();
    ASSERT_EQ(record()->updatedollarValue(3000), 0);
    ASSERT_TRUE(tapMenuItem(hud().bottleButton));
    EXPECT_TRUE(CGameLayer::buyHpLayer->isVisible());
    EXPECT_TRUE(director().isPaused());

    ASSERT_TRUE(tapMenuItem(exchangeButton(1)));
    EXPECT_EQ(record()->getdollarValue(), 0);
    EXPECT_EQ(layer()->getBottleCount(), 5);
    EXPECT_EQ(hud().bottleLabel->string(), "5");
    EXPECT_FALSE(CGameLayer::buyHpLayer->isVisible());
    EXPECT_FALSE(director().isPaused());

    // The paid bottles are in the save file at once, before any pause or result.
    DBUtil::closeDB();
    UserInfoBean reread;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&reread), 0);
    EXPECT_EQ(reread.getbloodVolume(), 5);
    EXPECT_EQ(reread.getdollarValue(), 0);
}

TEST_F(LayerInput, TooFewDollarsLeaveTheExchangeOpenAndCloseResumes) {
    startBattle(1);
    switchOffEnemies();
    drinkAll();
    ASSERT_EQ(record()->updatedollarValue(2999), 0);
    ASSERT_TRUE(tapMenuItem(hud().bottleButton));
    ASSERT_TRUE(tapMenuItem(exchangeButton(1)));
    EXPECT_TRUE(CGameLayer::buyHpLayer->isVisible());
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(record()->getdollarValue(), 2999);
    EXPECT_EQ(layer()->getBottleCount(), 0);

    ASSERT_TRUE(tapMenuItem(exchangeButton(2)));
    EXPECT_FALSE(CGameLayer::buyHpLayer->isVisible());
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(record()->getdollarValue(), 2999);
}

TEST_F(LayerInput, TiltSteersOnlyWithTiltSteering) {
    for (bool tiltSteering : {false, true}) {
        SCOPED_TRACE(tiltSteering);
        data()->setGravityControl(tiltSteering);
        data()->setOption();
        startBattle(1);
        switchOffEnemies();
        const engine::Point before = player()->position();
        for (int i = 0; i < 60; ++i) {
            tilt(0.5f, 0);
        }
        EXPECT_EQ(player()->position().x > before.x + 1, tiltSteering);
    }
}

TEST_F(LayerInput, WhilePausedEveryTouchAfterTheFirstIsADoubleTap) {
    startWithHeldShield();
    ASSERT_TRUE(tapMenuItem(hud().pauseButton));
    tap({240, 300});
    EXPECT_EQ(data()->getHoldItem(), ITEM_SHIELD_TAKEN);
    advanceSeconds(2);  // the level clock stands still meanwhile
    tap({240, 300});
    EXPECT_EQ(data()->getHoldItem(), ITEM_EMPTY);
    EXPECT_TRUE(player()->isShieldTaken());
}
