#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "store/db_util.h"
#include "support/temp_folder.h"

// Each test gets a fresh, empty writable folder and a store with no connection, as the game
// has at start-up.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the player and plane tables with the game's first-run rows, as a fresh install has
    // them.
    void createFirstRunTables();

    // The save file's path in this test's folder.
    std::string savePath() const;
    // One value of the file, read by raw SQL.
    std::string rawValue(const std::string& sql);
    // Every statement text SQLite runs from now on.
    void recordStatements();

    std::string folder_;
    std::vector<std::string> statements_;

private:
    std::unique_ptr<TempFolder> temp_;
};
