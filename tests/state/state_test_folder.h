#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/file_utils.h"
#include "engine/storage/settings_store.h"
#include "state/global_data.h"
#include "support/temp_folder.h"

// Gives every test a writable folder of its own, so that the game state it builds starts from
// an empty settings store and leaves nothing behind. The game state, the shared player record
// and the plane list are dropped before and after each test: all the tests of a binary run in
// one process, and each must find them as a fresh start of the game does.
class StateTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>();
        ASSERT_FALSE(folder_->path().empty()) << "no writable folder";
        engine::FileUtils::setWritablePath(folder_->path());
        engine::SettingsStore::resetShared();
        CGlobalData::resetShared();
    }

    void TearDown() override {
        CGlobalData::resetShared();
        engine::SettingsStore::resetShared();
        folder_.reset();
    }

private:
    std::unique_ptr<TempFolder> folder_;
};
