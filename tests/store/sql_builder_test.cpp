/*
 * Pins the exact SQL text built from a DBInfo, which collects column values and at most one where
 * condition, and then runs statements on a real file. The builders leave their text in
 * SqlLinkBase, shared by all of them, so a test must read it before the next build. The plain
 * tests build without a connection; those on StoreTest open the save file first. Two small tests
 * cover the string helpers of Util.
 */
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "store/db_util.h"
#include "store/util.h"
#include "store_fixture.h"

namespace {

// The text an update builds, taken as the statement runner takes it.
std::string updateText(const std::string& table, DBInfo& info) {
    DBUtil::execUpdate(table, info);  // no connection: built, then refused
    std::string sql = SqlLinkBase::getSql();
    // Without a where condition the built text ends in one character too many, which is dropped
    // here. sql is a copy, so the shared text stays as it was built.
    if (!info.getWhere()) {
        sql.pop_back();
    }
    return sql;
}

TEST(SqlBuilderTest, StatementTexts) {
    {
        DBInfo info;
        const char* columns[] = {"bloodVolume", "lifeValue",    "goldValue",
                                 "dollarValue", "currentLevel", "currentPlan"};
        for (int i = 0; i < 6; ++i) {
            // The values are A to F in column order, so a swapped or lost pair shows in the text.
            info.insert(columns[i], std::string(1, static_cast<char>('A' + i)));
        }
        DBUtil::execInsert("userInfo", info);
        EXPECT_EQ(SqlLinkBase::getSql(),
                  "insert into userInfo "
                  "(bloodVolume,lifeValue,goldValue,dollarValue,currentLevel,currentPlan) "
                  "values('A','B','C','D','E','F')");
    }
    {
        DBInfo info;
        info.insert("speed", std::string("V"));
        info.inserWhere("planeID", std::string("K"));
        EXPECT_EQ(updateText("airplaneInfo", info),
                  "update airplaneInfo set speed='V'where planeID='K'");
    }
    {
        DBInfo info;
        info.insert("speed", std::string("a"));
        info.insert("defense", std::string("b"));
        EXPECT_EQ(updateText("t", info), "update t set speed='a',defense='b'");
    }
    {
        DBInfo info;
        info.insert("speed", 5);
        info.inserWhere("speed", 5);
        EXPECT_EQ(updateText("t", info), "update t set speed=5where speed=5");
        // The same info serves an insert: its where condition is left out and the column values
        // remain.
        DBUtil::execInsert("t", info);
        EXPECT_EQ(SqlLinkBase::getSql(), "insert into t (speed) values(5)");
    }
    {
        DBInfo info;
        info.insert("rate", 0.5f);
        info.inserWhere("rate", 0.5f);
        EXPECT_EQ(updateText("t", info), "update t set rate=0.500000where rate=0.500000");
        DBUtil::execInsert("t", info);
        EXPECT_EQ(SqlLinkBase::getSql(), "insert into t (rate) values(0.500000)");
    }
}

TEST(SqlBuilderTest, FirstWhereWins) {
    DBInfo info;
    info.insert("speed", std::string("V"));
    info.inserWhere("planeID", std::string("first"));
    info.inserWhere("planeID", std::string("second"));
    // Neither a second condition on the same column nor one on another column with a number
    // replaces the first.
    info.inserWhere("orderID", 3);
    EXPECT_EQ(info.getWhere()->getKey(), "planeID");
    EXPECT_EQ(updateText("t", info), "update t set speed='V'where planeID='first'");
}

TEST(SqlBuilderTest, SingleQuotesInTextValuesAreDoubled) {
    DBInfo info;
    info.insert("name", std::string("it's"));
    info.inserWhere("name", std::string("'; drop table t; --"));
    // The value's own quote is doubled inside the enclosing pair, which gives three at the start.
    // The semicolons and dashes after it therefore stay part of the text and end no statement.
    EXPECT_EQ(updateText("t", info), "update t set name='it''s'where name='''; drop table t; --'");
    DBUtil::execInsert("t", info);
    EXPECT_EQ(SqlLinkBase::getSql(), "insert into t (name) values('it''s')");
}

TEST(UtilTest, SplitEx) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Util::splitEx("1-2-3", "-"), (V{"1", "2", "3"}));
    EXPECT_EQ(Util::splitEx("1--3", "-"), (V{"1", "", "3"}));
    // An empty piece is kept at the front and in the middle, but a separator at the end adds none:
    // two pieces here, not three.
    EXPECT_EQ(Util::splitEx("1-2-", "-"), (V{"1", "2"}));
    EXPECT_EQ(Util::splitEx("-1", "-"), (V{"", "1"}));
    EXPECT_EQ(Util::splitEx("a::b", "::"), (V{"a", "b"}));
    // Empty input gives no pieces at all, rather than one empty piece.
    EXPECT_EQ(Util::splitEx("", "-"), V{});
}

