#include "store/user_info_bean.h"

#include "engine/platform/log.h"
#include "store/cell_text.h"
#include "store/column_tags.h"
#include "store/db_util.h"

namespace {

int readInt(const std::string& cell, const char* tag) {
    return DBUtil::getIntColumn(cell, "", tag);
}

// The database update ran with the same value text, empty row text and tag, and the cipher is
// deterministic, so this is the very cell now stored.
int keepIfStored(int updateResult, std::string& field, const std::string& valueText,
                 const char* tag) {
    if (updateResult != 0) {
        return 1;
    }
    field = DBUtil::DES_EncryptionRowsColumns(KEY, valueText, "", tag);
    return 0;
}

}  // namespace

void UserInfoBean::setReadFailed(bool failed) {
    if (failed && !readFailed_) {
        refusalLogged_ = false;
    }
    readFailed_ = failed;
}

bool UserInfoBean::mayWrite(const std::string& field, const char* column) {
    if (!readFailed_) {
        return true;
    }
    const std::string heldBefore = field;
    DBUtil::getUserInfoFromDB(this);
    if (!readFailed_ && field == heldBefore) {
        return true;
    }
    if (!refusalLogged_) {
        refusalLogged_ = true;
        ENGINE_LOGW("DBUtil",
                    "the player record could not be read from the save file; a new %s computed "
                    "without it is refused and the stored value kept",
                    column);
    }
    return false;
}

int UserInfoBean::getbloodVolume() const {
    return readInt(bloodVolume, column_tag::kBloodVolume);
}

int UserInfoBean::getlifeValue() const {
    return readInt(lifeValue, column_tag::kLifeValue);
}

int UserInfoBean::getgoldValue() const {
    return readInt(goldValue, column_tag::kGoldValue);
}

int UserInfoBean::getdollarValue() const {
    return readInt(dollarValue, column_tag::kDollarValue);
}

int UserInfoBean::getcurrentLevel() const {
    return readInt(currentLevel, column_tag::kCurrentLevel);
}

std::string UserInfoBean::getcurrentPlan() const {
    return DBUtil::getStringColumn(currentPlan, "", column_tag::kCurrentPlan);
}

int UserInfoBean::updatebloodVolume(int n) {
    if (!mayWrite(bloodVolume, "bloodVolume")) {
        return 1;
    }
    return keepIfStored(DBUtil::updataDBbloodVolume(n), bloodVolume, cell_text::decimal(n),
                        column_tag::kBloodVolume);
}

int UserInfoBean::updatelifeValue(int n) {
    if (!mayWrite(lifeValue, "lifeValue")) {
        return 1;
    }
    return keepIfStored(DBUtil::updataDBlifeValue(n), lifeValue, cell_text::decimal(n),
                        column_tag::kLifeValue);
}

int UserInfoBean::updategoldValue(int n) {
    if (!mayWrite(goldValue, "goldValue")) {
        return 1;
    }
    return keepIfStored(DBUtil::updataDBgoldValue(n), goldValue, cell_text::decimal(n),
                        column_tag::kGoldValue);
}

int UserInfoBean::updatedollarValue(int n) {
    if (!mayWrite(dollarValue, "dollarValue")) {
        return 1;
    }
    return keepIfStored(DBUtil::updataDBdollarValue(n), dollarValue, cell_text::decimal(n),
                        column_tag::kDollarValue);
}

int UserInfoBean::updatecurrentLevel(int n) {
    if (!mayWrite(currentLevel, "currentLevel")) {
        return 1;
    }
    return keepIfStored(DBUtil::updataDBcurrentLevel(n), currentLevel, cell_text::decimal(n),
                        column_tag::kCurrentLevel);
}

int UserInfoBean::updatecurrentPlan(const std::string& planId) {
    if (!mayWrite(currentPlan, "currentPlan")) {
        return 1;
    }
    return keepIfStored(DBUtil::updataDBcurrentPlan(planId), currentPlan, planId,
                        column_tag::kCurrentPlan);
}
