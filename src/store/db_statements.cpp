// Running statements: SQL text from a DBInfo, or ready text, through SQLite's one-shot call.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "engine/platform/log.h"
#include "store/db_select.h"
#include "store/db_util.h"

namespace {

// A deferred BEGIN takes no lock and a ROLLBACK gives locks back: that they succeed says
// nothing about whether another process still holds the save file.
bool reachesTheFile(const std::string& sql) {
    for (const char* word : {"BEGIN", "ROLLBACK"}) {
        const std::string prefix(word);
        if (sql.size() >= prefix.size() &&
            std::equal(prefix.begin(), prefix.end(), sql.begin(), [](char a, char b) {
                return a == std::toupper(static_cast<unsigned char>(b));
            })) {
            return false;
        }
    }
    return true;
}

// Runs one statement and keeps its code and error text. The caller holds the store lock.
int run(const std::string& sql, DBRows* rows) {
    char* message = nullptr;
    if (DBUtil::pDB == nullptr) {
        DBUtil::result = SQLITE_MISUSE;
        DBUtil::errMsg = "the save file is not open";
    } else {
        DBUtil::result = sqlite3_exec(DBUtil::pDB, sql.c_str(), rows ? sqlite_callback : nullptr,
                                      rows, &message);
        DBUtil::errMsg = message ? message : "";
        sqlite3_free(message);
        if (DBUtil::result != SQLITE_OK || reachesTheFile(sql)) {
            DBUtil::noteBusy(DBUtil::result);
        }
    }
    if (DBUtil::result != SQLITE_OK) {
        // The statement holds cells only, but its text is not needed to see what went wrong.
        ENGINE_LOGW("DBUtil", "save file statement failed (code %d): %s", DBUtil::result,
                    DBUtil::errMsg.c_str());
    }
    return DBUtil::result;
}

}  // namespace

int sqlite_callback(void* data, int columnCount, char** values, char** columnNames) {
    auto* rows = static_cast<DBRows*>(data);
    DBRow row;
    for (int i = 0; i < columnCount; ++i) {
        row.emplace(columnNames[i], values[i] ? values[i] : "");
    }
    rows->push_back(std::move(row));
    return 0;
}

int DBUtil::execInsert(const std::string& table, DBInfo& info) {
    auto lock = lockStore();
    std::string sql = "insert into " + table + " (";
    for (const auto& link : info.getLinks()) {
        sql += link->getKey() + ",";
    }
    sql.pop_back();
    sql += ") values(";
    SqlLinkBase::initSql(sql);
    for (const auto& link : info.getLinks()) {
        link->linkInsert();
    }
    SqlLinkBase::linkEnd();
    return run(SqlLinkBase::getSql(), nullptr);
}

int DBUtil::execUpdate(const std::string& table, DBInfo& info) {
    auto lock = lockStore();
    SqlLinkBase::initSql("update " + table + " set ");
    for (const auto& link : info.getLinks()) {
        link->linkUpdate();
    }
    SqlLinkBase* where = info.getWhere();
    if (where) {
        where->linkWhere();
    }
    std::string sql = SqlLinkBase::getSql();
    if (!where) {
        sql.pop_back();
    }
    return run(sql, nullptr);
}

int DBUtil::execSelect(const std::string& sql, DBRows& rows) {
    auto lock = lockStore();
    return run(sql, &rows);
}

DBRows selectFromStore(const std::string& sql, int* code) {
    DBRows rows;
    auto lock = DBUtil::lockStore();
    DBUtil::openOnFirstUse();
    const int result = DBUtil::execSelect(sql, rows);
    if (code) {
        *code = result;
    }
    if (result != SQLITE_OK) {
        rows.clear();  // a read that stopped half way is no read
    }
    return rows;
}

int DBUtil::execSql(const std::string& sql) {
    auto lock = lockStore();
    return run(sql, nullptr);
}
