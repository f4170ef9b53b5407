#pragma once

#include <string>

// The player's stored values, the one row of table "userInfo": HP bottles, lives, gold,
// dollars, current level and current plane. Each field holds the cell exactly as stored; every
// read deciphers it again, so no plain copy of a value sits in memory. A change goes to the
// save file first and reaches the bean only when the file accepted it.
class UserInfoBean {
public:
    UserInfoBean() = default;

    // 0 for an empty field, -1 for a cell that fails its check.
    int getbloodVolume() const;
    int getlifeValue() const;
    int getgoldValue() const;
    int getdollarValue() const;
    int getcurrentLevel() const;
    // The plane id text; empty for an empty field or a cell that fails its check.
    std::string getcurrentPlan() const;

    // Replace a field with a stored cell, unchecked.
    void setbloodVolume(const std::string& cell) { bloodVolume = cell; }
    void setlifeValue(const std::string& cell) { lifeValue = cell; }
    void setgoldValue(const std::string& cell) { goldValue = cell; }
    void setdollarValue(const std::string& cell) { dollarValue = cell; }
    void setcurrentLevel(const std::string& cell) { currentLevel = cell; }
    void setcurrentPlan(const std::string& cell) { currentPlan = cell; }

    // Store the new total (not a difference): 0 when done, 1 when the file refused it (the
    // field keeps its old cell). After a failed read the record is read again first, and a
    // total computed while it could not be read is refused (1) unless the column turns out to
    // hold what the bean held: a balance is never written over values the game never saw.
    int updatebloodVolume(int n);
    int updatelifeValue(int n);
    int updategoldValue(int n);
    int updatedollarValue(int n);
    int updatecurrentLevel(int n);
    int updatecurrentPlan(const std::string& planId);

    // Whether the last read of the record from the save file failed for a reason other than a
    // missing row (busy, I/O error, a damaged page); set by DBUtil::getUserInfoFromDB.
    bool readFailed() const { return readFailed_; }
    void setReadFailed(bool failed);

private:
    // True when a write of `field` may go ahead (see the updates).
    bool mayWrite(const std::string& field, const char* column);
    // Every update's steps: mayWrite(), then `write` puts the cell of `valueText` in the save
    // file, and the field takes that cell only once the file has it. 0 when stored, else 1.
    template <typename Write>
    int storeCell(std::string& field, const char* column, const char* tag,
                  const std::string& valueText, Write write);

    std::string bloodVolume;
    std::string lifeValue;
    std::string goldValue;
    std::string dollarValue;
    std::string currentLevel;
    std::string currentPlan;
    bool readFailed_ = false;
    bool refusalLogged_ = false;  // one log line for each spell of failed reads
};
