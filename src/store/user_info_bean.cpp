#include "store/user_info_bean.h"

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
    return keepIfStored(DBUtil::updataDBbloodVolume(n), bloodVolume, cell_text::decimal(n),
                        column_tag::kBloodVolume);
}

int UserInfoBean::updatelifeValue(int n) {
    return keepIfStored(DBUtil::updataDBlifeValue(n), lifeValue, cell_text::decimal(n),
                        column_tag::kLifeValue);
}

int UserInfoBean::updategoldValue(int n) {
    return keepIfStored(DBUtil::updataDBgoldValue(n), goldValue, cell_text::decimal(n),
                        column_tag::kGoldValue);
}

int UserInfoBean::updatedollarValue(int n) {
    return keepIfStored(DBUtil::updataDBdollarValue(n), dollarValue, cell_text::decimal(n),
                        column_tag::kDollarValue);
}

int UserInfoBean::updatecurrentLevel(int n) {
    return keepIfStored(DBUtil::updataDBcurrentLevel(n), currentLevel, cell_text::decimal(n),
                        column_tag::kCurrentLevel);
}

int UserInfoBean::updatecurrentPlan(const std::string& planId) {
    return keepIfStored(DBUtil::updataDBcurrentPlan(planId), currentPlan, planId,
                        column_tag::kCurrentPlan);
}
