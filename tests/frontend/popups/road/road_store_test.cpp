// What the scripted road through the launcher left in its data folder, read through the game's
// own stores: the result pop-up's reward in the save file, the unlocked level and the best
// score in the settings. Run by road_check.cmake after the launcher, with the folder in
// VORLENK_ROAD_DATA.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/file_utils.h"
#include "engine/storage/settings_store.h"
#include "frontend/app_delegate.h"
#include "state/settings_keys.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"

namespace {

// What road_check.cmake gives the player before the road, and what the boosts cost.
constexpr int kGoldBefore = 100000;
constexpr int kDollarsBefore = 100000;
constexpr int kBoostsBought = 3000 + 3000 + 4000;  // HP bottles, wingmen, invincibility
constexpr int kRevivePrice = 100;

class AfterTheRoad : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("VORLENK_ROAD_DATA");
        ASSERT_NE(folder, nullptr) << "VORLENK_ROAD_DATA names no data folder";
        engine::FileUtils::setWritablePath(folder);
        engine::SettingsStore::resetShared();
        AppDelegate::applyEngineSettings();
        DBUtil::closeDB();
        DBPATH.clear();
    }
    void TearDown() override { DBUtil::closeDB(); }

    static engine::SettingsStore& settings() { return engine::SettingsStore::shared(); }
};

// Level 1 pays 5 gold and 100 dollars with five stars, 4 and 80 with fewer; the road paid for
// the boosts in dollars and for any revive in gold.
TEST_F(AfterTheRoad, TheSaveFileHoldsTheFirstLevelsRewardOnce) {
    UserInfoBean record;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&record), 0);
    const int dollars = record.getdollarValue() - (kDollarsBefore - kBoostsBought);
    ASSERT_TRUE(dollars == 100 || dollars == 80) << "credited " << dollars << " dollars";
    const int gold = record.getgoldValue() - kGoldBefore;
    const int revives = gold < 0 ? (-gold + kRevivePrice - 1) / kRevivePrice : 0;
    EXPECT_EQ(gold + revives * kRevivePrice, dollars == 100 ? 5 : 4)
        << "credited " << gold << " gold after " << revives << " revives";
}

TEST_F(AfterTheRoad, TheSettingsHoldTheUnlockedLevelAndTheBestScore) {
    EXPECT_EQ(settings().getInt(settings_keys::planeLevelUnlock(0)), 1);
    EXPECT_GT(settings().getInt(settings_keys::levelScore(1)), 0);
    EXPECT_EQ(settings().getInt(settings_keys::levelScore(2)), 0);
}

}  // namespace
