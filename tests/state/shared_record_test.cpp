#include <gtest/gtest.h>

#include "save_file_fixture.h"
#include "store/save_file_lock.h"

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

// The game reaches the state only through the singleton, made on first use after the main menu
// has loaded the shared record and plane list.
TEST_F(PlaneBridges, TheSingletonIsMadeOnceFromTheLoadedRecords) {
    createSave("3", {{5, 5, 5, 5}, {6, 6, 6, 6}, {11, 12, 13, 14}});
    CGlobalData* state = CGlobalData::getSingleton();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(engine::SettingsStore::shared().getBool("isExisted"));
    expectLevels(*state, {11, 12, 13, 14});

    state->addRocket(7);
    EXPECT_EQ(CGlobalData::getSingleton(), state);
    EXPECT_EQ(CGlobalData::getSingleton()->getRocket(), 7);
}

// Another process holds the save file while the game starts and lets go before the first
// reward: the credit computed from the unread record must not replace the real balance.
TEST_F(PlaneBridges, ASaveLockedAtTheStartCostsNoMoney) {
    ASSERT_EQ(DBUtil::insertUserInfoToDB(2, 2, 4321, 1000, 1, "1"), 0);
    DBUtil::closeDB();
    auto lock = std::make_unique<SaveFileLock>(DBPATH);
    UserInfoBean* record = CGlobalData::shareUserInfo();
    EXPECT_EQ(record->getgoldValue(), 0);
    lock.reset();

    EXPECT_EQ(record->updategoldValue(record->getgoldValue() + 10), 1);
    EXPECT_EQ(record->getgoldValue(), 4321);
    EXPECT_EQ(record->updategoldValue(record->getgoldValue() + 10), 0);
    UserInfoBean reread;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&reread), 0);
    EXPECT_EQ(reread.getgoldValue(), 4331);
}

}  // namespace
