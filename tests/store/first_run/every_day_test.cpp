/*
 * Checks the one-row-per-day statistics against a clock the tests control. The fixture installs
 * testClock, so DBUtil takes the date and the time from testNow, and a test moves to another day
 * or second by assigning to it. Updates address the row of the current date, which
 * initEveryDayStaticstic has to create first; today() reads that row back. Clock, time zone and
 * the noted start of play are process-wide, so they are set before each test.
 */
#include <sqlite3.h>
#include <stdlib.h>

#include <ctime>

#include "engine/platform/log.h"
#include "store/db_util.h"
#include "store/every_day_statistic_bean.h"
#include "store_fixture.h"

namespace {

// The time the fake clock reports, in seconds since 1970. It is a global because testClock is
// handed over as a plain function and cannot carry state.
std::int64_t testNow = 0;

std::int64_t testClock() {
    return testNow;
}

// Seconds since 1970 of a UTC date and time (the tests run with TZ=UTC).
std::int64_t at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    // tm counts years from 1900 and months from 0, so 2027-03-01 becomes 127, 2, 1. timegm reads
    // the fields as UTC whatever the local zone is, while mktime would apply the zone.
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&when));
}

class EveryDayTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The expected dates are UTC dates. Without a fixed zone, 23:59:59 on 31 December could
        // read as the next day; tzset makes the C library take up the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
        testNow = at(2027, 3, 1);
        DBUtil::setWallClock(testClock);
        // Zero stands for "start of play not noted yet". The value outlives a test, so one left
        // over from an earlier test would make updateEveryDayGameData write a play time too early.
        initGameData = 0;
        DBUtil::initDB();
    }
    void TearDown() override {
        // The null pointer takes testClock out again, so that tests of other fixtures in this
        // process do not run on a frozen time.
        DBUtil::setWallClock(nullptr);
        initGameData = 0;
        StoreTest::TearDown();
    }

    // Uses EXPECT because ASSERT needs a function returning void. If the row is missing the
    // failure is recorded and the caller gets the bean as it stands.
    EveryDayStatisticBean today() {
        EveryDayStatisticBean bean;
        EXPECT_EQ(
            DBUtil::getEveryDayStatisticByGameDate(DBUtil::getCurrentSystemTimeString(), &bean), 0);
        return bean;
    }
};

}  // namespace

TEST_F(EveryDayTest, DateTextHasTwoDigitMonthsAndDays) {
    struct Case {
        std::int64_t when;
        const char* date;
    };
    // The cases sit on the edges: first second of a day, last second of a year, a leap day, and a
    // two-digit month with a one-digit day. They all stay below the 32-bit limit in 2038, so the
    // cast to int loses nothing.
    const Case cases[] = {
        {at(2027, 3, 1, 0, 0, 0), "2027-03-01"},
        {at(2026, 12, 31, 23, 59, 59), "2026-12-31"},
        {at(2028, 2, 29), "2028-02-29"},
        {at(2030, 10, 9), "2030-10-09"},
    };
    for (const Case& c : cases) {
        testNow = c.when;
        EXPECT_EQ(DBUtil::getCurrentSystemTimeString(), c.date);
        EXPECT_EQ(DBUtil::getCurrentSystemTimeLong(), static_cast<int>(c.when));
    }
}

TEST_F(EveryDayTest, TodaysRowIsMadeOnceWithTheStoredLevel) {
    // The new row copies this level into maxCheckpoint. The page number 2 set between the two init
    // calls shows that the second call does not reset the row.
    ASSERT_EQ(DBUtil::updataDBcurrentLevel(7), 0);
    EXPECT_EQ(DBUtil::initEveryDayStaticstic(), 0);
    ASSERT_EQ(DBUtil::updateDeepestPageNum(2), 0);
    EXPECT_EQ(DBUtil::initEveryDayStaticstic(), 0);  // the row exists: nothing is written
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 1);

    EveryDayStatisticBean day = today();
    EXPECT_EQ(day.getgameDate(), "2027-03-01");
    EXPECT_EQ(day.getdeepestPageNum(), 2);
    EXPECT_EQ(day.getmaxCheckpoint(), 7);
    EXPECT_EQ(day.getopenPageNum(), "0-0-0-0-0-0-0-0-0-0-0-0");
    EXPECT_EQ(day.getgameTime(), 0);
    EXPECT_EQ(day.getSimIsValid(), 0);  // no Java part: no SIM text

    // Starting a lower level stores it: the value follows the last battle, it can fall.
    ASSERT_EQ(DBUtil::updateMaxCheckpoint(3), 0);
    EXPECT_EQ(today().getmaxCheckpoint(), 3);
}

