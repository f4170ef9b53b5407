// The save file and its one connection, and the lock that serialises all work on them.
#include <sqlite3.h>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "store/db_util.h"
#include "store/schema.h"

std::string DBPATH;

sqlite3* DBUtil::pDB = nullptr;
bool DBUtil::busySpell = false;
int DBUtil::result = SQLITE_OK;
std::string DBUtil::errMsg;

// The mutex is a local static, so it is built on the first call and is ready however early that
// call comes. It must be recursive: openOnFirstUse holds it while calling openDB, which takes it
// again on the same thread.
std::unique_lock<std::recursive_mutex> DBUtil::lockStore() {
    static std::recursive_mutex storeMutex;
    return std::unique_lock<std::recursive_mutex>(storeMutex);
}

int DBUtil::openDB(const std::string& path) {
    auto lock = lockStore();
    if (pDB != nullptr) {
        return -1;
    }
    result = sqlite3_open(path.c_str(), &pDB);
    busySpell = false;
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(pDB, kBusyTimeoutMs);
    } else {
        ENGINE_LOGE("DBUtil", "cannot open the save file %s (code %d): %s", path.c_str(), result,
                    pDB ? sqlite3_errmsg(pDB) : "out of memory");
    }
    return result;
}

int DBUtil::closeDB() {
    auto lock = lockStore();
    sqlite3_close(pDB);
    pDB = nullptr;
    busySpell = false;
    return 0;
}

void DBUtil::noteBusy(int code) {
    const bool busy = (code & 0xff) == SQLITE_BUSY;
    if (pDB == nullptr || busy == busySpell) {
        return;
    }
    busySpell = busy;
    if (busy) {
        ENGINE_LOGW("DBUtil",
                    "the save file is locked by another program; until it is free, the save "
                    "file's statements fail without waiting");
    }
    sqlite3_busy_timeout(pDB, busy ? 0 : kBusyTimeoutMs);
}

void DBUtil::openOnFirstUse() {
    auto lock = lockStore();
    // A path that is already set is kept, so the first use after closeDB opens the same file
    // again.
    if (DBPATH.empty()) {
        DBPATH = engine::FileUtils::writablePath() + schema::kFileName;
    }
    if (pDB == nullptr) {
        openDB(DBPATH);
    }
}
