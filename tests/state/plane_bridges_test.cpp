/*
 * Checks how CGlobalData takes the player's upgrade levels from the save file and writes them
 * back. createSave() fills the database and then the shared player record and plane list, and a
 * CGlobalData built afterwards uses the levels of the current plane in that list. Later changes to
 * the shared records reach an existing object through loadProData(). Levels that cannot be used
 * leave working values in place, and the settings store is a separate file that holds the player's
 * points.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include "save_file_fixture.h"

namespace {

TEST_F(PlaneBridges, UpgradeLevelsComeFromTheCurrentPlane) {
    createSave("2", {{5, 5, 5, 5}, {6, 7, 8, 9}, {10, 11, 12, 13}, {20, 19, 18, 17}});
    CGlobalData data;
    expectLevels(data, {6, 7, 8, 9});
    data.selecteLevel(1);
    EXPECT_EQ(data.getDataByKind(PLAYER_PLANE_1).speed, 885);  // 750 + 6 x 22.5

    // The main menu changes the current plane and reloads before the next screen.
    ASSERT_EQ(CGlobalData::shareUserInfo()->updatecurrentPlan("4"), 0);
    data.loadProData();
    expectLevels(data, {20, 19, 18, 17});
}

TEST_F(PlaneBridges, WithoutTheCurrentPlanesRecordTheLevelsStay) {
    createSave("3", {{9, 9, 9, 9}, {8, 8, 8, 8}});
    CGlobalData data;
    expectLevels(data, {5, 5, 5, 5});  // before any load succeeded

    // 12 is neither the default 5 nor a level of a saved plane, so it shows that a failed lookup
    // keeps what is in memory. The last id has too many digits for a 32-bit int.
    data.setPlayerSpeed(12);
    for (const char* planeId : {"7", "0", "", "x", "-5", "99999999999999"}) {
        ASSERT_EQ(CGlobalData::shareUserInfo()->updatecurrentPlan(planeId), 0);
        data.loadProData();
        expectLevels(data, {12, 5, 5, 5});
    }
    CGlobalData::shareAllPlaneInfo()->clear();
    ASSERT_EQ(CGlobalData::shareUserInfo()->updatecurrentPlan("1"), 0);
    data.loadProData();
    expectLevels(data, {12, 5, 5, 5});
}

TEST_F(PlaneBridges, ADamagedLevelCellKeepsTheLevelInMemory) {
    createSave("2", {{5, 5, 5, 5}, {9, 10, 11, 12}});
    // Order 1 is plane "2". The statement changes only the database, so the shared list has to be
    // filled again before the object is built.
    ASSERT_EQ(DBUtil::execSql("UPDATE airplaneInfo SET defense='tampered' WHERE orderID='1'"), 0);
    DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
    CGlobalData data;
    expectLevels(data, {9, 5, 11, 12});
}

// An edited cell that passes its check may hold any number; the plane's stats multiply it.
TEST_F(PlaneBridges, LevelsOutsideFiveToTwentyAreKeptOutOfTheArithmetic) {
    // 200874066 x 22.5 is about 4.5 billion, beyond a 32-bit int. 4 and 21 lie just outside the
    // range, and 21 ends as 5 rather than 20, so values are not clamped to the nearest limit.
    createSave("2", {{5, 5, 5, 5}, {200874066, 4, 21, 20}});
    CGlobalData data;
    expectLevels(data, {5, 5, 5, 20});
    data.selecteLevel(1);
    EXPECT_EQ(data.getDataByKind(PLAYER_PLANE_1).speed, 862);  // 750 + 5 x 22.5

    // The accepted 6 shows that the reload does read the changed bean, so the 5s before it are
    // refusals.
    for (int stored : {0, INT_MIN, INT_MAX, 6}) {
        ASSERT_EQ(CGlobalData::shareAllPlaneInfo()->beanAt(1)->updatespeed(stored), 0);
        data.loadProData();
        EXPECT_EQ(data.getPlayerSpeed(), stored == 6 ? 6 : 5) << stored;
    }
}

TEST_F(PlaneBridges, ADamagedSettingsFileStartsFromTheDefaultsAndKeepsTheSave) {
    createSave("2", {{5, 5, 5, 5}, {15, 16, 17, 18}});
    {
        // The length is passed explicitly because the first byte is zero and would end a plain C
        // string. The temporary stream closes at the end of the statement, so the file is complete
        // before it is read.
        std::ofstream(engine::SettingsStore::filePath(), std::ios::binary)
            << std::string("\x00\xff\x13garbage=\n=\n\xfe", 16);
    }
    CGlobalData data;
    EXPECT_TRUE(engine::SettingsStore::shared().getBool("isExisted"));
    EXPECT_EQ(engine::SettingsStore::shared().getInt("PlayerSpeed", -7), 5);
    EXPECT_EQ(data.getMusicVolume(), 0.4f);
    EXPECT_TRUE(data.isTouchControl());
    EXPECT_EQ(data.getCurUnlockLevel(), 0);

    // The economy and the planes live in the save file, which is untouched.
    expectLevels(data, {15, 16, 17, 18});
    EXPECT_EQ(storedLevels("2").attack, 17);
    UserInfoBean reread;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&reread), 0);
    EXPECT_EQ(reread.getgoldValue(), 40);
    EXPECT_EQ(reread.getcurrentPlan(), "2");
}

TEST_F(PlaneBridges, SaveFighterConfigureWritesTheChosenPlane) {
    createSave("1", {{5, 5, 5, 5}, {5, 5, 5, 5}, {5, 5, 5, 5}, {5, 5, 5, 5}});
    CGlobalData data;
    // The object holds 0 points, so the marker -1 turns into 0 only if the call stores them.
    engine::SettingsStore::shared().setInt("PlayerPoint", -1);
    data.setPlayerSpeed(11);
    data.setPlayerArmor(12);
    data.setPlayerAttack(13);
    data.setPlayerBouns(14);
    data.saveFighterConfigure(3);

    const Levels saved = storedLevels("4");
    EXPECT_EQ(saved.speed, 11);
    EXPECT_EQ(saved.armor, 12);
    EXPECT_EQ(saved.attack, 13);
    EXPECT_EQ(saved.bouns, 14);
    EXPECT_EQ(storedLevels("1").speed, 5);  // the current plane is another one
    EXPECT_EQ(engine::SettingsStore::shared().getInt("PlayerPoint"), 0);

    // Flushed: a restart reads the points back.
    engine::SettingsStore::resetShared();
    EXPECT_EQ(engine::SettingsStore::shared().getInt("PlayerPoint", -7), 0);
}

TEST_F(PlaneBridges, SaveFighterConfigureOutsideTheListSavesNothing) {
    createSave("1", {{5, 5, 5, 5}, {5, 5, 5, 5}});
    CGlobalData data;
    engine::SettingsStore::shared().setInt("PlayerPoint", -1);
    data.setPlayerSpeed(20);
    // Index 2 is one past the two saved planes, although the plane table itself has six rows.
    for (int index : {2, 6, -1}) {
        data.saveFighterConfigure(index);
    }
    EXPECT_EQ(engine::SettingsStore::shared().getInt("PlayerPoint"), -1);
    EXPECT_EQ(storedLevels("1").speed, 5);
    EXPECT_EQ(storedLevels("2").speed, 5);
}

}  // namespace