TEST_F(EveryDayTest, RowWithoutPlayerRecordStartsAtLevelZero) {
    // The table stays and only its row goes, so the level lookup runs but finds nothing.
    ASSERT_EQ(DBUtil::execSql("DELETE FROM userInfo"), SQLITE_OK);
    EXPECT_EQ(DBUtil::initEveryDayStaticstic(), 0);
    EXPECT_EQ(today().getmaxCheckpoint(), 0);
}

TEST_F(EveryDayTest, DeepestScreenOnlyRises) {
    struct Case {
        int first;
        int second;
        int kept;
    };
    for (Case c : {Case{3, 2, 3}, Case{1, 2, 2}, Case{2, 2, 2}}) {
        // Each pair needs a row starting at 0, otherwise the 3 of the first pair would still hold
        // in the second. A lower value is no error: the update returns 0 and the old number stays.
        ASSERT_EQ(DBUtil::delEveryDayStaticstic("2027-03-01"), 0);
        ASSERT_EQ(DBUtil::initEveryDayStaticstic(), 0);
        EXPECT_EQ(DBUtil::updateDeepestPageNum(c.first), 0);
        EXPECT_EQ(DBUtil::updateDeepestPageNum(c.second), 0);
        EXPECT_EQ(today().getdeepestPageNum(), c.kept) << c.first << " then " << c.second;
    }
}

// An SQL update that matches no row succeeds, so 0 here means that the statement ran, not that a
// value was stored.
TEST_F(EveryDayTest, UpdatesOfADayWithoutARowStoreNothing) {
    EXPECT_EQ(DBUtil::updateDeepestPageNum(3), 0);
    EXPECT_EQ(DBUtil::updateMaxCheckpoint(4), 0);
    EXPECT_EQ(DBUtil::updateGameData("2027-03-01", 60), 0);
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 0);

    // After midnight the updates address the new day, which has no row yet.
    ASSERT_EQ(DBUtil::initEveryDayStaticstic(), 0);
    testNow = at(2027, 3, 2, 0, 0, 1);
    EXPECT_EQ(DBUtil::updateDeepestPageNum(3), 0);
    EveryDayStatisticBean yesterday;
    ASSERT_EQ(DBUtil::getEveryDayStatisticByGameDate("2027-03-01", &yesterday), 0);
    EXPECT_EQ(yesterday.getdeepestPageNum(), 0);
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 1);
}

TEST_F(EveryDayTest, DamagedDeepestScreenReadsMinusOneAndIsOverwritten) {
    // The row starts with 2, above the 1 written later. If the update still saw the old 2 it would
    // keep it, so the final 1 proves that the damaged cell counts as -1.
    ASSERT_EQ(DBUtil::InsertEveryDayStaticstic("2027-03-01", 2, 1, "0-0-0-0-0-0-0-0-0-0-0-0", 0, 1),
              0);
    // A cell of another day's row, copied in: its row text does not match.
    std::string foreign = DBUtil::DES_EncryptionRowsColumns(KEY, "3", "2027-02-28", "Dpg");
    ASSERT_EQ(DBUtil::execSql("update everyDayInfo set deepestPageNum='" + foreign + "'"),
              SQLITE_OK);
    EXPECT_EQ(today().getdeepestPageNum(), -1);
    EXPECT_EQ(DBUtil::updateDeepestPageNum(1), 0);
    EXPECT_EQ(today().getdeepestPageNum(), 1);
}

