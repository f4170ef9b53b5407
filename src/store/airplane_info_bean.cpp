/*
 * Deciphers the cells of one plane's row on demand and keeps the bean in step with that row when a
 * level changes or the plane is unlocked. Getters hand their field and its column tag to DBUtil.
 * Updaters take the plain id from planeID to find the row, so planeID must be set before one is
 * called.
 */
#include "store/airplane_info_bean.h"

#include "store/cell_text.h"
#include "store/column_tags.h"
#include "store/db_util.h"

namespace {

// The empty row cell means only the tag is checked, not the plane's id. Freshly inserted cells
// carry no id, so demanding one would make them read as -1.
int readInt(const std::string& cell, const char* tag) {
    return DBUtil::getIntColumn(cell, "", tag);
}

using PlaneUpdate = int (*)(const std::string& planeID, int level);

// Writes the row first; on success the field takes the very cell now stored (value text, the
// plane's id as row text, the column's tag).
int updateLevel(const std::string& planeId, PlaneUpdate update, int level, std::string& field,
                const char* tag) {
    if (update(planeId, level) != 0) {
        return 1;
    }
    // Level 3 of plane "p1" with tag "Spy" enciphers "3&p1Spy", the same text that DBUtil's update
    // builds.
    field = DBUtil::DES_EncryptionRowsColumns(KEY, cell_text::decimal(level), planeId, tag);
    return 0;
}

}  // namespace

std::string AirplaneInfoBean::getPlaneID() const {
    return DBUtil::getStringID(planeID);
}

int AirplaneInfoBean::getIsUserable() const {
    return readInt(isUserable, column_tag::kIsUserable);
}

int AirplaneInfoBean::getspeed() const {
    return readInt(speed, column_tag::kSpeed);
}

int AirplaneInfoBean::getdefense() const {
    return readInt(defense, column_tag::kDefense);
}

int AirplaneInfoBean::getbulletAttack() const {
    return readInt(bulletAttack, column_tag::kBulletAttack);
}

int AirplaneInfoBean::getSpecialWeaponAttack() const {
    return readInt(SpecialWeaponAttack, column_tag::kSpecialWeaponAttack);
}

int AirplaneInfoBean::updatespeed(int level) {
    return updateLevel(getPlaneID(), DBUtil::UpdateAirplaneInfospeed, level, speed,
                       column_tag::kSpeed);
}

int AirplaneInfoBean::updatedefense(int level) {
    return updateLevel(getPlaneID(), DBUtil::UpdateAirplaneInfodefense, level, defense,
                       column_tag::kDefense);
}

int AirplaneInfoBean::updatebulletAttack(int level) {
    return updateLevel(getPlaneID(), DBUtil::UpdateAirplaneInfobulletAttack, level, bulletAttack,
                       column_tag::kBulletAttack);
}

int AirplaneInfoBean::updateSpecialWeaponAttack(int level) {
    return updateLevel(getPlaneID(), DBUtil::UpdateAirplaneInfoSpecialWeaponAttack, level,
                       SpecialWeaponAttack, column_tag::kSpecialWeaponAttack);
}

// Written out because UnlockIsUserable takes no level and so does not fit PlaneUpdate.
int AirplaneInfoBean::UnlockPlane() {
    const std::string planeId = getPlaneID();
    if (DBUtil::UnlockIsUserable(planeId) != 0) {
        return 1;
    }
    isUserable = DBUtil::DES_EncryptionRowsColumns(KEY, "1", planeId, column_tag::kIsUserable);
    return 0;
}
