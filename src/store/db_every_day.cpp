// The daily statistics: table "everyDayInfo", one row per calendar day, found by its
// enciphered date; and the two time operations.
#include <atomic>
#include <cstdio>
#include <ctime>

#include "engine/platform/log.h"
#include "store/cell_text.h"
#include "store/column_tags.h"
#include "store/db_select.h"
#include "store/db_util.h"
#include "store/every_day_statistic_bean.h"
#include "store/schema.h"
#include "store/user_info_bean.h"
#include "upload/connect.h"

int initGameData = 0;

namespace {

constexpr const char* kTag = "DBUtil";
constexpr const char* kNoPagesOpened = "0-0-0-0-0-0-0-0-0-0-0-0";

std::int64_t systemClock() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

// Atomic because the clock is swapped and read without the store lock.
std::atomic<DBUtil::WallClock> wallClock{systemClock};

// Equal dates give equal cells, since the cipher adds nothing random. That lets a where clause
// find a day by comparing enciphered texts, without deciphering any row.
std::string dateCell(const std::string& date) {
    return DBUtil::DES_Encryption(KEY, date);
}

// The date goes in as the row text, which ties the cell to its day: the value 5 is enciphered as
// "5&" followed by the date and the tag. Read with another date as the row text, the cell fails
// its check.
std::string dayCell(const std::string& valueText, const std::string& date, const char* tag) {
    return DBUtil::DES_EncryptionRowsColumns(KEY, valueText, date, tag);
}

// The cells are handed over as stored, still enciphered. A column the row lacks arrives as the
// empty text.
void copyRow(const DBRow& row, EveryDayStatisticBean& bean) {
    bean.setgameDate(columnText(row, "gameDate"));
    bean.setdeepestPageNum(columnText(row, "deepestPageNum"));
    bean.setmaxCheckpoint(columnText(row, "maxCheckpoint"));
    bean.setopenPageNum(columnText(row, "openPageNum"));
    bean.setgameTime(columnText(row, "gameTime"));
    bean.setSimIsValid(columnText(row, "SimIsValid"));
}

// A date cell consists of hex digits, so it cannot break out of the quotes around it. A failed
// select also yields no rows and looks the same here as a day that was never stored.
DBRows selectDay(const std::string& date) {
    return selectFromStore("select * from everyDayInfo where gameDate ='" + dateCell(date) + "'");
}

// update everyDayInfo set <column>='<cell>'... where gameDate='<date cell>'. A day without a row
// matches nothing, which is no failure.
int updateDay(const std::string& date,
              std::initializer_list<std::pair<const char*, std::string>> columns) {
    // Taken before the file is opened and kept until the statement has run, because execUpdate
    // builds its text in state that all SqlLinkBase links share. The nested calls take the same
    // lock again.
    auto lock = DBUtil::lockStore();
    DBUtil::openOnFirstUse();
    DBInfo info;
    for (const auto& [column, cell] : columns) {
        info.insert(column, cell);
    }
    info.inserWhere("gameDate", dateCell(date));
    return DBUtil::execUpdate(schema::kEveryDayInfoTable, info) == 0 ? 0 : 1;
}

}  // namespace

void DBUtil::setWallClock(WallClock clock) {
    wallClock.store(clock != nullptr ? clock : systemClock);
}

