/*
 * Prepares a save database for tests of the game state and reads it back. SetUp() opens it and
 * creates the two tables; a test then calls createSave() before building its CGlobalData, since
 * the object takes its levels from the shared records filled there. storedLevels() looks at the
 * database and expectLevels() at the object, so a test can tell a value in memory from a saved
 * one.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "state/global_data.h"
#include "state_test_folder.h"
#include "store/airplane_info_bean.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/schema.h"
#include "store/user_info_bean.h"

struct Levels {
    int speed, armor, attack, bouns;
};

// A save file with the player's record and the given planes (ids 1 up), loaded into the shared
// record and plane list the way the main menu does before anything touches the game state.
class PlaneBridges : public StateTestFolder {
protected:
    void SetUp() override {
        StateTestFolder::SetUp();
        DBUtil::closeDB();
        DBPATH.clear();
        DBUtil::openOnFirstUse();
        ASSERT_EQ(DBUtil::execSql(schema::kCreateUserInfo), 0);
        ASSERT_EQ(DBUtil::execSql(schema::kCreateAirplaneInfo), 0);
    }

    void TearDown() override {
        // The database is closed before the base class tears down, the reverse of the order in
        // SetUp().
        DBUtil::closeDB();
        DBPATH.clear();
        StateTestFolder::TearDown();
    }

    void createSave(const std::string& currentPlane, std::initializer_list<Levels> planes) {
        ASSERT_EQ(DBUtil::insertUserInfoToDB(2, 2, 40, 1000, 1, currentPlane), 0);
        int id = 1;
        for (const Levels& levels : planes) {
            // Plane ids are text counted from "1" while the order starts at 0, so plane "2" has
            // order 1.
            ASSERT_EQ(DBUtil::insertAirplaneInfoToDB(std::to_string(id), 1, id - 1, levels.speed,
                                                     levels.armor, levels.attack, levels.bouns),
                      0);
            ++id;
        }
        DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo());
        DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
    }

    static Levels storedLevels(const std::string& planeId) {
        AirplaneInfoBean bean;
        // EXPECT_EQ is used because ASSERT_EQ needs a function that returns void.
        EXPECT_EQ(DBUtil::getPlaneInfoByID(planeId, &bean), 0);
        return {bean.getspeed(), bean.getdefense(), bean.getbulletAttack(),
                bean.getSpecialWeaponAttack()};
    }

    static void expectLevels(const CGlobalData& data, Levels expected) {
        EXPECT_EQ(data.getPlayerSpeed(), expected.speed);
        EXPECT_EQ(data.getPlayerArmor(), expected.armor);
        EXPECT_EQ(data.getPlayerAttack(), expected.attack);
        EXPECT_EQ(data.getPlayerBouns(), expected.bouns);
    }
};
