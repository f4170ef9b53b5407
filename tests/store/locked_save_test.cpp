#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/support/log_capture.h"
#include "save_file_lock.h"
#include "store/user_info_bean.h"
#include "store_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// A save file whose player holds 4,321 gold and 765 dollars, closed as at the end of a run.
class LockedSaveTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        createFirstRunTables();
        UserInfoBean player;
        ASSERT_EQ(DBUtil::getUserInfoFromDB(&player), 0);
        ASSERT_EQ(player.updategoldValue(4321), 0);
        ASSERT_EQ(player.updatedollarValue(765), 0);
        DBUtil::closeDB();
    }

    // What the file holds, read by a bean of its own once the lock is gone.
    int storedGold() {
        UserInfoBean reader;
        EXPECT_EQ(DBUtil::getUserInfoFromDB(&reader), 0);
        return reader.getgoldValue();
    }

    static int refusals(const engine::testing::LogCapture& log) {
        int count = 0;
        for (const auto& line : log.lines()) {
            count += line.text.find("refused") != std::string::npos;
        }
        return count;
    }

    static double secondsSince(Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

TEST_F(LockedSaveTest, AShortLockIsWaitedOut) {
    SaveFileLock lock(savePath());
    std::thread releaser([&lock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        lock.release();
    });
    UserInfoBean player;
    const int loaded = DBUtil::getUserInfoFromDB(&player);
    releaser.join();
    ASSERT_EQ(loaded, 0);
    EXPECT_FALSE(player.readFailed());
    EXPECT_EQ(player.getgoldValue(), 4321);
    EXPECT_EQ(player.updategoldValue(player.getgoldValue() + 10), 0);
    EXPECT_EQ(storedGold(), 4331);
}

TEST_F(LockedSaveTest, ACreditWhileTheRecordCannotBeReadIsRefusedAndLoggedOnce) {
    engine::testing::LogCapture log;
    SaveFileLock lock(savePath());
    UserInfoBean player;
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(DBUtil::getUserInfoFromDB(&player), 1);
    EXPECT_GE(secondsSince(start), DBUtil::kBusyTimeoutMs / 1000.0 * 0.9) << "no busy time-out";
    EXPECT_TRUE(player.readFailed());
    EXPECT_EQ(player.getgoldValue(), 0);

    // The game credits 10 gold and 5 dollars to what it reads: 0 + n each time.
    EXPECT_EQ(player.updategoldValue(player.getgoldValue() + 10), 1);
    EXPECT_EQ(player.updatedollarValue(player.getdollarValue() + 5), 1);
    EXPECT_EQ(player.getgoldValue(), 0);
    EXPECT_EQ(refusals(log), 1);

    lock.release();
    EXPECT_EQ(storedGold(), 4321);
}

TEST_F(LockedSaveTest, ALockReleasedBeforeTheFirstCreditCostsNoMoney) {
    auto lock = std::make_unique<SaveFileLock>(savePath());
    UserInfoBean player;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&player), 1);
    lock.reset();

    // Computed from the zeros of the unread record: refused, and the record is read again.
    EXPECT_EQ(player.updategoldValue(player.getgoldValue() + 10), 1);
    EXPECT_FALSE(player.readFailed());
    EXPECT_EQ(player.getgoldValue(), 4321);
    EXPECT_EQ(storedGold(), 4321);

    // The next credit starts from the real balance.
    EXPECT_EQ(player.updategoldValue(player.getgoldValue() + 10), 0);
    EXPECT_EQ(storedGold(), 4331);
    EXPECT_EQ(player.getdollarValue(), 765);
}

TEST_F(LockedSaveTest, AFailedReloadOfARecordAlreadyReadStillAllowsAnUnchangedColumn) {
    UserInfoBean player;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&player), 0);
    {
        SaveFileLock lock(savePath());
        EXPECT_EQ(DBUtil::getUserInfoFromDB(&player), 1);  // the main menu's reload
        EXPECT_EQ(player.getgoldValue(), 4321);            // the bean keeps what it held
    }
    // Read again before the write: the file holds what the bean held, so the debit goes on.
    EXPECT_EQ(player.updategoldValue(player.getgoldValue() - 21), 0);
    EXPECT_EQ(storedGold(), 4300);
}

TEST_F(LockedSaveTest, ALockReleasedMidSpellLetsTheLaterStatementsThrough) {
    UserInfoBean player;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&player), 0);
    auto lock = std::make_unique<SaveFileLock>(savePath());
    // The spell: the first statement waits the lock out, the next ones fail at once.
    EXPECT_EQ(player.updategoldValue(player.getgoldValue() + 10), 1);
    EXPECT_EQ(player.updatedollarValue(player.getdollarValue() + 5), 1);
    EXPECT_EQ(player.getgoldValue(), 4321);
    lock.reset();

    // The lock is gone: the refused writes stay refused and the later ones go through.
    EXPECT_EQ(player.updategoldValue(player.getgoldValue() + 10), 0);
    EXPECT_EQ(player.updatedollarValue(player.getdollarValue() + 5), 0);
    EXPECT_EQ(storedGold(), 4331);
    UserInfoBean reader;
    ASSERT_EQ(DBUtil::getUserInfoFromDB(&reader), 0);
    EXPECT_EQ(reader.getdollarValue(), 770);

    // The spell is over: a short lock is waited out again.
    SaveFileLock again(savePath());
    std::thread releaser([&again] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        again.release();
    });
    const int credited = player.updategoldValue(player.getgoldValue() + 10);
    releaser.join();
    EXPECT_EQ(credited, 0);
    EXPECT_EQ(storedGold(), 4341);
}

}  // namespace
