// The player record: table "userInfo", one row of tagged cells with an empty row text.
#include <sqlite3.h>

#include "store/cell_text.h"
#include "store/column_tags.h"
#include "store/db_select.h"
#include "store/db_util.h"
#include "store/schema.h"
#include "store/user_info_bean.h"

namespace {

// The table holds one player, so there is no row to bind to and the row text stays empty: the
// value 500 is enciphered as "500&" followed by the tag. The tag still ties the cell to its
// column.
std::string userCell(const std::string& valueText, const char* tag) {
    return DBUtil::DES_EncryptionRowsColumns(KEY, valueText, "", tag);
}

// update userInfo set <column>='<cell>' (every row: the table holds one).
int updateColumn(const char* column, const char* tag, const std::string& valueText) {
    auto lock = DBUtil::lockStore();
    DBUtil::openOnFirstUse();
    DBInfo info;
    info.insert(column, userCell(valueText, tag));
    return DBUtil::execUpdate(schema::kUserInfoTable, info) == 0 ? 0 : 1;
}

}  // namespace

int DBUtil::insertUserInfoToDB(int bloodVolume, int lifeValue, int goldValue, int dollarValue,
                               int currentLevel, const std::string& currentPlan) {
    // On the first run initDB already holds this lock and has a transaction open. The recursive
    // lock lets the insert join in on the same thread.
    auto lock = lockStore();
    openOnFirstUse();
    DBInfo info;
    info.insert("bloodVolume", userCell(cell_text::decimal(bloodVolume), column_tag::kBloodVolume));
    info.insert("lifeValue", userCell(cell_text::decimal(lifeValue), column_tag::kLifeValue));
    info.insert("goldValue", userCell(cell_text::decimal(goldValue), column_tag::kGoldValue));
    info.insert("dollarValue", userCell(cell_text::decimal(dollarValue), column_tag::kDollarValue));
    info.insert("currentLevel",
                userCell(cell_text::decimal(currentLevel), column_tag::kCurrentLevel));
    info.insert("currentPlan", userCell(currentPlan, column_tag::kCurrentPlan));
    // Only success or failure is returned; SQLite's own code stays in DBUtil::result, where the
    // first-run code picks it up for its log line.
    return execInsert(schema::kUserInfoTable, info) == 0 ? 0 : 1;
}

int DBUtil::getUserInfoFromDB(UserInfoBean* bean) {
    int code = SQLITE_OK;
    // The code is asked for because a failed select and an empty table both come back as no rows.
    DBRows rows = selectFromStore("select * from userInfo", &code);
    if (bean == nullptr) {
        return 1;
    }
    // Set before the check for rows, so that a failed read is marked even though it returns 1 just
    // below. It is set on each read, so a later good one clears the mark.
    bean->setReadFailed(code != SQLITE_OK);
    if (rows.empty()) {
        return 1;
    }
    const DBRow& row = rows.front();
    bean->setbloodVolume(columnText(row, "bloodVolume"));
    bean->setlifeValue(columnText(row, "lifeValue"));
    bean->setgoldValue(columnText(row, "goldValue"));
    bean->setdollarValue(columnText(row, "dollarValue"));
    bean->setcurrentLevel(columnText(row, "currentLevel"));
    bean->setcurrentPlan(columnText(row, "currentPlan"));
    return 0;
}

// The number replaces the stored one: n = 50 leaves 50, whatever was there before. This and the
// updaters below must pass the same column and tag pair as insertUserInfoToDB, or the new cell
// would not read back.
int DBUtil::updataDBbloodVolume(int n) {
    return updateColumn("bloodVolume", column_tag::kBloodVolume, cell_text::decimal(n));
}

int DBUtil::updataDBlifeValue(int n) {
    return updateColumn("lifeValue", column_tag::kLifeValue, cell_text::decimal(n));
}

int DBUtil::updataDBgoldValue(int n) {
    return updateColumn("goldValue", column_tag::kGoldValue, cell_text::decimal(n));
}

int DBUtil::updataDBdollarValue(int n) {
    return updateColumn("dollarValue", column_tag::kDollarValue, cell_text::decimal(n));
}

int DBUtil::updataDBcurrentLevel(int n) {
    return updateColumn("currentLevel", column_tag::kCurrentLevel, cell_text::decimal(n));
}

// The plan id is already text, so it is enciphered as it stands, without the decimal step.
int DBUtil::updataDBcurrentPlan(const std::string& planId) {
    return updateColumn("currentPlan", column_tag::kCurrentPlan, planId);
}
