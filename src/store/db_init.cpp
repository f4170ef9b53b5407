// Start-up of the save file: the four tables, each created and seeded on the first run.
#include <cstring>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "store/cell_text.h"
#include "store/db_select.h"
#include "store/db_util.h"
#include "store/init_db_config.h"
#include "store/project_info_bean.h"
#include "store/schema.h"
#include "upload/connect.h"

namespace {

constexpr const char* kTag = "DBUtil";

bool tableExists(const char* table) {
    DBRows rows;
    DBUtil::execSelect(
        std::string("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='") + table +
            "'",
        rows);
    // A query that yields no row (the file is no database) counts as a missing table.
    return !rows.empty() && cell_text::leadingInt(columnText(rows.front(), "count(*)")) != 0;
}

int seedProjectInfo() {
    std::string businessID = Connect::getBusinessID();
    std::string packageID = Connect::getPackageID();
    DBInfo info;
    ProjectInfoBean::transformationProjectInfo(
        businessID.empty() ? "ZUQ" : businessID, packageID.empty() ? "ZUQ" : packageID,
        projectStruct.projectID, projectStruct.chargingID, Connect::getDBVersion(), "0", &info);
    return DBUtil::execInsert(schema::kProjectInfoTable, info);
}

int seedNothing() {
    return 0;  // daily rows are made day by day
}

int seedUserInfo() {
    return DBUtil::initUserInfoFromStruct(userStruct);
}

int seedAirplaneInfo() {
    return DBUtil::initPlaneInfoFromStruct(planeStruct);
}

struct FirstRunTable {
    const char* name;
    const char* create;
    int (*seed)();
};

const FirstRunTable kFirstRunTables[] = {
    {schema::kProjectInfoTable, schema::kCreateProjectInfo, seedProjectInfo},
    {schema::kEveryDayInfoTable, schema::kCreateEveryDayInfo, seedNothing},
    {schema::kUserInfoTable, schema::kCreateUserInfo, seedUserInfo},
    {schema::kAirplaneInfoTable, schema::kCreateAirplaneInfo, seedAirplaneInfo},
};

// Creates the table and its first-run rows as one transaction: a run that fails or stops half
// way leaves no table behind, so the next start creates and seeds it again instead of living on
// with a table that is empty or short of planes.
void createAndSeed(const FirstRunTable& table) {
    const bool inTransaction = DBUtil::execSql("BEGIN") == 0;
    if (DBUtil::execSql(table.create) == 0 && table.seed() == 0 &&
        (!inTransaction || DBUtil::execSql("COMMIT") == 0)) {
        return;
    }
    const int failure = DBUtil::result;
    ENGINE_LOGW(kTag, "first run of table %s failed (code %d): %s", table.name, failure,
                inTransaction ? "undone, tried again at the next start" : "no transaction");
    if (inTransaction) {
        DBUtil::execSql("ROLLBACK");
    }
    DBUtil::result = failure;
}

}  // namespace

int DBUtil::initDB() {
    auto lock = lockStore();
    DBPATH = engine::FileUtils::writablePath() + schema::kFileName;
    result = openDB(DBPATH);
    for (const FirstRunTable& table : kFirstRunTables) {
        if (!tableExists(table.name)) {
            createAndSeed(table);
        }
    }
    return result;
}

int DBUtil::initUserInfoFromStruct(const UserStruct* rows) {
    for (int i = 0; i < USERNUM; ++i) {
        const UserStruct& user = rows[i];
        int code = insertUserInfoToDB(user.bloodVolume, user.lifeValue, user.goldValue,
                                      user.dollarValue, user.currentLevel, user.currentPlan);
        if (code != 0) {
            return code;
        }
    }
    return 0;
}

int DBUtil::initPlaneInfoFromStruct(const PlaneStruct* rows) {
    for (int i = 0; i < PLANENUM; ++i) {
        const PlaneStruct& plane = rows[i];
        int code =
            insertAirplaneInfoToDB(plane.planeID, plane.isUserable, plane.orderID, plane.speed,
                                   plane.defense, plane.bulletAttack, plane.SpecialWeaponAttack);
        if (code != 0) {
            return code;
        }
    }
    return 0;
}

int DBUtil::isUploadDB() {
    DBRows rows = selectFromStore("select DBVersion from projectInfo");
    if (rows.empty()) {
        return -1;
    }
    // A stored version that fails its check reads as the empty text: any version is newer.
    std::string stored;
    if (DES_Decrypt(KEY, columnText(rows.front(), "DBVersion"), stored) != 0) {
        stored.clear();
    }
    std::string current = Connect::getDBVersion();
    return std::strcmp(current.c_str(), stored.c_str()) > 0 ? 0 : 1;
}

int DBUtil::addColumnInTable(const std::string& table, const std::string& column) {
    auto lock = lockStore();
    openOnFirstUse();
    return execSql("ALTER TABLE " + table + " ADD " + column + " TEXT") == 0 ? 0 : 1;
}
