// The plane records: table "airplaneInfo", one row per plane, found by its enciphered id.
#include <memory>

#include "store/airplane_info_bean.h"
#include "store/cell_text.h"
#include "store/column_tags.h"
#include "store/db_select.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/schema.h"

namespace {

// The lookup by id relies on the same id and key giving the same cell each time. An id cell
// carries no row text or tag, unlike the value cells.
std::string idCell(const std::string& planeId) {
    return DBUtil::DES_Encryption(KEY, planeId);
}

// update airplaneInfo set <column>='<cell>'where planeID='<id cell>'. The cell carries the
// plane's id as its row text.
int updateColumn(const std::string& planeId, const char* column, const char* tag,
                 const std::string& valueText) {
    // The lock is taken before the store is opened and held until the update has run, so no other
    // holder of the lock can come between.
    auto lock = DBUtil::lockStore();
    DBUtil::openOnFirstUse();
    DBInfo info;
    // AirplaneInfoBean builds its own copy of this cell after a successful update, so a change to
    // the value text, row text or tag must be made in both places.
    info.insert(column, DBUtil::DES_EncryptionRowsColumns(KEY, valueText, planeId, tag));
    info.inserWhere("planeID", idCell(planeId));
    return DBUtil::execUpdate(schema::kAirplaneInfoTable, info) == 0 ? 0 : 1;
}

// Everything but planeID, which the callers set themselves.
void copyRow(const DBRow& row, AirplaneInfoBean& bean) {
    // Cells are handed over still enciphered and unchecked; a damaged one shows only when its
    // getter is called. Only orderID is converted here, with 0 for a text that has no number.
    bean.setIsUserable(columnText(row, "isUserable"));
    bean.setorderID(cell_text::leadingInt(columnText(row, "orderID")));
    bean.setspeed(columnText(row, "speed"));
    bean.setdefense(columnText(row, "defense"));
    bean.setbulletAttack(columnText(row, "bulletAttack"));
    bean.setSpecialWeaponAttack(columnText(row, "SpecialWeaponAttack"));
}

}  // namespace

int DBUtil::insertAirplaneInfoToDB(const std::string& planeID, int isUserable, int orderID,
                                   int speed, int defense, int bulletAttack,
                                   int SpecialWeaponAttack) {
    auto lock = lockStore();
    openOnFirstUse();
    auto levelCell = [](int value, const char* tag) {
        // The row text is left empty, so speed 3 is enciphered from "3&Spy", while a later update
        // for plane "p1" writes "3&p1Spy". Readers have to accept both forms, which is why the
        // bean passes no row cell.
        return DES_EncryptionRowsColumns(KEY, cell_text::decimal(value), "", tag);
    };
    DBInfo info;
    info.insert("planeID", idCell(planeID));
    info.insert("isUserable", levelCell(isUserable, column_tag::kIsUserable));
    // Stored in the clear because getAllPlaneInfo sorts by this column inside the query.
    info.insert("orderID", cell_text::decimal(orderID));
    info.insert("speed", levelCell(speed, column_tag::kSpeed));
    info.insert("defense", levelCell(defense, column_tag::kDefense));
    info.insert("bulletAttack", levelCell(bulletAttack, column_tag::kBulletAttack));
    info.insert("SpecialWeaponAttack",
                levelCell(SpecialWeaponAttack, column_tag::kSpecialWeaponAttack));
    return execInsert(schema::kAirplaneInfoTable, info) == 0 ? 0 : 1;
}

int DBUtil::UnlockIsUserable(const std::string& planeID) {
    return updateColumn(planeID, "isUserable", column_tag::kIsUserable, "1");
}

// The level is written as given, with no range check, in this and the other level updates.
int DBUtil::UpdateAirplaneInfospeed(const std::string& planeID, int level) {
    return updateColumn(planeID, "speed", column_tag::kSpeed, cell_text::decimal(level));
}

int DBUtil::UpdateAirplaneInfodefense(const std::string& planeID, int level) {
    return updateColumn(planeID, "defense", column_tag::kDefense, cell_text::decimal(level));
}

int DBUtil::UpdateAirplaneInfobulletAttack(const std::string& planeID, int level) {
    return updateColumn(planeID, "bulletAttack", column_tag::kBulletAttack,
                        cell_text::decimal(level));
}

int DBUtil::UpdateAirplaneInfoSpecialWeaponAttack(const std::string& planeID, int level) {
    return updateColumn(planeID, "SpecialWeaponAttack", column_tag::kSpecialWeaponAttack,
                        cell_text::decimal(level));
}

void DBUtil::getAllPlaneInfo(PlaneList* list) {
    DBRows rows = selectFromStore("SELECT * FROM airplaneInfo ORDER BY orderID ASC");
    if (list == nullptr) {
        return;
    }
    // The list is replaced, not extended, so calling this again does not double the planes. A
    // query without rows leaves it empty.
    list->clear();
    for (const DBRow& row : rows) {
        auto bean = std::make_unique<AirplaneInfoBean>();
        bean->setPlaneID(columnText(row, "planeID"));
        copyRow(row, *bean);
        // Ownership of the bean passes to the list.
        list->append(std::move(bean));
    }
}

int DBUtil::getPlaneInfoByID(const std::string& planeID, AirplaneInfoBean* bean) {
    const std::string cell = idCell(planeID);
    // The id enters the query only in its enciphered form, the form that the column holds.
    DBRows rows = selectFromStore("select * from airplaneInfo where planeID ='" + cell + "'");
    // On failure the bean keeps its earlier contents.
    if (rows.empty() || bean == nullptr) {
        return 1;
    }
    // The row was found by this very cell, so it stands for the row's own planeID column.
    bean->setPlaneID(cell);
    copyRow(rows.front(), *bean);
    return 0;
}
