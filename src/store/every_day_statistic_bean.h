#pragma once

#include <string>

// One day's statistics row of table "everyDayInfo". Each field holds the cell exactly as
// stored; every read deciphers it again. Filled only by the store's read operations.
class EveryDayStatisticBean {
public:
    EveryDayStatisticBean() = default;

    // The plain date text; empty when the cell is empty or fails its check.
    std::string getgameDate() const;
    // 0 for an empty field, -1 for a cell that fails its check.
    int getdeepestPageNum() const;
    int getmaxCheckpoint() const;
    int getgameTime() const;
    int getSimIsValid() const;
    // The twelve counters joined by "-"; empty for an empty or failing cell.
    std::string getopenPageNum() const;

    void setgameDate(const std::string& cell) { gameDate = cell; }
    void setdeepestPageNum(const std::string& cell) { deepestPageNum = cell; }
    void setmaxCheckpoint(const std::string& cell) { maxCheckpoint = cell; }
    void setopenPageNum(const std::string& cell) { openPageNum = cell; }
    void setgameTime(const std::string& cell) { gameTime = cell; }
    void setSimIsValid(const std::string& cell) { SimIsValid = cell; }

private:
    std::string gameDate;
    std::string deepestPageNum;
    std::string maxCheckpoint;
    std::string openPageNum;
    std::string gameTime;
    std::string SimIsValid;
};
