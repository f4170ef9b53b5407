#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/file_utils.h"
#include "engine/storage/settings_store.h"

// Gives every test a writable folder of its own, so that the game state it builds starts from
// an empty settings store and leaves nothing behind.
class StateTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vorlenk-state-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::FileUtils::setWritablePath(folder_);
        engine::SettingsStore::resetShared();
    }

    void TearDown() override {
        engine::SettingsStore::resetShared();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string folder_;
};
