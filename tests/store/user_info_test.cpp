/*
 * Checks how the values of userInfo travel between the table and UserInfoBean. Each cell is
 * enciphered with KEY and the tag of its column, and the bean keeps the cells in that form and
 * deciphers them when read. A test therefore builds its cells with the matching tag. Some tests
 * create the table by hand to control its shape or content; the others start from the first-run
 * row, which holds 40 in goldValue, 1000 in dollarValue and "1" in currentPlan.
 */
#include <gtest/gtest.h>

#include <climits>

#include "store/column_tags.h"
#include "store/schema.h"
#include "store/user_info_bean.h"
#include "store_fixture.h"

namespace {

using UserInfoTest = StoreTest;

// Cells that were never set read as 0 or as empty text. This differs from the -1 that an integer
// cell with the wrong tag gives.
TEST(UserInfoBeanTest, NewBeanReadsZeroAndEmpty) {
    UserInfoBean bean;
    EXPECT_EQ(bean.getbloodVolume(), 0);
    EXPECT_EQ(bean.getlifeValue(), 0);
    EXPECT_EQ(bean.getgoldValue(), 0);
    EXPECT_EQ(bean.getdollarValue(), 0);
    EXPECT_EQ(bean.getcurrentLevel(), 0);
    EXPECT_EQ(bean.getcurrentPlan(), "");
}

// Each column's cell, tagged as its column, goes into its own field: six different values, so
// that two columns swapped on the way in would show.
TEST_F(UserInfoTest, LoadTakesEachColumnIntoItsOwnField) {
    // execSql needs an open store, so a test that starts with raw SQL opens it first.
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql(schema::kCreateUserInfo), 0);
    auto cell = [](const char* value, const char* tag) {
        return "'" + DBUtil::DES_EncryptionRowsColumns(KEY, value, "", tag) + "'";
    };
    // The insert names no columns, so the cells have to stand in the order in which
    // kCreateUserInfo declares them.
    ASSERT_EQ(DBUtil::execSql("insert into userInfo values(" + cell("3", column_tag::kBloodVolume) +
                              "," + cell("4", column_tag::kLifeValue) + "," +
                              cell("50", column_tag::kGoldValue) + "," +
                              cell("600", column_tag::kDollarValue) + "," +
                              cell("7", column_tag::kCurrentLevel) + "," +
                              cell("5", column_tag::kCurrentPlan) + ")"),
              0);
    UserInfoBean bean;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&bean), 0);
    EXPECT_EQ(bean.getbloodVolume(), 3);
    EXPECT_EQ(bean.getlifeValue(), 4);
    EXPECT_EQ(bean.getgoldValue(), 50);
    EXPECT_EQ(bean.getdollarValue(), 600);
    EXPECT_EQ(bean.getcurrentLevel(), 7);
    EXPECT_EQ(bean.getcurrentPlan(), "5");
}

TEST_F(UserInfoTest, InsertStatementText) {
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql(schema::kCreateUserInfo), 0);
    // Recording starts after the table is made, so the insert is the only statement in the list.
    recordStatements();
    ASSERT_EQ(DBUtil::insertUserInfoToDB(2, 2, 40, 1000, 1, "1"), 0);
    // The same value, key and tag give the same cell each time, which is what makes it possible to
    // compare the whole statement. The two columns that both hold 2 are still enciphered under
    // their own tags.
    auto cell = [](const char* value, const char* tag) {
        return DBUtil::DES_EncryptionRowsColumns(KEY, value, "", tag);
    };
    ASSERT_EQ(statements_.size(), 1u);
    EXPECT_EQ(statements_[0],
              "insert into userInfo "
              "(bloodVolume,lifeValue,goldValue,dollarValue,currentLevel,currentPlan) values('" +
                  cell("2", column_tag::kBloodVolume) + "','" + cell("2", column_tag::kLifeValue) +
                  "','" + cell("40", column_tag::kGoldValue) + "','" +
                  cell("1000", column_tag::kDollarValue) + "','" +
                  cell("1", column_tag::kCurrentLevel) + "','" +
                  cell("1", column_tag::kCurrentPlan) + "')");
}

