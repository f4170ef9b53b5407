/*
 * Checks that selecteLevel() accepts the first and last level ids, 1 and 16, and ignores ids
 * beyond them.
 */
#include <gtest/gtest.h>

#include "state/global_data.h"
#include "state_test_folder.h"

namespace {

using LevelProgress = StateTestFolder;

TEST_F(LevelProgress, SelecteLevelTakesTheIdAndIgnoresOthers) {
    CGlobalData data;
    data.selecteLevel(16);
    const LEVEL_DATA endless = data.getCurLevelData();
    EXPECT_EQ(endless.levelId, 16);
    EXPECT_EQ(endless.mapSpeed, 110.0f);
    EXPECT_EQ(endless.bossTime, 120.0f);
    EXPECT_EQ(endless.name, "");
    // The current level is 16 here, so a fallback to level 1 would be noticed.
    for (int outside : {0, 17, -1}) {
        data.selecteLevel(outside);
        EXPECT_EQ(data.getCurLevelData().levelId, 16) << outside;
    }
    data.selecteLevel(1);
    EXPECT_EQ(data.getCurLevelData().levelId, 1);
}

}  // namespace
