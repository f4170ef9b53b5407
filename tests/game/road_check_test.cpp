// What a scripted road through the launcher left in its data folder, read through the game's
// own stores and checked against the road's plan: the result pop-up's reward credited once, the
// revives paid, the level progress, the best score and points, and today's statistics row. The
// road's runner starts it after the launcher, with VORLENK_ROAD_DATA and VORLENK_ROAD_PLAN.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/file_utils.h"
#include "engine/storage/settings_store.h"
#include "frontend/app_delegate.h"
#include "road_plan.h"
#include "state/settings_keys.h"
#include "store/db_util.h"
#include "store/every_day_statistic_bean.h"
#include "store/user_info_bean.h"

namespace {

class AfterTheRoad : public testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("VORLENK_ROAD_DATA");
        const char* planFile = std::getenv("VORLENK_ROAD_PLAN");
        ASSERT_TRUE(folder && planFile) << "VORLENK_ROAD_DATA and VORLENK_ROAD_PLAN must be set";
        std::string error;
        std::optional<RoadPlan> read = readRoadPlan(planFile, &error);
        ASSERT_TRUE(read) << error;
        plan = *read;
        engine::FileUtils::setWritablePath(folder);
        engine::SettingsStore::resetShared();
        AppDelegate::applyEngineSettings();
        ASSERT_EQ(DBUtil::getUserInfoFromDB(&record), 0) << "the player's record cannot be read";
    }
    void TearDown() override { DBUtil::closeDB(); }

    static engine::SettingsStore& settings() { return engine::SettingsStore::shared(); }
    bool isMission() const { return plan.level <= 15; }

    RoadPlan plan;
    UserInfoBean record;
};

// The result pop-up's rule: a won mission L pays 5 L gold and 50 (L + 1) dollars with five stars
// and 80 % of both with fewer; the endless level pays for k bosses beaten 5 k and 50 (k + 1); a
// lost mission pays nothing. Boosts cost dollars, revives 100 gold each.
TEST_F(AfterTheRoad, TheResultsRewardIsCreditedOnce) {
    const int gold = record.getgoldValue() - plan.gold + 100 * plan.revives;
    const int dollars = record.getdollarValue() - plan.dollars + plan.boostPrice();
    const int n = plan.level;
    if (!isMission()) {
        const int bosses = gold / 5;
        EXPECT_GE(bosses, plan.bossesAtLeast) << "credited " << gold << " gold";
        EXPECT_EQ(gold, 5 * bosses);
        EXPECT_EQ(dollars, bosses > 0 ? 50 * (bosses + 1) : 0) << "for " << bosses << " bosses";
    } else if (!plan.won) {
        EXPECT_EQ(gold, 0);
        EXPECT_EQ(dollars, 0);
    } else if (gold == 5 * n) {
        EXPECT_EQ(dollars, 50 * (n + 1)) << "five stars";
    } else {
        EXPECT_EQ(gold, 4 * n) << "neither five stars' gold nor fewer stars'";
        EXPECT_EQ(dollars, 40 * (n + 1)) << "fewer than five stars";
    }
}

TEST_F(AfterTheRoad, LivesAndBottlesAreWhatTheBattleLeft) {
    // A won road loses no plane; a lost one spends every life, the revived ones included.
    EXPECT_EQ(record.getlifeValue(), plan.won ? plan.lives : 0);
    // The pre-start pop-up's bottles boost adds five; the HP-bottle button spends them.
    EXPECT_GE(record.getbloodVolume(), 0);
    EXPECT_LE(record.getbloodVolume(), plan.bottles + (plan.bought("blood") ? 5 : 0));
}

TEST_F(AfterTheRoad, TheLevelsProgressAndBestScoreAreStored) {
    const int unlocked = settings().getInt(settings_keys::planeLevelUnlock(0));
    if (plan.won && plan.level <= 14) {
        EXPECT_EQ(unlocked, std::max(plan.unlocked, plan.level)) << "the next level opens";
    } else {
        EXPECT_EQ(unlocked, plan.unlocked) << "nothing more opens";
    }
    // Every button that leaves the results stores the run's score as the level's best.
    EXPECT_GT(settings().getInt(settings_keys::levelScore(plan.level)), 0);
    if (plan.level < 16) {
        EXPECT_EQ(settings().getInt(settings_keys::levelScore(plan.level + 1)), 0)
            << "the next level's best score is untouched";
        EXPECT_EQ(settings().getInt(settings_keys::levelPoint(plan.level)), 0)
            << "the battle's count-up gives no level points";
    }
}

TEST_F(AfterTheRoad, TodaysStatisticsRowHoldsTheBattle) {
    EveryDayStatisticBean today;
    ASSERT_EQ(DBUtil::getEveryDayStatisticByGameDate(DBUtil::getCurrentSystemTimeString(), &today),
              0);
    EXPECT_EQ(today.getdeepestPageNum(), 3) << "a battle was reached";
    // The level last started: the next one after the result pop-up's next-level button.
    EXPECT_EQ(today.getmaxCheckpoint(), plan.leave == "next" ? plan.level + 1 : plan.level);
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 1);
}

}  // namespace
