// The battle input's limits at their exact values: the bomb button's charge, the top band where
// a touch does not steer, and the double tap's time; and back-to-menu under the results, which
// stores what the battle reached by then.

#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "battle/super_bomb.h"
#include "engine/scene/director.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu_item.h"
#include "state/global_data.h"
#include "support/battle_fixture.h"

namespace {

class InputBoundaries : public BattleFixture {
protected:
    const CGameLayer::Hud& hud() { return layer()->hud(); }
    // Double-tap use on, a shield waiting in the hold slot, the plane settled at (240, 300).
    void startWithHeldShield() {
        data()->setDoubleControl(true);
        data()->setRunControl(false);  // pick-ups go to the hold slot
        data()->setOption();
        startBattle(1);
        switchOffEnemies();
        tap({240, 225});
        advanceSeconds(3);
        player()->addItemKind(ITEM_SHIELD_TAKEN);
        ASSERT_EQ(data()->getHoldItem(), ITEM_SHIELD_TAKEN);
    }
};

}  // namespace

// The button reads the gauge as shown; the frame update refills it from the charge after the
// touches of the frame are handled.
TEST_F(InputBoundaries, TheBombGoesOffOnlyAboveNinetyNinePercent) {
    const struct {
        float percent;
        bool fires;
    } cases[] = {{98.99f, false}, {99.0f, false}, {99.01f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        startBattle(1);
        switchOffEnemies();
        while (data()->getBombPercentage() < 98) {
            data()->addBombPercentage();
        }
        advanceFrames();
        hud().bombGauge->setPercentage(c.percent);
        ASSERT_TRUE(tapMenuItem(hud().bombButton));
        advanceSeconds(1);
        EXPECT_EQ(!layerChildren<CSuperBomb>().empty(), c.fires);
        EXPECT_EQ(data()->getBombPercentage() == 0, c.fires);
    }
}

// The plane flies 75 points above the finger; a touch that steers sends it to the left edge.
TEST_F(InputBoundaries, OnlyTouchesBelowTheTopSeventyPointsSteer) {
    const struct {
        float y;
        bool steers;
    } cases[] = {{729, true}, {730, false}, {731, false}, {738, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        startBattle(1);
        switchOffEnemies();
        const engine::Point before = player()->position();
        touchDown({60, c.y});
        advanceSeconds(1);
        EXPECT_EQ(player()->position().x < before.x, c.steers);
        touchUp({60, c.y});
    }
}

// Frames of 1/60 s: the level clock runs 29 frames (0.483 s) or 31 frames (0.517 s) between
// the two touches.
TEST_F(InputBoundaries, ADoubleTapIsTwoTouchesLessThanHalfASecondApart) {
    const struct {
        int framesApart;
        bool uses;
    } cases[] = {{29, true}, {31, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesApart);
        startWithHeldShield();
        tap({240, 225});
        advanceFrames(c.framesApart - 1);  // the tap's own frame is the first
        tap({240, 225});
        EXPECT_EQ(data()->getHoldItem() == ITEM_EMPTY, c.uses);
        EXPECT_EQ(player()->isShieldTaken(), c.uses);
    }
}

// The result pop-up stores the result as it opens; a kill that lands later (the battle runs on
// under the result once the pause pop-up's continue resumes it) is stored by back-to-menu.
TEST_F(InputBoundaries, BackToTheMenuUnderTheResultsStoresTheScoreReachedSince) {
    CGameLayer* battle = startBattle(2);
    switchOffEnemies();
    data()->addScore(4321);
    battle->scoreCurLevel();
    ASSERT_EQ(battle->getState(), CGameLayer::kStateResults);
    ASSERT_EQ(data()->getScoreByLevel(2), 4321);
    data()->addScore(1000);
    ASSERT_TRUE(tapMenuItem(hud().pauseButton));
    ASSERT_TRUE(tapMenuItem(hud().backMainItem));
    EXPECT_EQ(data()->getScoreByLevel(2), 5321);
}
