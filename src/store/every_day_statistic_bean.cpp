#include "store/every_day_statistic_bean.h"

#include "store/column_tags.h"
#include "store/db_util.h"

// The tagged cells of a row carry the row's date as their row text; the date cell gives it.

std::string EveryDayStatisticBean::getgameDate() const {
    return DBUtil::getStringID(gameDate);
}

int EveryDayStatisticBean::getdeepestPageNum() const {
    return DBUtil::getIntColumn(deepestPageNum, gameDate, column_tag::kDeepestPageNum);
}

int EveryDayStatisticBean::getmaxCheckpoint() const {
    return DBUtil::getIntColumn(maxCheckpoint, gameDate, column_tag::kMaxCheckpoint);
}

int EveryDayStatisticBean::getgameTime() const {
    return DBUtil::getIntColumn(gameTime, gameDate, column_tag::kGameTime);
}

int EveryDayStatisticBean::getSimIsValid() const {
    return DBUtil::getIntColumn(SimIsValid, gameDate, column_tag::kSimIsValid);
}

std::string EveryDayStatisticBean::getopenPageNum() const {
    return DBUtil::getStringColumn(openPageNum, gameDate, column_tag::kOpenPageNum);
}
