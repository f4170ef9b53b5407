// What a lost plane changes in the battle: the rockets go with it, and a revive bought in the
// boss fight goes back to that fight.

#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "bosses/base_boss.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/director.h"
#include "engine/ui/menu_item.h"
#include "frontend/reborn_layer.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"
#include "support/battle_fixture.h"

namespace {

class LostPlane : public BattleFixture {
protected:
    // Destroys the flying plane once its protection is over and waits until the battle has
    // dealt with the loss: a new plane, or the revive offer.
    void losePlane() {
        engine::RefPtr<CPlayerSprite> plane(player());
        ASSERT_NE(plane, nullptr);
        ASSERT_TRUE(advanceUntil(5, [&] {
            plane->underAttack(100000);
            return plane->isDead();
        }));
        ASSERT_TRUE(advanceUntil(5, [&] { return player() != plane || director().isPaused(); }));
    }
};

}  // namespace

TEST_F(LostPlane, ANewPlaneStartsWithoutRockets) {
    startBattle(1);
    switchOffEnemies();
    data()->addRocket(10);
    losePlane();
    EXPECT_EQ(data()->getRocket(), 0);
}

// The boss fight's level clock stands still; were the fight entered again, the clock would run
// on past the boss time and a second boss would come.
TEST_F(LostPlane, AReviveBoughtInTheBossFightGoesBackToIt) {
    CGameLayer* battle = startBattle(2);
    switchOffEnemies();
    director().stepFrames(1, battle->getLevelData().bossTime + 1 - battle->getLevelClock());
    ASSERT_EQ(battle->getState(), CGameLayer::kStateBoss);
    ASSERT_EQ(record()->updategoldValue(150), 0);
    while (!layerChild(combat_tag::kRebornLayer)) {
        losePlane();
        if (HasFatalFailure()) {
            return;
        }
    }
    const float clock = battle->getLevelClock();

    const RebornLayer* offer = findByType<RebornLayer>();
    ASSERT_TRUE(tapMenuItem([offer](const engine::MenuItem& item) {
        return item.tag() == RebornLayer::kReviveTag && isWithin(&item, offer);
    }));
    advanceSeconds(2);
    EXPECT_EQ(battle->getState(), CGameLayer::kStateBoss);
    EXPECT_EQ(battle->getLevelClock(), clock);
    EXPECT_EQ(layerChildren<BaseBoss>().size(), 1u);
}