TEST_F(EveryDayTest, PlayTimeCountsFromTheStartScreenOfThisRun) {
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it must be taken out before the vector goes away.
    engine::setLogSink([&](engine::LogLevel, const std::string&, const std::string& text) {
        lines.push_back(text);
    });
    // Before the start screen has noted the start, nothing is written.
    ASSERT_EQ(DBUtil::initEveryDayStaticstic(), 0);
    EXPECT_EQ(DBUtil::updateEveryDayGameData(), 0);
    EXPECT_TRUE(lines.empty());

    ASSERT_EQ(DBUtil::updateGameData("2027-03-01", 500), 0);  // an earlier run of the day
    EXPECT_EQ(DBUtil::initEveryDayGameData(), static_cast<int>(testNow));
    testNow += 90;
    // The 90 seconds since the noted start replace the stored 500; they are not added to make 590.
    // The three log lines are the current time, the elapsed seconds and the date.
    EXPECT_EQ(DBUtil::updateEveryDayGameData(), 0);
    engine::setLogSink({});
    EXPECT_EQ(today().getgameTime(), 90);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "updateEveryDayGameData:" + std::to_string(testNow));
    EXPECT_EQ(lines[1], "updateEveryDayGameData:90");
    EXPECT_EQ(lines[2], "updateEveryDayGameData:2027-03-01");
}

TEST_F(EveryDayTest, RowsAreListedCountedAndDeleted) {
    EveryDayStatisticBean bean;
    bean.setgameDate("kept");
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 0);
    EXPECT_EQ(DBUtil::getOneEveryDayStatistic(&bean), 1);
    EXPECT_TRUE(DBUtil::getAllEveryDayStatistic().empty());
    EXPECT_EQ(DBUtil::delEveryDayStaticstic("2027-03-01"), 0);  // a missing row is no failure

    // The rows go in by ascending date, so the expected order fits both insertion order and date
    // order.
    ASSERT_EQ(
        DBUtil::InsertEveryDayStaticstic("2027-02-27", 3, 5, "1-0-0-0-0-0-0-0-0-0-0-2", 40, 1), 0);
    ASSERT_EQ(DBUtil::InsertEveryDayStaticstic("2027-02-28", 1, 6, "0-0-0-0-0-0-0-0-0-0-0-0", 0, 0),
              0);
    // A second row for a date is refused.
    EXPECT_EQ(DBUtil::InsertEveryDayStaticstic("2027-02-28", 1, 6, "x", 0, 0), 1);
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 2);

    auto days = DBUtil::getAllEveryDayStatistic();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0]->getgameDate(), "2027-02-27");
    EXPECT_EQ(days[0]->getdeepestPageNum(), 3);
    EXPECT_EQ(days[0]->getmaxCheckpoint(), 5);
    EXPECT_EQ(days[0]->getopenPageNum(), "1-0-0-0-0-0-0-0-0-0-0-2");
    EXPECT_EQ(days[0]->getgameTime(), 40);
    EXPECT_EQ(days[0]->getSimIsValid(), 1);
    EXPECT_EQ(days[1]->getgameDate(), "2027-02-28");

    ASSERT_EQ(DBUtil::getOneEveryDayStatistic(&bean), 0);
    EXPECT_EQ(bean.getgameDate(), "2027-02-27");
    // With the first row gone, getOneEveryDayStatistic moves on to the next one.
    ASSERT_EQ(DBUtil::delEveryDayStaticstic("2027-02-27"), 0);
    ASSERT_EQ(DBUtil::getOneEveryDayStatistic(&bean), 0);
    EXPECT_EQ(bean.getgameDate(), "2027-02-28");
    EXPECT_EQ(DBUtil::getEveryDayStatisticSize(), 1);
}

TEST_F(EveryDayTest, WholeRowUpdateOverwritesItsThreeColumns) {
    ASSERT_EQ(DBUtil::initEveryDayStaticstic(), 0);
    // The open-page value goes in as the number 42 and reads back as text, in place of the twelve
    // counters the new row held.
    ASSERT_EQ(DBUtil::updateEveryDayStaticstic("2027-03-01", 1, 9, 42), 0);
    EveryDayStatisticBean day = today();
    EXPECT_EQ(day.getdeepestPageNum(), 1);
    EXPECT_EQ(day.getmaxCheckpoint(), 9);
    EXPECT_EQ(day.getopenPageNum(), "42");
}
