/*
 * Keeps the player's values in memory as enciphered cells, deciphering them in the getters and
 * enciphering them again on update. Each update passes through storeCell, which asks mayWrite for
 * leave, writes the database and only then replaces the cell. After a failed read the bean may not
 * hold what is stored, so mayWrite reads the record again before it lets a write through.
 */
#include "store/user_info_bean.h"

#include "engine/platform/log.h"
#include "store/cell_text.h"
#include "store/column_tags.h"
#include "store/db_util.h"

namespace {

// The empty row text and the tag must be the ones storeCell enciphers with, or the cell would not
// decipher to its value.
int readInt(const std::string& cell, const char* tag) {
    return DBUtil::getIntColumn(cell, "", tag);
}

}  // namespace

void UserInfoBean::setReadFailed(bool failed) {
    // Only the change from good to failed allows a new warning; repeated failures stay quiet.
    if (failed && !readFailed_) {
        refusalLogged_ = false;
    }
    readFailed_ = failed;
}

bool UserInfoBean::mayWrite(const std::string& field, const char* column) {
    if (!readFailed_) {
        return true;
    }
    // Copied because field refers to a member of this bean, which the read below may overwrite.
    const std::string heldBefore = field;
    DBUtil::getUserInfoFromDB(this);
    // A changed cell means that the caller computed its new value from outdated data. If it worked
    // out 50 while 300 is stored, writing 50 would lose the 300, so this update is refused; a
    // later one can start from the cell just read.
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

template <typename Write>
int UserInfoBean::storeCell(std::string& field, const char* column, const char* tag,
                            const std::string& valueText, Write write) {
    // The order matters: a refused update never reaches the database, and a failed write leaves
    // the old cell in the bean. Both cases return 1.
    if (!mayWrite(field, column) || write() != 0) {
        return 1;
    }
    // The database update ran with the same value text, empty row text and tag, and the cipher
    // is deterministic, so this is the very cell now stored.
    field = DBUtil::DES_EncryptionRowsColumns(KEY, valueText, "", tag);
    return 0;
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

// The number travels twice, as decimal text for the bean's cell and as an int to the database
// update, and both must end up as the same text.
int UserInfoBean::updatebloodVolume(int n) {
    return storeCell(bloodVolume, "bloodVolume", column_tag::kBloodVolume, cell_text::decimal(n),
                     [n] { return DBUtil::updataDBbloodVolume(n); });
}

int UserInfoBean::updatelifeValue(int n) {
    return storeCell(lifeValue, "lifeValue", column_tag::kLifeValue, cell_text::decimal(n),
                     [n] { return DBUtil::updataDBlifeValue(n); });
}

int UserInfoBean::updategoldValue(int n) {
    return storeCell(goldValue, "goldValue", column_tag::kGoldValue, cell_text::decimal(n),
                     [n] { return DBUtil::updataDBgoldValue(n); });
}

int UserInfoBean::updatedollarValue(int n) {
    return storeCell(dollarValue, "dollarValue", column_tag::kDollarValue, cell_text::decimal(n),
                     [n] { return DBUtil::updataDBdollarValue(n); });
}

int UserInfoBean::updatecurrentLevel(int n) {
    return storeCell(currentLevel, "currentLevel", column_tag::kCurrentLevel, cell_text::decimal(n),
                     [n] { return DBUtil::updataDBcurrentLevel(n); });
}

int UserInfoBean::updatecurrentPlan(const std::string& planId) {
    // Capturing planId by reference is enough, as storeCell runs the lambda before it returns.
    return storeCell(currentPlan, "currentPlan", column_tag::kCurrentPlan, planId,
                     [&planId] { return DBUtil::updataDBcurrentPlan(planId); });
}