std::string DBUtil::getCurrentSystemTimeString() {
    std::time_t now = static_cast<std::time_t>(wallClock.load()());
    std::tm local{};
    // The _r form fills the caller's own struct, so threads asking for the date at the same time
    // do not overwrite each other's result.
    localtime_r(&now, &local);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 2 print as 2000 and 03. The zero
    // padding matters: this text is enciphered into the lookup key, and a differently written date
    // would match no row.
    std::snprintf(text, sizeof text, "%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

int DBUtil::getCurrentSystemTimeLong() {
    return static_cast<int>(wallClock.load()());
}

int DBUtil::initEveryDayGameData() {
    // Starts the count of played time; updateEveryDayGameData subtracts this mark from the current
    // time. Calling it again restarts the count.
    initGameData = getCurrentSystemTimeLong();
    return initGameData;
}

int DBUtil::initEveryDayStaticstic() {
    // The date is read once, so the lookup and the insert name the same day even if midnight
    // passes between them.
    const std::string today = getCurrentSystemTimeString();
    if (!selectDay(today).empty()) {
        return 0;
    }
    UserInfoBean user;
    // Without a readable player record the day starts at level 0 instead of failing.
    const int currentLevel = getUserInfoFromDB(&user) == 0 ? user.getcurrentLevel() : 0;
    const int simIsValid = cell_text::leadingInt(Connect::getSimIsValid());
    return InsertEveryDayStaticstic(today, 0, currentLevel, kNoPagesOpened, 0, simIsValid);
}

int DBUtil::InsertEveryDayStaticstic(const std::string& date, int deepestPageNum, int maxCheckpoint,
                                     const std::string& openPageNum, int gameTime, int SimIsValid) {
    auto lock = lockStore();
    openOnFirstUse();
    DBInfo info;
    // The date is stored in plain form because it is the search key. The other cells are tagged
    // and bound to this date, so changing gameDate alone would leave them unreadable.
    info.insert("gameDate", dateCell(date));
    info.insert("deepestPageNum",
                dayCell(cell_text::decimal(deepestPageNum), date, column_tag::kDeepestPageNum));
    info.insert("maxCheckpoint",
                dayCell(cell_text::decimal(maxCheckpoint), date, column_tag::kMaxCheckpoint));
    info.insert("openPageNum", dayCell(openPageNum, date, column_tag::kOpenPageNum));
    info.insert("gameTime", dayCell(cell_text::decimal(gameTime), date, column_tag::kGameTime));
    info.insert("SimIsValid",
                dayCell(cell_text::decimal(SimIsValid), date, column_tag::kSimIsValid));
    return execInsert(schema::kEveryDayInfoTable, info) == 0 ? 0 : 1;
}

// The three columns change in one statement, so they are written together or not at all. gameTime
// and SimIsValid keep their values.
int DBUtil::updateEveryDayStaticstic(const std::string& date, int deepestPageNum, int maxCheckpoint,
                                     int openPageNum) {
    return updateDay(
        date, {{"deepestPageNum",
                dayCell(cell_text::decimal(deepestPageNum), date, column_tag::kDeepestPageNum)},
               {"maxCheckpoint",
                dayCell(cell_text::decimal(maxCheckpoint), date, column_tag::kMaxCheckpoint)},
               {"openPageNum",
                dayCell(cell_text::decimal(openPageNum), date, column_tag::kOpenPageNum)}});
}

int DBUtil::updateDeepestPageNum(int n) {
    return updateDeepestPageNum(getCurrentSystemTimeString(), n);
}

int DBUtil::updateDeepestPageNum(const std::string& date, int n) {
    EveryDayStatisticBean day;
    getEveryDayStatisticByGameDate(date, &day);
    // With 7 stored, n = 5 or n = 7 returns here without writing, while n = 9 goes on to the
    // update.
    if (day.getdeepestPageNum() >= n) {
        return 0;
    }
    return updateDay(date, {{"deepestPageNum",
                             dayCell(cell_text::decimal(n), date, column_tag::kDeepestPageNum)}});
}

int DBUtil::updateMaxCheckpoint(int n) {
    return updateMaxCheckpoint(getCurrentSystemTimeString(), n);
}

// Unlike updateDeepestPageNum, this does not look at the stored value first: a lower n replaces a
// higher one.
int DBUtil::updateMaxCheckpoint(const std::string& date, int n) {
    return updateDay(date, {{"maxCheckpoint",
                             dayCell(cell_text::decimal(n), date, column_tag::kMaxCheckpoint)}});
}

// The seconds replace the stored gameTime and are not added to it, so callers pass a total.
int DBUtil::updateGameData(const std::string& date, int seconds) {
    return updateDay(
        date, {{"gameTime", dayCell(cell_text::decimal(seconds), date, column_tag::kGameTime)}});
}

int DBUtil::updateEveryDayGameData() {
    // Zero means that no start mark has been set. Going on would record the whole clock value as
    // played time.
    if (initGameData == 0) {
        return 0;
    }
    const int now = getCurrentSystemTimeLong();
    ENGINE_LOGI(kTag, "updateEveryDayGameData:%ld", static_cast<long>(now));
    // The span runs from the start mark, not from the previous call: with a mark of 1000, a call
    // at 1600 writes 600 and one at 1900 writes 900.
    const int played = now - initGameData;
    ENGINE_LOGI(kTag, "updateEveryDayGameData:%d", played);
    const std::string today = getCurrentSystemTimeString();
    ENGINE_LOGI(kTag, "updateEveryDayGameData:%s", today.c_str());
    return updateGameData(today, played);
}

int DBUtil::delEveryDayStaticstic(const std::string& date) {
    auto lock = lockStore();
    openOnFirstUse();
    // Deleting a day that has no row succeeds as well, since SQLite reports no error when nothing
    // matches.
    return execSql("delete from everyDayInfo where gameDate='" + dateCell(date) + "'") == 0 ? 0 : 1;
}

int DBUtil::getEveryDayStatisticByGameDate(const std::string& date, EveryDayStatisticBean* bean) {
    DBRows rows = selectDay(date);
    if (rows.empty() || bean == nullptr) {
        return 1;
    }
    copyRow(rows.front(), *bean);
    return 0;
}

// The select has no order, so which row comes first is left to SQLite.
int DBUtil::getOneEveryDayStatistic(EveryDayStatisticBean* bean) {
    DBRows rows = selectFromStore("select * from everyDayInfo ");
    if (rows.empty() || bean == nullptr) {
        return 1;
    }
    copyRow(rows.front(), *bean);
    return 0;
}

// The caller owns the beans. An empty result means either an empty table or a failed select.
std::vector<std::unique_ptr<EveryDayStatisticBean>> DBUtil::getAllEveryDayStatistic() {
    DBRows rows = selectFromStore("select * from everyDayInfo");
    std::vector<std::unique_ptr<EveryDayStatisticBean>> days;
    for (const DBRow& row : rows) {
        auto day = std::make_unique<EveryDayStatisticBean>();
        copyRow(row, *day);
        days.push_back(std::move(day));
    }
    return days;
}

int DBUtil::getEveryDayStatisticSize() {
    DBRows rows = selectFromStore("select count(*) from everyDayInfo ");
    // SQLite names the result column after the expression as written, so this key must match the
    // spelling in the select. A failed select counts as 0.
    return rows.empty() ? 0 : cell_text::leadingInt(columnText(rows.front(), "count(*)"));
}
