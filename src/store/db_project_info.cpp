// The install record: table "projectInfo", one row of plain-form cells.
#include "store/db_select.h"
#include "store/db_util.h"
#include "store/project_info_bean.h"
#include "store/schema.h"

namespace {

// The whole deciphered text of a plain-form cell, whatever its length; the empty text for a
// cell that fails its check.
std::string plainText(const DBRow& row, const char* column) {
    std::string text;
    if (DBUtil::DES_Decrypt(KEY, columnText(row, column), text) != 0) {
        return {};
    }
    return text;
}

// update projectInfo set <column>='<cell>' (every row: the table holds one).
int updateColumn(const char* column, const std::string& text) {
    auto lock = DBUtil::lockStore();
    DBUtil::openOnFirstUse();
    DBInfo info;
    info.insert(column, DBUtil::DES_Encryption(KEY, text));
    return DBUtil::execUpdate(schema::kProjectInfoTable, info) == 0 ? 0 : 1;
}

}  // namespace

int DBUtil::getProjectInfoFromDB(ProjectInfoBean* bean) {
    DBRows rows = selectFromStore("select * from projectInfo");
    if (rows.empty() || bean == nullptr) {
        return 1;
    }
    const DBRow& row = rows.front();
    bean->setBusinessID(plainText(row, "businessID"));
    bean->setPackageID(plainText(row, "packageID"));
    bean->setProjectID(plainText(row, "projectID"));
    bean->setChargingID(plainText(row, "chargingID"));
    bean->setisSend(plainText(row, "isSend"));
    return 0;
}

int DBUtil::updateIsSendToDB(const std::string& text) {
    return updateColumn("isSend", text);
}

int DBUtil::updateChargingIDToDB(const std::string& text) {
    return updateColumn("chargingID", text);
}
