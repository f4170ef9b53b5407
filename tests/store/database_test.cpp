#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "engine/platform/file_utils.h"
#include "store/airplane_info_bean.h"
#include "store/plane_list.h"
#include "store/schema.h"
#include "store/user_info_bean.h"
#include "store_fixture.h"

namespace {

using DatabaseTest = StoreTest;

TEST_F(DatabaseTest, OpensOnFirstUseInTheWritableFolder) {
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    UserInfoBean bean;
    // No table yet: the operation creates the file, and its statement fails.
    EXPECT_EQ(DBUtil::getUserInfoFromDB(&bean), 1);
    EXPECT_EQ(DBUtil::updataDBgoldValue(10), 1);
    EXPECT_EQ(DBPATH, savePath());
    EXPECT_TRUE(std::filesystem::exists(savePath()));
    EXPECT_NE(DBUtil::pDB, nullptr);
    // Creating the tables afterwards works on the same connection.
    createFirstRunTables();
    EXPECT_EQ(DBUtil::getUserInfoFromDB(&bean), 0);
    EXPECT_EQ(bean.getgoldValue(), 40);
}

TEST_F(DatabaseTest, SecondOpenKeepsTheConnection) {
    DBUtil::openOnFirstUse();
    sqlite3* first = DBUtil::pDB;
    EXPECT_EQ(DBUtil::openDB(folder_ + "other.db"), -1);
    EXPECT_EQ(DBUtil::pDB, first);
    EXPECT_FALSE(std::filesystem::exists(folder_ + "other.db"));
    EXPECT_EQ(DBUtil::closeDB(), 0);
    EXPECT_EQ(DBUtil::pDB, nullptr);
}

TEST_F(DatabaseTest, FailedOpenIsNotRetriedAndStatementsFail) {
    DBPATH = folder_ + "no-such-folder/save.db";
    EXPECT_NE(DBUtil::openDB(DBPATH), SQLITE_OK);
    DBUtil::openOnFirstUse();
    EXPECT_EQ(DBUtil::openDB(DBPATH), -1);
    UserInfoBean bean;
    EXPECT_EQ(DBUtil::getUserInfoFromDB(&bean), 1);
    EXPECT_EQ(DBUtil::insertUserInfoToDB(1, 1, 1, 1, 1, "1"), 1);
}

// The texts every save file was created with: existing files and the Java part rely on them.
TEST_F(DatabaseTest, CreateTextsAreTheSaveFilesOwn) {
    const std::pair<const char*, const char*> tables[] = {
        {schema::kCreateProjectInfo,
         "CREATE TABLE projectInfo(businessID TEXT NOT NULL DEFAULT ZUQ,packageID "
         "TEXT,projectID TEXT NOT NULL DEFAULT 016,chargingID TEXT,DBVersion TEXT,isSend TEXT)"},
        {schema::kCreateEveryDayInfo,
         "CREATE TABLE everyDayInfo(gameDate TEXT PRIMARY KEY,deepestPageNum TEXT,maxCheckpoint "
         "TEXT,openPageNum TEXT,gameTime TEXT,SimIsValid TEXT)"},
        {schema::kCreateUserInfo,
         "CREATE TABLE userInfo(bloodVolume TEXT,lifeValue TEXT,goldValue TEXT,dollarValue "
         "TEXT,currentLevel TEXT,currentPlan TEXT)"},
        {schema::kCreateAirplaneInfo,
         "CREATE TABLE airplaneInfo(planeID TEXT PRIMARY KEY,isUserable TEXT,orderID TEXT,speed "
         "TEXT,defense TEXT,bulletAttack TEXT,SpecialWeaponAttack TEXT)"},
    };
    DBUtil::openOnFirstUse();
    for (const auto& [create, expected] : tables) {
        EXPECT_STREQ(create, expected);
        EXPECT_EQ(DBUtil::execSql(create), SQLITE_OK) << create;
    }
    // The schema's defaults as SQLite reads them: the bare word, and 016 as the number 16.
    ASSERT_EQ(DBUtil::execSql("insert into projectInfo (packageID) values('p')"), SQLITE_OK);
    EXPECT_EQ(rawValue("select businessID || '/' || projectID from projectInfo"), "ZUQ/16");
    // A plane id is the key: a second row with the same id cell is refused.
    ASSERT_EQ(DBUtil::execSql("insert into airplaneInfo (planeID) values('x')"), SQLITE_OK);
    EXPECT_NE(DBUtil::execSql("insert into airplaneInfo (planeID) values('x')"), SQLITE_OK);
}

// The file is an ordinary SQLite file: the command-line tool reads it, and it holds cells only
// (orderID excepted, which is a plain place number).
TEST_F(DatabaseTest, SaveFileReadableByTheCommandLineToolAndHoldsCellsOnly) {
    createFirstRunTables();
    UserInfoBean user;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&user), 0);
    ASSERT_EQ(user.updategoldValue(1234), 0);
    DBUtil::closeDB();

    const std::string command = "sqlite3 -readonly -separator ' ' '" + savePath() +
                                "' 'select * from userInfo; select planeID, isUserable, speed, "
                                "defense, bulletAttack, SpecialWeaponAttack from airplaneInfo; "
                                "select group_concat(orderID) from airplaneInfo;' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe)) {
        output += chunk;
    }
    ASSERT_EQ(pclose(pipe), 0) << output;

    const std::regex cell("[0-9a-f]([0-9A-F]{16})+");
    std::istringstream lines(output);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line)) {
        rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 1u + 6u + 1u) << output;
    for (std::size_t r = 0; r < 7; ++r) {
        std::istringstream fields(rows[r]);
        std::string field;
        int count = 0;
        while (fields >> field) {
            EXPECT_TRUE(std::regex_match(field, cell)) << field;
            ++count;
        }
        EXPECT_EQ(count, 6);
    }
    EXPECT_EQ(rows[7], "0,1,2,3,4,5");
    EXPECT_EQ(output.find("1234"), std::string::npos);
}

}  // namespace
