#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/file_utils.h"
#include "store/db_util.h"
#include "store/project_info_bean.h"
#include "upload_fixture.h"

// The loopback server plus a fresh save file in a folder of the test's own, made by the store's
// first run (without Java: identity texts are empty and the ids "ZUQ").
class UploadChainTest : public UploadFixture {
protected:
    void SetUp() override {
        UploadFixture::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("vorlenk-upload-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::FileUtils::setWritablePath(folder_.string());
        DBUtil::initDB();
        ASSERT_EQ(isSend(), "0");
    }

    void TearDown() override {
        UploadFixture::TearDown();
        std::filesystem::remove_all(folder_);
    }

    static void addDay(const std::string& date, int deepest, int checkpoint,
                       const std::string& openPages, int seconds, int sim) {
        ASSERT_EQ(
            DBUtil::InsertEveryDayStaticstic(date, deepest, checkpoint, openPages, seconds, sim),
            0);
    }

    static std::string isSend() {
        ProjectInfoBean project;
        EXPECT_EQ(DBUtil::getProjectInfoFromDB(&project), 0);
        return project.getisSend();
    }

    static void markInstallSent() { ASSERT_EQ(DBUtil::updateIsSendToDB("1"), 0); }

    static bool lockedExec(const std::string& sql) {
        auto lock = DBUtil::lockStore();
        DBUtil::openOnFirstUse();
        return DBUtil::execSql(sql) == 0;
    }

private:
    std::filesystem::path folder_;
};
