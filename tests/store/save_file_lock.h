#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

// A second connection to the save file holding it locked against readers and writers, as a
// backup tool or a second copy of the game would, until it is released.
class SaveFileLock {
public:
    explicit SaveFileLock(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    SaveFileLock(const SaveFileLock&) = delete;
    SaveFileLock& operator=(const SaveFileLock&) = delete;
    ~SaveFileLock() { release(); }

    void release() {
        if (db_ != nullptr) {
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }

private:
    sqlite3* db_ = nullptr;
};
