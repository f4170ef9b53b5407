#include <gtest/gtest.h>

#include "save_file_fixture.h"

namespace {

// Alone in its program: the shared record is filled only by the first call of the process.
TEST_F(PlaneBridges, TheSharedRecordIsLoadedOnceAndShared) {
    ASSERT_EQ(DBUtil::insertUserInfoToDB(3, 4, 250, 60, 2, "5"), 0);
    UserInfoBean* record = CGlobalData::shareUserInfo();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getgoldValue(), 250);
    EXPECT_EQ(record->getcurrentPlan(), "5");

    ASSERT_EQ(DBUtil::updataDBgoldValue(10), 0);
    EXPECT_EQ(CGlobalData::shareUserInfo(), record);
    EXPECT_EQ(record->getgoldValue(), 250);  // refilled by the main menu, not by the accessor

    PlaneList* planes = CGlobalData::shareAllPlaneInfo();
    ASSERT_NE(planes, nullptr);
    EXPECT_TRUE(planes->empty());
    EXPECT_EQ(CGlobalData::shareAllPlaneInfo(), planes);
}

}  // namespace