TEST(UtilTest, SetChar2CharCopies) {
    const char source[] = "cell";
    auto copy = Util::setChar2Char(nullptr, source);
    EXPECT_STREQ(copy.get(), "cell");
    // Different addresses prove that the text was copied and not just pointed to.
    EXPECT_NE(copy.get(), source);
}

using StatementRunnerTest = StoreTest;

TEST_F(StatementRunnerTest, SelectRowsAsMaps) {
    DBUtil::openOnFirstUse();
    const std::string count =
        "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='userInfo'";
    DBRows rows;
    ASSERT_EQ(DBUtil::execSelect(count, rows), SQLITE_OK);
    ASSERT_EQ(rows.size(), 1u);
    // Values arrive as text, and a column without an alias goes by its expression, here count(*).
    EXPECT_EQ(rows[0].at("count(*)"), "0");

    ASSERT_EQ(DBUtil::execSql("CREATE TABLE userInfo(a TEXT, b TEXT)"), SQLITE_OK);
    ASSERT_EQ(DBUtil::execSql("insert into userInfo (a) values('x')"), SQLITE_OK);
    ASSERT_EQ(DBUtil::execSelect(count, rows), SQLITE_OK);
    ASSERT_EQ(rows.size(), 2u);  // both selects' rows are kept
    EXPECT_EQ(rows[1].at("count(*)"), "1");

    // execSelect appends to what rows holds, so without this rows[0] would still be the first
    // count.
    rows.clear();
    // The name a comes twice, first with x and then with the NULL of b. If the later value won, a
    // would read as empty.
    ASSERT_EQ(DBUtil::execSelect("select a, b, b as a from userInfo", rows), SQLITE_OK);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("a"), "x");  // a repeated column name keeps its first value
    EXPECT_EQ(rows[0].at("b"), "");   // NULL reads as the empty text
}

TEST_F(StatementRunnerTest, RefusedStatementsReturnSqliteCodes) {
    DBUtil::openOnFirstUse();
    DBInfo empty;
    // With no columns the opening brackets are never written, so the text is not valid SQL and the
    // insert returns an error code.
    EXPECT_EQ(DBUtil::execInsert("t", empty), SQLITE_ERROR);
    EXPECT_EQ(SqlLinkBase::getSql(), "insert into t ) values)");
    EXPECT_EQ(DBUtil::execUpdate("t", empty), SQLITE_ERROR);
    EXPECT_EQ(DBUtil::result, SQLITE_ERROR);
    EXPECT_EQ(DBUtil::execSql("select * from missing"), SQLITE_ERROR);
    // The message names the table that was not found, so errMsg belongs to this statement and not
    // to the refused update before it.
    EXPECT_NE(DBUtil::errMsg.find("missing"), std::string::npos);
    EXPECT_EQ(DBUtil::execSql("select 1"), SQLITE_OK);
}

TEST_F(StatementRunnerTest, QuotedValuesRoundTrip) {
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql("CREATE TABLE t(name TEXT)"), SQLITE_OK);
    DBInfo info;
    info.insert("name", std::string("it's"));
    ASSERT_EQ(DBUtil::execInsert("t", info), SQLITE_OK);
    // The doubled quote exists in the statement text alone; the stored value has one quote again.
    EXPECT_EQ(rawValue("select name from t"), "it's");
}

}  // namespace
