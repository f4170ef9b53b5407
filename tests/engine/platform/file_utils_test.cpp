/*
 * Checks FileUtils against real files and folders: atomic writing and reading back, the building
 * of writable and asset paths, and what absent files give. Each test works in its own TempFolder,
 * but the paths set in FileUtils go through static calls and are not put back afterwards.
 */
#include "engine/platform/file_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::LogCapture;

TEST(FileUtils, AnAtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    ::TempFolder folder;
    const std::string path = folder.file("save.txt");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "first"));
    // The length is needed because the text holds a zero byte: 6 + 1 + 11 = 18. Without it the
    // string would stop after "second".
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string("second\0with a zero", 18)));
    EXPECT_EQ(FileUtils::readFile(path), std::string("second\0with a zero", 18));
    EXPECT_FALSE(FileUtils::fileExists(path + ".tmp"));
    // Counting the entries also catches a temporary file left behind under a name other than the
    // .tmp one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(FileUtils, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    ::TempFolder folder;
    const std::string path = folder.file("save.txt");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "kept"));
    // A folder in the way of the temporary file makes the write fail before the old file is
    // touched.
    ASSERT_TRUE(FileUtils::makeFolders(path + ".tmp/blocker"));
    // Created after the preparations, so the single error counted below comes from the failed
    // write.
    LogCapture log;
    EXPECT_FALSE(FileUtils::writeFileAtomically(path, "lost"));
    EXPECT_EQ(FileUtils::readFile(path), "kept");
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST(FileUtils, FoldersArePathsEndingInASlash) {
    ::TempFolder folder;
    const std::string nested = folder.path() + "/a/b/c";
    FileUtils::setWritablePath(nested);
    EXPECT_EQ(FileUtils::writablePath(), nested + "/");  // created on first use
    struct stat info {};
    EXPECT_EQ(::stat(nested.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));

    FileUtils::setAssetRoot("/opt/assets");
    EXPECT_EQ(FileUtils::assetRoot(), "/opt/assets/");
    EXPECT_EQ(FileUtils::fullPathForAsset("bullet/Bullet.plist"),
              "/opt/assets/bullet/Bullet.plist");
    // A name that is already absolute is returned as it stands, without the asset root.
    EXPECT_EQ(FileUtils::fullPathForAsset("/elsewhere/x.png"), "/elsewhere/x.png");
}

TEST(FileUtils, MissingFilesReadAsNothing) {
    ::TempFolder folder;
    // An absent file gives no value at all, which a caller can tell from a file with empty
    // content.
    EXPECT_FALSE(FileUtils::readFile(folder.file("absent")).has_value());
    EXPECT_FALSE(FileUtils::fileExists(folder.file("absent")));
    EXPECT_FALSE(FileUtils::fileExists(folder.path()));  // a folder is not a file
}

}  // namespace
}  // namespace engine
