/*
 * Checks the counters that the game state keeps during a battle and the reward it works out from
 * them. Units are counted as they appear and as they are destroyed; the two sums give the
 * destruction rate, and the rate and the kills give pending points and score, which are then paid
 * out in steps. resetLevelScore() starts a battle by clearing the battle's own counters and
 * boosts, while the endless counters and the wingman outlive it. Most tests call it before setting
 * anything up, because it would wipe what was set earlier.
 */
#include <gtest/gtest.h>

#include "state/global_data.h"
#include "state_test_folder.h"

namespace {

using BattleCounters = StateTestFolder;

// The gauge is filled hit by hit to one short of full, then once to full and once beyond, to show
// that it stops at exactly 100.
TEST_F(BattleCounters, GaugeFillsIn334HitsOr154WithTheBoost) {
    struct Case {
        bool accelerated;
        int hitsToFull;
    };
    for (const Case& c : {Case{false, 334}, Case{true, 154}}) {
        CGlobalData data;
        data.resetLevelScore();
        // Set after the reset, which turns the boost off.
        data.setUseBombAccelerate(c.accelerated);
        for (int hit = 1; hit < c.hitsToFull; ++hit) {
            data.addBombPercentage();
        }
        EXPECT_LT(data.getBombPercentage(), 100.0f) << c.accelerated;
        if (!c.accelerated) {
            // One hit adds 0.3: 333 hits give 99.9, and the next would give 100.2 but is cut to
            // 100. With the boost a hit adds about 0.65.
            EXPECT_NEAR(data.getBombPercentage(), 99.9f, 0.01f);
        }
        data.addBombPercentage();
        EXPECT_EQ(data.getBombPercentage(), 100.0f) << c.accelerated;
        data.addBombPercentage();
        EXPECT_EQ(data.getBombPercentage(), 100.0f);
        data.resetBombPercentage();
        EXPECT_EQ(data.getBombPercentage(), 0.0f);
    }
}

TEST_F(BattleCounters, AppearedAndDestroyedCounts) {
    CGlobalData data;
    data.resetLevelScore();
    data.addAirScore(ENEMY_MINE);
    data.addDesAirScore(ENEMY_MINE);
    // Mines and a kind below the first are left out of the counts, so they change neither the
    // kills nor the rate.
    data.addAirScore(static_cast<ENEMY_KINDS>(-1));
    EXPECT_EQ(data.getKillNumber(), 0);
    // With nothing appeared the rate is 0 instead of a division by zero.
    EXPECT_EQ(data.getDesPercentage(), 0);  // nothing counted has appeared

    data.addAirScore(ENEMY_PLANE_4);
    data.addAirScore(ENEMY_PLANE_4);
    data.addDesAirScore(ENEMY_PLANE_4);
    EXPECT_EQ(data.getAirScoreByIndex(ENEMY_PLANE_4), 2);
    EXPECT_EQ(data.getDesAirScoreByIndex(ENEMY_PLANE_4), 1);
    EXPECT_EQ(data.getKillNumber(), 1);
    EXPECT_EQ(data.getAirScoreByIndex(ENEMY_MINE), 0);

    // Ground units count in pairs of kinds and do not raise the kill count.
    data.addArmyScore(ARMY_UNIT_6);
    data.addDesArmyScore(ARMY_UNIT_6);
    // Kinds 5 and 6 share one count, so a unit 6 is read back through unit 5, while unit 4 belongs
    // to another pair.
    EXPECT_EQ(data.getArmyScoreByIndex(ARMY_UNIT_5), 1);
    EXPECT_EQ(data.getDesArmyScoreByIndex(ARMY_UNIT_5), 1);
    EXPECT_EQ(data.getDesArmyScoreByIndex(ARMY_UNIT_4), 0);
    EXPECT_EQ(data.getKillNumber(), 1);
    // Value 8 is no counted kind: adding it does nothing and reading it gives 0.
    data.addArmyScore(static_cast<ARMY_KINDS>(8));
    EXPECT_EQ(data.getArmyScoreByIndex(static_cast<ARMY_KINDS>(8)), 0);

    // 2 destroyed of 3 appeared.
    EXPECT_EQ(data.getDesPercentage(), 66);

    data.resetLevelScore();
    EXPECT_EQ(data.getAirScoreByIndex(ENEMY_PLANE_4), 0);
    EXPECT_EQ(data.getKillNumber(), 0);
}

// The rate is a whole percentage cut downwards, as 5 of 7 is 71.4 and gives 71. It is 0 when
// nothing appeared and at most 100, even for 3 destroyed of 1.
TEST_F(BattleCounters, DestructionRate) {
    struct Case {
        int appeared, destroyed, rate;
    };
    for (const Case& c :
         {Case{3, 1, 33}, Case{4, 4, 100}, Case{0, 0, 0}, Case{7, 5, 71}, Case{1, 3, 100}}) {
        CGlobalData data;
        data.resetLevelScore();
        for (int i = 0; i < c.appeared; ++i) {
            data.addAirScore(ENEMY_PLANE_1);
        }
        for (int i = 0; i < c.destroyed; ++i) {
            // Aircraft appear but ground units are destroyed, which shows that the rate is taken
            // over both sorts together.
            data.addDesArmyScore(ARMY_UNIT_1);
        }
        EXPECT_EQ(data.getDesPercentage(), c.rate) << c.destroyed << " of " << c.appeared;
    }
}

TEST_F(BattleCounters, RocketsHoldSlotAndBattleReset) {
    CGlobalData data;
    data.resetLevelScore();
    // The stock is held between 0 and 99: 150 becomes 99, taking 96 leaves 3, and taking 5 more
    // stops at 0.
    data.addRocket(150);
    EXPECT_EQ(data.getRocket(), 99);
    data.reduceRocket(96);
    data.reduceRocket(5);
    EXPECT_EQ(data.getRocket(), 0);
    data.addRocket(3);
    // Three rockets are in stock here, so the 0 below comes from this reset.
    data.resetPlayerData();
    EXPECT_EQ(data.getRocket(), 0);

    data.addRocket(4);
    data.setHoldItem(ITEM_SHIELD_TAKEN);
    data.addScore(250);
    data.setLevelClear(false);  // clears whatever the argument
    EXPECT_TRUE(data.isLevelClear());
    data.setIsWingman(true);
    data.setUseBlood(true);
    data.setUseWingman(true);
    data.setUseInvincible(true);
    data.setUseBombAccelerate(true);
    data.addBombPercentage();
    // Despite its name this counts one up, both the endless number and the bosses killed. The
    // battle reset below clears the second and keeps the first.
    data.resetEndlessData();

    data.resetLevelScore();
    EXPECT_EQ(data.getRocket(), 0);
    EXPECT_EQ(data.getHoldItem(), ITEM_EMPTY);
    EXPECT_EQ(data.getCurScore(), 0);
    EXPECT_FALSE(data.isLevelClear());
    EXPECT_EQ(data.getBombPercentage(), 0.0f);
    EXPECT_EQ(data.getKillBossNumber(), 0);
    EXPECT_FALSE(data.isUseBlood());
    EXPECT_FALSE(data.isUseWingman());
    EXPECT_FALSE(data.isUseInvincible());
    EXPECT_FALSE(data.isUseBombAccelerate());
    // Kept across battles.
    EXPECT_TRUE(data.isExistWingman());
    EXPECT_EQ(data.getEndlessNum(), 1);
}

// The wait is measured in battle time, which moves only through upDateGameTime(), and a drop
// starts it anew.
TEST_F(BattleCounters, ItemDropsNeedSixSecondsOfBattle) {
    CGlobalData data;
    data.upDateGameTime(5.9f);
    EXPECT_FALSE(data.isDropItem());
    data.upDateGameTime(0.1f);
    EXPECT_TRUE(data.isDropItem());

    // Recorded at 6.0 s, so the next drop may come at 12.0 s: 3.0 + 2.9 is still too short, and
    // the last 0.1 completes it.
    data.recordDropTime();
    EXPECT_FALSE(data.isDropItem());
    data.upDateGameTime(3.0f);
    data.upDateGameTime(2.9f);
    EXPECT_FALSE(data.isDropItem());
    data.upDateGameTime(0.1f);
    EXPECT_TRUE(data.isDropItem());
}

TEST_F(BattleCounters, EndlessCountersSurviveBattles) {
    CGlobalData data;
    EXPECT_EQ(data.getEndlessNum(), 0);
    EXPECT_FALSE(data.isRefreshEndlessData());
    data.resetLevelScore();
    // Each call adds one to both counters and raises the refresh flag, which stays up until it is
    // lowered by resetRefreshData(false).
    data.resetEndlessData();
    data.resetEndlessData();
    EXPECT_EQ(data.getEndlessNum(), 2);
    EXPECT_EQ(data.getKillBossNumber(), 2);
    EXPECT_TRUE(data.isRefreshEndlessData());
    data.resetRefreshData(false);
    EXPECT_FALSE(data.isRefreshEndlessData());
    data.setEndlessBossID(6);
    // A new battle clears the bosses killed, but the endless number and the boss ID carry over.
    data.resetLevelScore();
    EXPECT_EQ(data.getEndlessNum(), 2);
    EXPECT_EQ(data.getEndlessBossID(), 6);
    EXPECT_EQ(data.getKillBossNumber(), 0);
}

TEST_F(BattleCounters, InvincibilityIsNeverUsedInTheEndlessLevel) {
    CGlobalData data;
    // Set before either level is chosen, so the level alone makes the difference between the two
    // answers.
    data.setUseInvincible(true);
    data.selecteLevel(1);
    EXPECT_TRUE(data.isUseInvincible());
    data.selecteLevel(16);
    EXPECT_FALSE(data.isUseInvincible());
}

// A step moves at most 100 score and one point from pending to earned, for the count-up shown to
// the player. The return value is true when nothing was left to move.
TEST_F(BattleCounters, CountUpMovesThePendingRewardInSteps) {
    CGlobalData data;
    EXPECT_TRUE(data.convertRewardScore());  // nothing pending right after creation
    EXPECT_EQ(data.getCurScore(), 0);

    // 25 of 27 destroyed in a cleared level: 250 pending score, and at 92 % the level earns 2
    // points.
    data.resetLevelScore();
    data.selecteLevel(2);
    for (int i = 0; i < 27; ++i) {
        data.addAirScore(ENEMY_PLANE_2);
    }
    for (int i = 0; i < 25; ++i) {
        data.addDesAirScore(ENEMY_PLANE_2);
    }
    data.setLevelClear(true);
    // 25 of 27 is 92.6 %, cut to 92. The reward is counted after the kills and the clear flag are
    // in, since it is worked out from both.
    data.countCurLevelReward(2);

    const int pointsBefore = data.getPlayerPoint();
    // The 250 score takes three steps of 100, 100 and 50, while the two points are used up after
    // the second.
    const int expectedScores[] = {100, 200, 250};
    const int expectedPoints[] = {1, 2, 2};
    for (int step = 0; step < 3; ++step) {
        // The step that moves the last 50 still answers false; the call after it is the first to
        // find nothing.
        EXPECT_FALSE(data.convertRewardScore()) << step;
        EXPECT_EQ(data.getCurScore(), expectedScores[step]) << step;
        EXPECT_EQ(data.getPlayerPoint() - pointsBefore, expectedPoints[step]) << step;
    }
    EXPECT_TRUE(data.convertRewardScore());
}

// Points start at 80 %: 70 % earns 0, 80 % earns 1, 90 % earns 2 and 100 % earns 3.
TEST_F(BattleCounters, LevelPointsFollowTheDestructionRate) {
    struct Case {
        int destroyedOfTen;
        int earned;
    };
    for (const Case& c : {Case{7, 0}, Case{8, 1}, Case{9, 2}, Case{10, 3}}) {
        CGlobalData data;
        data.resetLevelScore();
        for (int i = 0; i < 10; ++i) {
            data.addAirScore(ENEMY_PLANE_1);
        }
        for (int i = 0; i < c.destroyedOfTen; ++i) {
            data.addDesAirScore(ENEMY_PLANE_1);
        }
        // Points are compared with this start, while the score is read as it stands, ten for each
        // plane destroyed.
        const int before = data.getPlayerPoint();
        data.countCurLevelReward(5);  // not cleared: nothing pending
        EXPECT_TRUE(data.convertRewardScore());
        data.setLevelClear(true);
        data.countCurLevelReward(5);
        data.convertAllRewardScore();
        EXPECT_EQ(data.getPlayerPoint() - before, c.earned) << c.destroyedOfTen;
        EXPECT_EQ(data.getCurScore(), 10 * c.destroyedOfTen);

        // A second count for the same level earns only what the better rate adds.
        data.countCurLevelReward(5);
        data.convertAllRewardScore();
        // The rate is the same as in the first count, so the points do not rise again.
        EXPECT_EQ(data.getPlayerPoint() - before, c.earned);
    }
}

// The pending score counts ground units destroyed as well as air enemies, ten points each.
TEST_F(BattleCounters, PendingRewardScoreCountsGroundKills) {
    CGlobalData data;
    data.resetLevelScore();
    data.selecteLevel(4);
    for (ARMY_KINDS kind : {ARMY_UNIT_1, ARMY_UNIT_6, ARMY_UNIT_8}) {
        data.addArmyScore(kind);
        data.addDesArmyScore(kind);
    }
    data.addAirScore(ENEMY_PLANE_3);
    data.addDesAirScore(ENEMY_PLANE_3);
    data.addAirScore(ENEMY_PLANE_3);
    data.addDesAirScore(ENEMY_PLANE_3);
    data.setLevelClear(true);
    data.countCurLevelReward(4);
    // Three ground units and two planes make 5 x 10 = 50, which fits in a single step.
    EXPECT_FALSE(data.convertRewardScore());
    EXPECT_EQ(data.getCurScore(), 50);
    EXPECT_EQ(data.getKillNumber(), 2);  // ground units are not kills
}

// One of one destroyed is a rate of 100 %, worth three points in a mission. Levels 0, 16 and 17
// earn none, but the 10 score for the kill is still paid.
TEST_F(BattleCounters, CountUpOutsideTheMissionsEarnsNoPoints) {
    for (int levelId : {0, 16, 17}) {
        CGlobalData data;
        data.resetLevelScore();
        data.addAirScore(ENEMY_PLANE_1);
        data.addDesAirScore(ENEMY_PLANE_1);
        data.setLevelClear(true);
        data.countCurLevelReward(levelId);
        data.convertAllRewardScore();
        EXPECT_EQ(data.getPlayerPoint(), 0) << levelId;
        EXPECT_EQ(data.getCurScore(), 10) << levelId;
    }
}

}  // namespace
