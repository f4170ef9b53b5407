#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/file_utils.h"
#include "store/db_util.h"
#include "store/project_info_bean.h"
#include "support/temp_folder.h"
#include "upload_fixture.h"

// The loopback server plus a fresh save file in a folder of the test's own, made by the store's
// first run (without Java: identity texts are empty and the ids "ZUQ").
class UploadChainTest : public UploadFixture {
protected:
    void SetUp() override {
        UploadFixture::SetUp();
        folder_ = std::make_unique<TempFolder>();
        ASSERT_FALSE(folder_->path().empty()) << "no writable folder";
        engine::FileUtils::setWritablePath(folder_->path() + "/");
        // The last test's save file stays open until closed: this test's is a new one.
        DBUtil::closeDB();
        DBPATH.clear();
        DBUtil::initDB();
        ASSERT_EQ(isSend(), "0");
    }

    void TearDown() override {
        UploadFixture::TearDown();
        DBUtil::closeDB();
        DBPATH.clear();
        folder_.reset();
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
    std::unique_ptr<TempFolder> folder_;
};
