// The level's end meets the player's plane: a plane lost as the boss dies, and a new plane still
// flying in when the level clears. The enemies are switched off; the boss's death is its report.

#include <vector>

#include "battle/combat_tags.h"
#include "battle/fake_targets.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "bosses/base_boss.h"
#include "engine/base/ref_ptr.h"
#include "frontend/game_statistics_layer.h"
#include "state/global_data.h"
#include "store/user_info_bean.h"
#include "support/battle_fixture.h"

namespace {

constexpr int kLevel = 2;  // its airport is hidden: the plane flies off the top

class LevelEnd : public BattleFixture {
protected:
    CGameLayer* startQuietBattle() {
        CGameLayer* battle = startBattle(kLevel);
        switchOffEnemies();
        advanceSeconds(3.1f);  // past the plane's protection at the start
        return battle;
    }
    // Destroyed the way enemy fire does it.
    static void shootDownPlane() {
        player()->underAttack(100000);
        ASSERT_TRUE(player()->isDead());
    }
    // What a boss does when it is destroyed: it reports its death.
    static void bossDies() {
        FakeBoss* boss = FakeBoss::make({});
        layer()->addChild(boss, 34);
        boss->died();
    }
    static bool showsWin(engine::Node* result) {
        return !spritesShowing(result, "win.png").empty();
    }
};

struct LostAsTheBossDies {
    float secondsBefore;  // from the plane's fatal hit to the boss's death
    int lives;            // stored lives left
};

class PlaneLostAsTheBossDies : public LevelEnd,
                               public ::testing::WithParamInterface<LostAsTheBossDies> {};

TEST_P(PlaneLostAsTheBossDies, TheLevelIsStillWonAndCostsNoLifeAndNoGold) {
    const LostAsTheBossDies c = GetParam();
    ASSERT_EQ(record()->updatelifeValue(c.lives), 0);
    CGameLayer* battle = startQuietBattle();
    const int gold = record()->getgoldValue();
    const int dollars = record()->getdollarValue();
    shootDownPlane();
    advanceSeconds(c.secondsBefore);
    ASSERT_EQ(player()->getCurState(), CPlayerSprite::kStateExploding);
    bossDies();

    ASSERT_TRUE(advanceUntil(30, [] {
        return layerChild(combat_tag::kResultLayer) || layerChild(combat_tag::kRebornLayer);
    }));
    EXPECT_EQ(layerChild(combat_tag::kRebornLayer), nullptr) << "no revive offer";
    engine::Node* result = layerChild(combat_tag::kResultLayer);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(showsWin(result));
    EXPECT_EQ(battle->getState(), CGameLayer::kStateResults);
    // No enemy was destroyed: one star's reward, credited once.
    EXPECT_EQ(record()->getgoldValue(), gold + GameStatisticsLayer::getRewardGlod(kLevel, 1));
    EXPECT_EQ(record()->getdollarValue(),
              dollars + GameStatisticsLayer::getRewardDollars(kLevel, 1));
    // The next level is current and unlocked (the unlock progress counts from 0).
    EXPECT_EQ(data()->getCurLevelData().levelId, kLevel + 1);
    EXPECT_EQ(data()->getCurUnlockLevel(), kLevel);
    // No new plane was flown in for the landing, so no life was spent on one.
    EXPECT_EQ(record()->getlifeValue(), c.lives);
    EXPECT_EQ(findAllByTag(combat_tag::kResultLayer).size(), 1u);
    EXPECT_EQ(findAllByTag(combat_tag::kPlayer).size(), 0u) << "the lost plane is gone";

    // The result's buttons resume the director; the battle asks nothing more of the player.
    director().resume();
    advanceSeconds(4);
    EXPECT_EQ(layerChild(combat_tag::kRebornLayer), nullptr);
    EXPECT_EQ(findAllByTag(combat_tag::kResultLayer).size(), 1u);
    EXPECT_EQ(record()->getgoldValue(), gold + GameStatisticsLayer::getRewardGlod(kLevel, 1));
}

INSTANTIATE_TEST_SUITE_P(HalfASecondOrTheSameFrame, PlaneLostAsTheBossDies,
                         ::testing::Values(LostAsTheBossDies{0.5f, 2}, LostAsTheBossDies{0, 2},
                                           LostAsTheBossDies{0.5f, 0}, LostAsTheBossDies{0, 0}));

TEST_F(LevelEnd, APlaneFlyingInWhenTheLevelClearsStaysOnAutoFlyWithoutFiring) {
    CGameLayer* battle = startQuietBattle();
    engine::RefPtr<CPlayerSprite> lost(player());
    shootDownPlane();
    ASSERT_TRUE(advanceUntil(2, [&] { return player() != lost.get(); }));
    advanceSeconds(0.4f);
    ASSERT_EQ(player()->getCurState(), CPlayerSprite::kStateEntering);
    bossDies();
    advanceFrames();
    ASSERT_EQ(battle->getState(), CGameLayer::kStateApproach);

    // The bullets of the lost plane may still fly; no new one may come.
    std::vector<engine::RefPtr<engine::Node>> flying;
    for (engine::Node* bullet : findAllByTag(combat_tag::kPlayerBullet)) {
        flying.emplace_back(bullet);
    }
    touchDown({100, 300});
    int frames = 0;
    while (battle->getState() < CGameLayer::kStateResults && frames < 30 * 60) {
        touchMove({100.0f + static_cast<float>(frames % 200), 300});
        ASSERT_NE(player()->getCurState(), CPlayerSprite::kStateFlying) << "frame " << frames;
        ASSERT_NEAR(player()->position().x, 240, 0.5f) << "steered, frame " << frames;
        for (engine::Node* bullet : findAllByTag(combat_tag::kPlayerBullet)) {
            bool old = false;
            for (const auto& known : flying) {
                old = old || known.get() == bullet;
            }
            ASSERT_TRUE(old) << "a new player bullet, frame " << frames;
        }
        ++frames;
    }
    touchUp({100, 300});
    EXPECT_EQ(battle->getState(), CGameLayer::kStateResults);
    EXPECT_NE(layerChild(combat_tag::kResultLayer), nullptr);
}

}  // namespace
