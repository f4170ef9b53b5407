/*
 * Resets the store around each test and offers helpers to fill and inspect it. Connection and
 * DBPATH are shared by the whole process, so both are cleared before and after a test. The helpers
 * that open the store rely on SetUp having set the writable folder.
 */
#include "store_fixture.h"

#include <sqlite3.h>

#include "engine/platform/file_utils.h"
#include "store/init_db_config.h"
#include "store/schema.h"

void StoreTest::SetUp() {
    DBUtil::closeDB();
    DBPATH.clear();
    temp_ = std::make_unique<TempFolder>();
    ASSERT_FALSE(temp_->path().empty()) << "no writable folder";
    folder_ = temp_->path() + "/";
    engine::FileUtils::setWritablePath(folder_);
}

void StoreTest::TearDown() {
    // Closed before the folder is removed, so that no connection outlives its file.
    DBUtil::closeDB();
    DBPATH.clear();
    temp_.reset();
}

void StoreTest::createFirstRunTables() {
    DBUtil::openOnFirstUse();
    ASSERT_EQ(DBUtil::execSql(schema::kCreateUserInfo), SQLITE_OK);
    ASSERT_EQ(DBUtil::execSql(schema::kCreateAirplaneInfo), SQLITE_OK);
    ASSERT_EQ(DBUtil::initUserInfoFromStruct(userStruct), 0);
    ASSERT_EQ(DBUtil::initPlaneInfoFromStruct(planeStruct), 0);
}

std::string StoreTest::savePath() const {
    return folder_ + schema::kFileName;
}

std::string StoreTest::rawValue(const std::string& sql) {
    DBRows rows;
    EXPECT_EQ(DBUtil::execSelect(sql, rows), SQLITE_OK) << sql;
    if (rows.size() != 1 || rows.front().size() != 1) {
        ADD_FAILURE() << "expected one value from " << sql;
        return {};
    }
    return rows.front().begin()->second;
}

void StoreTest::recordStatements() {
    DBUtil::openOnFirstUse();
    // The trace belongs to this connection and ends with it. It writes into statements_, so the
    // connection must be closed before the fixture is destroyed, as TearDown does.
    sqlite3_trace_v2(
        DBUtil::pDB, SQLITE_TRACE_STMT,
        [](unsigned, void* context, void*, void* text) {
            static_cast<std::vector<std::string>*>(context)->push_back(static_cast<char*>(text));
            return 0;
        },
        &statements_);
}