// Every integer column: the update stores n, the getter reads n, the bean holds the stored
// cell byte for byte, and a fresh load reads the same.
TEST_F(UserInfoTest, UpdatesRoundTripThroughTheFile) {
    createFirstRunTables();
    UserInfoBean bean;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&bean), 0);
    recordStatements();

    // Pairs each column name with the member functions that write and read it, so one loop covers
    // all five and a mismatched pair would show.
    struct Column {
        const char* name;
        int (UserInfoBean::*update)(int);
        int (UserInfoBean::*get)() const;
    };
    const Column columns[] = {
        {"bloodVolume", &UserInfoBean::updatebloodVolume, &UserInfoBean::getbloodVolume},
        {"lifeValue", &UserInfoBean::updatelifeValue, &UserInfoBean::getlifeValue},
        {"goldValue", &UserInfoBean::updategoldValue, &UserInfoBean::getgoldValue},
        {"dollarValue", &UserInfoBean::updatedollarValue, &UserInfoBean::getdollarValue},
        {"currentLevel", &UserInfoBean::updatecurrentLevel, &UserInfoBean::getcurrentLevel},
    };
    for (const Column& column : columns) {
        // Zero, negative numbers and both ends of the int range have to survive the way through
        // text, enciphering and back.
        for (int n : {0, 7, -1, -350, 123456, INT_MIN, INT_MAX}) {
            SCOPED_TRACE(std::string(column.name) + " " + std::to_string(n));
            // Cleared on each pass so that the update is at index 0 when the statements are
            // checked.
            statements_.clear();
            ASSERT_EQ((bean.*column.update)(n), 0);
            EXPECT_EQ((bean.*column.get)(), n);
            // Reads the cell as stored, still enciphered, so that it can be compared with the text
            // that the update sent.
            const std::string stored =
                rawValue(std::string("select ") + column.name + " from userInfo");
            ASSERT_EQ(statements_.size(), 2u);  // the update and the raw select
            // The statement has no where clause, because the table is meant to hold a single row.
            EXPECT_EQ(statements_[0],
                      std::string("update userInfo set ") + column.name + "='" + stored + "'");
            // A second bean takes its value from the file, so the check cannot pass on what the
            // first one holds in memory.
            UserInfoBean reloaded;
            ASSERT_EQ(DBUtil::getUserInfoFromDB(&reloaded), 0);
            EXPECT_EQ((reloaded.*column.get)(), n);
        }
    }
    // The plan is text, so its update has another signature and does not fit the table of columns
    // above.
    ASSERT_EQ(bean.updatecurrentPlan("4"), 0);
    EXPECT_EQ(bean.getcurrentPlan(), "4");
    UserInfoBean reloaded;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&reloaded), 0);
    EXPECT_EQ(reloaded.getcurrentPlan(), "4");
    // INT_MAX was the last number the loop wrote to goldValue; finding it here shows that updates
    // of other columns leave it alone.
    EXPECT_EQ(reloaded.getgoldValue(), INT_MAX);
}

// The tag ties a cell to its column. The copied cell deciphers in goldValue, but under the other
// columns' tags it is refused: an integer column then reads -1 and the text column reads empty, so
// a value cannot be moved from one column to another.
TEST_F(UserInfoTest, CellCopiedIntoAnotherColumnReadsMinusOne) {
    createFirstRunTables();
    ASSERT_EQ(DBUtil::execSql("update userInfo set dollarValue = goldValue, currentPlan = "
                              "goldValue"),
              0);
    UserInfoBean bean;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&bean), 0);
    EXPECT_EQ(bean.getgoldValue(), 40);
    EXPECT_EQ(bean.getdollarValue(), -1);
    EXPECT_EQ(bean.getcurrentPlan(), "");
}

// An update changes the bean only after its statement has succeeded. With the table dropped both
// updates return 1, and the bean goes on giving the first-run values 40 and "1".
TEST_F(UserInfoTest, RefusedUpdateKeepsTheOldValue) {
    createFirstRunTables();
    UserInfoBean bean;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&bean), 0);
    ASSERT_EQ(DBUtil::execSql("drop table userInfo"), 0);
    EXPECT_EQ(bean.updategoldValue(999), 1);
    EXPECT_EQ(bean.getgoldValue(), 40);
    EXPECT_EQ(bean.updatecurrentPlan("3"), 1);
    EXPECT_EQ(bean.getcurrentPlan(), "1");
    // The load finds no table and leaves the bean as it was.
    EXPECT_EQ(DBUtil::getUserInfoFromDB(&bean), 1);
    EXPECT_EQ(bean.getdollarValue(), 1000);
}

// In SQL an update that matches no row is not an error, so updategoldValue returns 0 and the bean
// takes 75 although nothing was stored. The load, by contrast, returns 1 when there is no row.
TEST_F(UserInfoTest, NoRowUpdatesLiveInMemoryOnly) {
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql(schema::kCreateUserInfo), 0);
    UserInfoBean bean;
    EXPECT_EQ(DBUtil::getUserInfoFromDB(&bean), 1);
    EXPECT_EQ(bean.getgoldValue(), 0);
    EXPECT_EQ(bean.updategoldValue(75), 0);
    EXPECT_EQ(bean.getgoldValue(), 75);
    EXPECT_EQ(rawValue("select count(*) from userInfo"), "0");
}

// The table has only goldValue, as an incomplete save file might. The load still succeeds, and the
// columns it does not find become empty cells.
TEST_F(UserInfoTest, MissingColumnsLoadAsEmptyCells) {
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql("CREATE TABLE userInfo(goldValue TEXT)"), 0);
    const std::string gold =
        DBUtil::DES_EncryptionRowsColumns(KEY, "12", "", column_tag::kGoldValue);
    ASSERT_EQ(DBUtil::execSql("insert into userInfo values('" + gold + "')"), 0);
    UserInfoBean bean;
    // Gives the bean a lifeValue of 5 beforehand, so that the 0 read at the end shows that the
    // load cleared the old cell and did not merely skip it.
    bean.setlifeValue(DBUtil::DES_EncryptionRowsColumns(KEY, "5", "", column_tag::kLifeValue));
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&bean), 0);
    EXPECT_EQ(bean.getgoldValue(), 12);
    EXPECT_EQ(bean.getlifeValue(), 0);
}

}  // namespace
