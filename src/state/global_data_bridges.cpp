#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"
#include "state/global_data.h"
#include "state/settings_keys.h"
#include "store/airplane_info_bean.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

namespace {

constexpr const char* kLogTag = "GameState";

// The plane list index of a plane id text ("1" to "6"), or -1 when the text is no number.
int planeIndexOf(const std::string& planeId) {
    errno = 0;
    char* end = nullptr;
    const long id = std::strtol(planeId.c_str(), &end, 10);
    if (end == planeId.c_str() || errno == ERANGE || id < INT_MIN + 1 || id > INT_MAX) {
        return -1;
    }
    return static_cast<int>(id) - 1;
}

// Upgrade levels run from 5 to 20. A cell that fails its check reads as -1, and an edited one
// may hold any number, which the plane's stats would multiply: the level in memory is kept
// rather than flying (and later saving) a level the game cannot have.
void takeLevel(int& level, int stored, const char* what, const std::string& planeId) {
    if (stored < content_tables::kMinUpgradeLevel || stored > content_tables::kMaxUpgradeLevel) {
        ENGINE_LOGW(kLogTag,
                    "the %s level of plane \"%s\" in the save file is %d, outside %d to %d; "
                    "kept %d",
                    what, planeId.c_str(), stored, content_tables::kMinUpgradeLevel,
                    content_tables::kMaxUpgradeLevel, level);
        return;
    }
    level = stored;
}

UserInfoBean* sharedRecord = nullptr;
PlaneList* sharedPlanes = nullptr;

}  // namespace

UserInfoBean* CGlobalData::shareUserInfo() {
    if (sharedRecord == nullptr) {
        sharedRecord = new UserInfoBean();
        if (DBUtil::getUserInfoFromDB(sharedRecord) != 0) {
            ENGINE_LOGW(kLogTag,
                        sharedRecord->readFailed()
                            ? "the player record cannot be read from the save file now; it is "
                              "read again before anything is written to it"
                            : "the save file holds no player record yet");
        }
    }
    return sharedRecord;
}

PlaneList* CGlobalData::shareAllPlaneInfo() {
    if (sharedPlanes == nullptr) {
        sharedPlanes = new PlaneList();
    }
    return sharedPlanes;
}

void CGlobalData::dropSharedRecords() {
    delete sharedRecord;
    sharedRecord = nullptr;
    delete sharedPlanes;
    sharedPlanes = nullptr;
}

void CGlobalData::loadUpgradeLevels() {
    const std::string planeId = shareUserInfo()->getcurrentPlan();
    const AirplaneInfoBean* plane = shareAllPlaneInfo()->beanAt(planeIndexOf(planeId));
    if (plane == nullptr) {
        ENGINE_LOGW(kLogTag, "no plane record for current plane \"%s\"; upgrade levels kept",
                    planeId.c_str());
        return;
    }
    takeLevel(upgrades_.speed, plane->getspeed(), "speed", planeId);
    takeLevel(upgrades_.armor, plane->getdefense(), "armour", planeId);
    takeLevel(upgrades_.attack, plane->getbulletAttack(), "attack", planeId);
    takeLevel(upgrades_.bouns, plane->getSpecialWeaponAttack(), "bonus", planeId);
}

void CGlobalData::saveFighterConfigure(int index) {
    AirplaneInfoBean* plane = shareAllPlaneInfo()->beanAt(index);
    if (plane == nullptr) {
        ENGINE_LOGW(kLogTag, "no plane record at index %d; upgrades not saved", index);
        return;
    }
    settings().setInt(settings_keys::kPlayerPoint, playerPoints_);
    // One statement each: the four writes go in this order.
    int failures = plane->updatespeed(upgrades_.speed);
    failures += plane->updatedefense(upgrades_.armor);
    failures += plane->updatebulletAttack(upgrades_.attack);
    failures += plane->updateSpecialWeaponAttack(upgrades_.bouns);
    if (failures != 0) {
        ENGINE_LOGW(kLogTag, "the save file refused %d of the upgrade levels of plane %d", failures,
                    index + 1);
    }
    flushSettings("saving the upgrades");
}
