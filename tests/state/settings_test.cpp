/*
 * Checks which values CGlobalData keeps in the settings store, when it writes them and how it
 * treats odd values found there. The usual path is to build an object so that the defaults exist,
 * change the store or the object, call restart() to drop the store's memory, and then read the
 * store or build a second object from the file. Direct edits of the store need flush() before
 * restart(), while setOption(), setRewardByLevel() and setLevelID() are expected to reach the file
 * by themselves. Values such as -1 and -7 serve as markers that show whether a key was written.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "engine/storage/settings_store.h"
#include "state/global_data.h"
#include "state_test_folder.h"

namespace {

class StoredSettings : public StateTestFolder {
protected:
    // The shared store is asked for on each call and no reference is kept, so the helper still
    // gives the current store after restart().
    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

    // As if the game were started again: the store is read back from its file.
    static void restart() { engine::SettingsStore::resetShared(); }
};

TEST_F(StoredSettings, FirstStartWritesEveryKeyWithItsDefault) {
    CGlobalData data;

    // The fallbacks differ from the defaults, so each key must have been written.
    EXPECT_TRUE(store().getBool("isExisted"));
    const std::pair<const char*, int> ints[] = {
        {"PlayerPoint", 0},  {"PlayerSpeed", 5},        {"PlayerArmor", 5},
        {"PlayerAttack", 5}, {"PlayerBouns", 5},        {"Level01Point", 0},
        {"Level15Point", 0}, {"Level01Score", 0},       {"Level16Score", 0},
        {"LevelUnlock", 0},  {"Plane00LevelUnlock", 0}, {"Plane05LevelUnlock", 0},
        {"PlaneUnlock", 0},
    };
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(store().getInt(key, -7), value) << key;
    }
    // These names lie just outside the written ranges: scores run from level 01 to 16, points stop
    // at 15 because the endless level has none, and planes run from 00 to 05.
    for (const char* absent :
         {"Level16Point", "Level00Score", "Level17Score", "Plane06LevelUnlock"}) {
        EXPECT_EQ(store().getInt(absent, -7), -7) << absent;
    }
    const std::pair<const char*, bool> bools[] = {
        {"Music", false},   {"FX", false}, {"Touch", true},
        {"Gravity", false}, {"Run", true}, {"Double", false},
    };
    for (const auto& [key, value] : bools) {
        EXPECT_EQ(store().getBool(key, !value), value) << key;
    }
    EXPECT_EQ(store().getFloat("MusicValue", -1.0f), 0.4f);
    EXPECT_EQ(store().getFloat("FXValue", -1.0f), 0.5f);
    EXPECT_EQ(store().getFloat("Difficulty", -1.0f), 0.0f);

    EXPECT_FALSE(data.isOpenMusic());
    EXPECT_FALSE(data.isOpenFX());
    EXPECT_EQ(data.getMusicVolume(), 0.4f);
    EXPECT_EQ(data.getFXVolume(), 0.5f);
    EXPECT_EQ(data.getDifficultyVolume(), 0.0f);
    EXPECT_TRUE(data.isTouchControl());
    EXPECT_FALSE(data.isGravityControl());
    EXPECT_TRUE(data.isRunControl());
    EXPECT_FALSE(data.isDoubleControl());
    EXPECT_EQ(data.getPlayerPoint(), 0);
    EXPECT_EQ(data.getTotalScore(), 0);
    EXPECT_EQ(data.getCurUnlockLevel(), 0);
    EXPECT_EQ(data.getUnlockPlane(), 0);
}

TEST_F(StoredSettings, OptionsRoundTripThroughTheStoreFile) {
    {
        CGlobalData data;
        // Each option is set to something other than its default, so one that is not stored would
        // come back as the default and fail below.
        data.setMusicONOFF(true);
        data.setFXONOFF(true);
        data.setMusicVolume(0.1f);
        data.setFXVolume(0.9f);
        data.setDifficultyVolume(0.7f);
        data.setTouchControl(false);
        data.setGravityControl(true);
        data.setRunControl(false);
        data.setDoubleControl(true);
        data.setOption();
    }
    restart();
    CGlobalData next;
    EXPECT_TRUE(next.isOpenMusic());
    EXPECT_TRUE(next.isOpenFX());
    // 0.1f has no exact binary form, so this exact comparison also requires the file to keep
    // enough digits to give the same float back.
    EXPECT_EQ(next.getMusicVolume(), 0.1f);
    EXPECT_EQ(next.getFXVolume(), 0.9f);
    EXPECT_EQ(next.getDifficultyVolume(), 0.7f);
    EXPECT_FALSE(next.isTouchControl());
    EXPECT_TRUE(next.isGravityControl());
    EXPECT_FALSE(next.isRunControl());
    EXPECT_TRUE(next.isDoubleControl());
}

TEST_F(StoredSettings, OptionSettersAloneStoreNothing) {
    {
        CGlobalData data;
        data.setMusicONOFF(true);
        data.setMusicVolume(0.2f);
        // The flush rules out that the new values were merely waiting in the store: without
        // setOption() they did not get there at all.
        store().flush();
    }
    restart();
    CGlobalData next;
    EXPECT_FALSE(next.isOpenMusic());
    EXPECT_EQ(next.getMusicVolume(), 0.4f);
}

TEST_F(StoredSettings, LaterStartsLoadWithoutRewritingTheDefaults) {
    {
        // Building the first object writes the defaults, so the edits have to come after it. A
        // second start that wrote them again would wipe the edits out.
        CGlobalData first;
        store().setInt("Level03Score", 500);
        store().setInt("Level16Score", 1200);
        store().setInt("PlayerPoint", 7);
        store().setInt("Plane00LevelUnlock", 4);
        store().setInt("PlaneUnlock", 2);
        store().setFloat("Difficulty", 0.5f);
        store().flush();
    }
    restart();
    CGlobalData next;
    EXPECT_EQ(next.getScoreByLevel(3), 500);
    EXPECT_EQ(next.getScoreByLevel(16), 1200);
    EXPECT_EQ(next.getScoreByLevel(17), 0);
    // 500 + 1200; the other levels still hold their default 0.
    EXPECT_EQ(next.getTotalScore(), 1700);
    EXPECT_EQ(next.getPlayerPoint(), 7);
    EXPECT_EQ(next.getCurUnlockLevel(), 4);
    EXPECT_EQ(next.getUnlockPlane(), 2);
    EXPECT_EQ(next.getDifficultyVolume(), 0.5f);

    // loadProData replaces what is in memory, however often it runs. The total score is
    // computed when the object is built and by each recorded result only.
    const int totalAtCreation = next.getTotalScore();
    // After these edits the best scores add up to 800 + 1200 = 2000, yet the total stays at 1700
    // through all three reloads.
    store().setInt("Plane00LevelUnlock", 6);
    store().setInt("Level03Score", 800);
    next.loadProData();
    next.loadProData();
    next.loadProData();
    EXPECT_EQ(next.getCurUnlockLevel(), 6);
    EXPECT_EQ(next.getScoreByLevel(3), 800);
    EXPECT_EQ(next.getTotalScore(), totalAtCreation);
}

TEST_F(StoredSettings, EditedFractionsAreBroughtBackIntoRange) {
    {
        CGlobalData first;
        // NaN fails every ordered comparison, so a plain range check cannot place it and the
        // default 0.4 is used instead. 7.5 and -2 go to the nearest limit, 1 and 0.
        store().setFloat("MusicValue", std::numeric_limits<float>::quiet_NaN());
        store().setFloat("FXValue", 7.5f);
        store().setFloat("Difficulty", -2.0f);
        store().flush();
    }
    restart();
    CGlobalData next;
    EXPECT_EQ(next.getMusicVolume(), 0.4f);
    EXPECT_EQ(next.getFXVolume(), 1.0f);
    EXPECT_EQ(next.getDifficultyVolume(), 0.0f);
    next.selecteLevel(1);
    // A difficulty of -2 used as stored would double the hit points: 60 x (1 + 1) = 120.
    EXPECT_EQ(next.getDataByKind(PLAYER_PLANE_1).hp, 60);
}

// Each stored best score may be any int; their total must not overflow.
TEST_F(StoredSettings, TheTotalOfExtremeBestScoresIsClampedNotOverflowed) {
    struct Case {
        int first, second, total;
    };
    // The third case needs no clamping, since the largest and smallest int add up to -1. The last
    // one is an ordinary sum.
    for (const Case& c : {Case{INT_MAX, 5, INT_MAX}, Case{INT_MIN, -1, INT_MIN},
                          Case{INT_MAX, INT_MIN, -1}, Case{1000, 234, 1234}}) {
        {
            CGlobalData first;
            store().setInt("Level01Score", c.first);
            store().setInt("Level16Score", c.second);
            store().flush();
        }
        restart();
        CGlobalData next;
        EXPECT_EQ(next.getTotalScore(), c.total) << c.first << " + " << c.second;
        // This object has earned no score, so level 2 gets no new best and the total must come out
        // the same.
        next.setRewardByLevel(2);  // computes the total again
        EXPECT_EQ(next.getTotalScore(), c.total) << c.first << " + " << c.second;
    }
}

// The reward count-up multiplies the stored level points and adds to the player's points.
TEST_F(StoredSettings, EditedPointsCannotOverflowTheRewardCountUp) {
    {
        CGlobalData first;
        // Level points count from 0 to 3, so these two edits lie below and above the range, and
        // the player's points have no room left to grow.
        store().setInt("Level05Point", INT_MIN);
        store().setInt("Level06Point", 9);
        store().setInt("PlayerPoint", INT_MAX);
        store().flush();
    }
    restart();
    CGlobalData next;
    for (int levelId : {5, 6}) {
        next.resetLevelScore();
        // Ten of each call make ten enemy planes with all ten destroyed, which is the full share
        // needed for 3 points.
        for (int i = 0; i < 10; ++i) {
            next.addAirScore(ENEMY_PLANE_1);
            next.addDesAirScore(ENEMY_PLANE_1);
        }
        next.setLevelClear(true);
        next.countCurLevelReward(levelId);  // 100 %: level 5 earns from 0 up to 3, level 6 none
        next.convertAllRewardScore();
        next.setRewardByLevel(levelId);
    }
    // Level 5 rises from 0 to 3. Level 6 has its 9 cut to 3, so there is nothing left to earn.
    EXPECT_EQ(store().getInt("Level05Point"), 3);
    EXPECT_EQ(store().getInt("Level06Point"), 3);
    // Adding the 3 points of level 5 would pass the largest int, so the sum stops there.
    EXPECT_EQ(next.getPlayerPoint(), INT_MAX);
}

TEST_F(StoredSettings, ANegativeStoredProgressOpensTheFirstLevelOnly) {
    {
        CGlobalData first;
        store().setInt("Plane00LevelUnlock", -3);
        store().flush();
    }
    restart();
    CGlobalData next;
    EXPECT_EQ(next.getCurUnlockLevel(), 0);
    // The negative value must not disturb later progress: index 2 lies above 0 and is taken as
    // usual.
    next.setLevelID(2);
    EXPECT_EQ(next.getCurUnlockLevel(), 2);
}

TEST_F(StoredSettings, RewardStoresABeatenBestScoreAndTheLevelPoints) {
    CGlobalData data;
    store().setInt("Level03Score", 800);
    data.loadProData();
    data.resetLevelScore();

    // A score equal to the best is not a new best; the points are stored all the same. The
    // markers show which keys were written.
    data.addScore(800);
    // The best score used for the comparison is the 800 loaded into memory. If the store were
    // consulted, 800 would beat -1 and the marker would be overwritten.
    store().setInt("Level03Score", -1);
    store().setInt("Level03Point", -1);
    store().setInt("PlayerPoint", -1);
    data.setRewardByLevel(3);
    EXPECT_EQ(store().getInt("Level03Score"), -1);
    EXPECT_EQ(store().getInt("Level03Point"), 0);
    EXPECT_EQ(store().getInt("PlayerPoint"), 0);

    // The level score goes on from 800, so one more point makes 801 and beats the best.
    data.addScore(1);
    data.setRewardByLevel(3);
    EXPECT_EQ(store().getInt("Level03Score"), 801);
    EXPECT_EQ(data.getScoreByLevel(3), 801);
    EXPECT_EQ(data.getTotalScore(), 801);

    // Saved on disk, not only in memory.
    restart();
    EXPECT_EQ(store().getInt("Level03Score"), 801);
}

TEST_F(StoredSettings, RewardOfTheEndlessLevelStoresTheBestScoreOnly) {
    CGlobalData data;
    data.resetLevelScore();
    data.addScore(4000);
    store().setInt("PlayerPoint", -1);
    data.setRewardByLevel(16);
    EXPECT_EQ(store().getInt("Level16Score"), 4000);
    // The fallback comes back, so no points key was made for the endless level. The player's
    // points are still written, as the lost marker below shows.
    EXPECT_EQ(store().getInt("Level16Point", -7), -7);
    EXPECT_EQ(store().getInt("PlayerPoint"), 0);
    EXPECT_EQ(data.getTotalScore(), 4000);
}

TEST_F(StoredSettings, RewardOutsideTheLevelsTouchesNoLevel) {
    CGlobalData data;
    data.resetLevelScore();
    data.addScore(300);
    // The object holds a score of 300, which would beat the best score 0 of any real level, so a
    // wrongly mapped id would show up in the loop.
    for (int levelId : {0, 17, -2}) {
        data.setRewardByLevel(levelId);
        for (int id = 1; id <= 16; ++id) {
            EXPECT_EQ(data.getScoreByLevel(id), 0) << levelId;
        }
        EXPECT_EQ(data.getTotalScore(), 0);
    }
    for (const char* absent : {"Level00Score", "Level17Score", "Level00Point", "Level17Point"}) {
        EXPECT_EQ(store().getInt(absent, -7), -7) << absent;
    }
}

TEST_F(StoredSettings, RewardTwiceChangesNothingMore) {
    CGlobalData data;
    data.resetLevelScore();
    data.selecteLevel(5);
    for (int i = 0; i < 10; ++i) {
        data.addAirScore(ENEMY_PLANE_1);
        data.addDesAirScore(ENEMY_PLANE_1);
        data.addScore(50);
    }
    data.setLevelClear(true);
    data.countCurLevelReward(5);
    data.convertAllRewardScore();
    data.setRewardByLevel(5);
    // The second call finds 600 as the best score, which 600 does not beat, and it must not add
    // the 3 points again to make 6.
    data.setRewardByLevel(5);
    restart();
    // Ten times 50 makes 500, and the reward steps add the other 100.
    EXPECT_EQ(store().getInt("Level05Score"), 600);
    EXPECT_EQ(store().getInt("Level05Point"), 3);
    EXPECT_EQ(store().getInt("PlayerPoint"), 3);
    CGlobalData next;
    EXPECT_EQ(next.getTotalScore(), 600);
    EXPECT_EQ(next.getPlayerPoint(), 3);
}

TEST_F(StoredSettings, SetLevelIdChoosesTheLevelAndRaisesTheProgress) {
    CGlobalData data;
    store().setInt("Plane00LevelUnlock", 2);
    store().flush();
    data.loadProData();

    struct Step {
        unsigned index;
        int currentLevelId;
        int progress;
    };
    // The steps share one object and build on each other, so their order matters. The index counts
    // from 0 and the level id is index + 1. Progress rises only when the index is above it and
    // belongs to a mission: index 3 lifts 2 to 3, index 1 leaves 3, and index 15 selects level 16
    // without counting.
    const Step steps[] = {
        {0, 1, 2},                  // an older level: nothing stored
        {3, 4, 3},                  // the next one after a win: stored
        {1, 2, 3},    {15, 16, 3},  // after the last mission: the endless level, no progress
        {16, 16, 3},                // no such row: nothing changes
        {14, 15, 14},
    };
    for (const Step& step : steps) {
        data.setLevelID(step.index);
        EXPECT_EQ(data.getCurLevelData().levelId, step.currentLevelId) << step.index;
        EXPECT_EQ(data.getCurUnlockLevel(), step.progress) << step.index;
        // Dropping the store after each step shows that the progress is in the file and not just
        // in memory.
        restart();
        EXPECT_EQ(store().getInt("Plane00LevelUnlock"), step.progress) << step.index;
    }
    // The progress is stored under plane 00 only, so the key of the next plane keeps its default.
    EXPECT_EQ(store().getInt("Plane01LevelUnlock", -1), 0);
}

TEST_F(StoredSettings, UnlockNextLevelIsMemoryOnly) {
    CGlobalData data;
    data.unlockNextLevel(20);
    // Both calls write to the store, so they would carry the 20 along if it were among the values
    // they save.
    data.setOption();
    data.setRewardByLevel(1);
    restart();
    EXPECT_EQ(store().getInt("LevelUnlock", -1), 0);
}

}  // namespace
