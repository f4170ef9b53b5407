// The HP-bottle exchange pop-up over the paused battle: no button or key leaves it open over a
// running battle.

#include "battle/battle_layout.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu_item.h"
#include "support/battle_fixture.h"

namespace {

class BottleOffer : public BattleFixture {
protected:
    // A battle whose bottles are drunk, with the offer of five more opened by the bottle button.
    CGameLayer* openOffer() {
        CGameLayer* battle = startBattle(1);
        switchOffEnemies();
        for (int drunk = 0; battle->getBottleCount() > 0 && drunk < 10; ++drunk) {
            tapMenuItem(battle->hud().bottleButton);
        }
        EXPECT_TRUE(tapMenuItem(battle->hud().bottleButton));
        EXPECT_TRUE(offer()->isVisible());
        EXPECT_TRUE(director().isPaused());
        return battle;
    }
    static engine::Node* offer() { return layerChild(combat_tag::kBuyHpLayer); }
    // True when the level clock moves over half a second.
    static bool battleRuns(const CGameLayer* battle) {
        const float clock = battle->getLevelClock();
        advanceSeconds(0.5f);
        return battle->getLevelClock() > clock;
    }
};

TEST_F(BottleOffer, PauseAndContinueCannotResumeTheBattleUnderIt) {
    CGameLayer* battle = openOffer();
    tapMenuItem(battle->hud().pauseButton);
    tapMenuItem(battle->hud().continueItem);
    EXPECT_TRUE(offer()->isVisible());
    EXPECT_FALSE(battleRuns(battle));
    EXPECT_FALSE(battle->hud().pauseBg->isVisible());

    // Closed, the battle goes on and the pause button works again.
    ASSERT_TRUE(tapMenuItem([](const engine::MenuItem& item) {
        return item.tag() == battle_layout::kBuyCloseTag && isWithin(&item, offer());
    }));
    EXPECT_FALSE(offer()->isVisible());
    EXPECT_TRUE(battleRuns(battle));
    EXPECT_TRUE(tapMenuItem(battle->hud().pauseButton));
    EXPECT_TRUE(battle->hud().pauseBg->isVisible());
    EXPECT_TRUE(director().isPaused());
}

TEST_F(BottleOffer, TheBackKeyClosesItAndThenPausesAsEver) {
    CGameLayer* battle = openOffer();
    pressBack();
    EXPECT_FALSE(offer()->isVisible());
    EXPECT_FALSE(battle->hud().pauseBg->isVisible());
    EXPECT_TRUE(battleRuns(battle));
    EXPECT_TRUE(battle->hud().pauseButton->isEnabled());
    EXPECT_TRUE(battle->hud().bottleButton->isEnabled());

    pressBack();
    EXPECT_TRUE(battle->hud().pauseBg->isVisible());
    EXPECT_FALSE(battleRuns(battle));
    pressBack();
    EXPECT_FALSE(battle->hud().pauseBg->isVisible());
    EXPECT_TRUE(battleRuns(battle));
}

}  // namespace
