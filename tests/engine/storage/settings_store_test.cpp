/*
 * Checks that a settings store keeps typed values in memory, writes them to a text file on flush,
 * and reads them back after a simulated restart. The fixture points the engine's writable path at
 * a temporary folder, so the tests can inspect, damage or block the real file there. Most tests
 * set values, flush, call restarted() and then read through the new reference. Since the store is
 * shared, it is reset before and after each test to keep values from leaking between them.
 */
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <filesystem>
#include <fstream>

#include "engine/platform/file_utils.h"
#include "engine/support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStoreTest() {
        // The path is set before the reset so that a store created afterwards works in this test's
        // folder.
        FileUtils::setWritablePath(folder_.path());
        SettingsStore::resetShared();
    }
    // Members are destroyed after this body runs, so the store is dropped while folder_ still
    // exists.
    ~SettingsStoreTest() override { SettingsStore::resetShared(); }

    // As if the app had been closed and started again.
    SettingsStore& restarted() {
        // Unflushed values are lost here, as in a real exit. Use the returned reference from then
        // on, not one taken earlier.
        SettingsStore::resetShared();
        return SettingsStore::shared();
    }

    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order, so sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    ::TempFolder folder_;
};

TEST_F(SettingsStoreTest, AbsentKeysReadAsTheFallback) {
    SettingsStore& store = SettingsStore::shared();
    EXPECT_FALSE(store.getBool("Music"));
    EXPECT_EQ(store.getInt("Level01Score"), 0);
    EXPECT_EQ(store.getFloat("MusicValue"), 0.0f);
    EXPECT_TRUE(store.getBool("Touch", true));
    EXPECT_EQ(store.getInt("LevelUnlock", 7), 7);
    EXPECT_TRUE(filesInFolder().empty()) << "reading must not create the file";
}

TEST_F(SettingsStoreTest, ValuesSurviveARestartOnlyWhenFlushed) {
    SettingsStore& store = SettingsStore::shared();
    store.setBool("Music", true);
    store.setInt("Level16Score", 1234567);
    store.setInt("Negative", -42);
    store.setFloat("MusicValue", 0.4f);
    store.setFloat("FXValue", 0.5f);
    store.setFloat("Tiny", 1.0e-7f);
    // The key holds a tab, an equals sign, a newline, a backslash and a space, which could break a
    // text format that did not escape them.
    store.setInt("Odd key\twith=tab\n\\ end", 7);
    // A read after a write sees the value before any flush.
    EXPECT_EQ(store.getInt("Level16Score"), 1234567);
    EXPECT_TRUE(store.flush());
    store.setInt("NotFlushed", 5);

    SettingsStore& again = restarted();
    EXPECT_TRUE(again.getBool("Music"));
    EXPECT_EQ(again.getInt("Level16Score"), 1234567);
    EXPECT_EQ(again.getInt("Negative"), -42);
    // The comparison is exact on purpose: 0.4f has no exact decimal or binary short form, and
    // 1.0e-7f would become 0 if written with six decimals.
    EXPECT_EQ(again.getFloat("MusicValue"), 0.4f);
    EXPECT_EQ(again.getFloat("FXValue"), 0.5f);
    EXPECT_EQ(again.getFloat("Tiny"), 1.0e-7f);
    EXPECT_EQ(again.getInt("Odd key\twith=tab\n\\ end"), 7);
    // The fallback of -1 tells a missing key apart from the unflushed 5.
    EXPECT_EQ(again.getInt("NotFlushed", -1), -1);
    // A flush must leave no temporary file beside the settings.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"settings.txt"});
}

TEST_F(SettingsStoreTest, ReadsConvertBetweenNumberKinds) {
    SettingsStore& store = SettingsStore::shared();
    store.setInt("Count", 3);
    store.setFloat("Half", 2.5f);
    EXPECT_TRUE(store.getBool("Count"));
    EXPECT_EQ(store.getFloat("Count"), 3.0f);
    // 2.5 reads as 2, not rounded up to 3.
    EXPECT_EQ(store.getInt("Half"), 2);
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    SettingsStore::shared().setInt("Level01Score", 900);
    SettingsStore::shared().setBool("Music", true);
    ASSERT_TRUE(SettingsStore::shared().flush());
    std::string good = *FileUtils::readFile(SettingsStore::filePath());

    std::string flipped = good;
    // Turns 900 into 800, still a valid number, so the damage shows only if the file's contents
    // are checked as a whole.
    flipped[flipped.find("900")] = '8';
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"one value changed", flipped},
        {"trailer missing", good.substr(0, good.rfind("end "))},
        {"garbage", "\x01\x02 not a settings file"},
        {"empty", ""},
    };
    for (const auto& [what, contents] : damages) {
        SCOPED_TRACE(what);
        // Clears the file set aside by the previous case, or the count of one below would fail.
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        { std::ofstream(SettingsStore::filePath(), std::ios::binary) << contents; }

        // Capturing starts before the restart so the load error is counted whenever loading
        // happens; two reads must still log it just once.
        testing::LogCapture log;
        SettingsStore& store = restarted();
        EXPECT_EQ(store.getInt("Level01Score"), 0);
        EXPECT_FALSE(store.getBool("Music"));
        EXPECT_EQ(log.count(LogLevel::Error), 1);

        std::vector<std::string> files = filesInFolder();
        ASSERT_EQ(files.size(), 1u);
        // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
        // suffix free.
        EXPECT_EQ(files[0].rfind("settings.txt.damaged-", 0), 0u) << files[0];
        EXPECT_EQ(*FileUtils::readFile(folder_.file(files[0])), contents)
            << "the damaged file must be kept unchanged";

        store.setInt("Level01Score", 5);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(restarted().getInt("Level01Score"), 5);
    }
}

TEST_F(SettingsStoreTest, TheAppsNameHeadsTheFileAndAnotherAppsFileIsNotRead) {
    SettingsStore& store = SettingsStore::shared();
    store.setFormatName("game-settings");
    store.setInt("LevelUnlock", 3);
    ASSERT_TRUE(store.flush());
    std::ifstream file(SettingsStore::filePath());
    std::string firstLine;
    std::getline(file, firstLine);
    EXPECT_EQ(firstLine, "game-settings 1");

    SettingsStore& same = restarted();
    // The name is given before the first read, so the file's heading is compared with it and not
    // with the default.
    same.setFormatName("game-settings");
    EXPECT_EQ(same.getInt("LevelUnlock"), 3);

    testing::LogCapture log;
    SettingsStore& other = restarted();
    other.setFormatName("other-settings");
    EXPECT_EQ(other.getInt("LevelUnlock"), 0);
    std::vector<std::string> files = filesInFolder();
    ASSERT_EQ(files.size(), 1u);  // the other app's file is kept aside, not lost
    EXPECT_EQ(files[0].rfind("settings.txt.damaged-", 0), 0u) << files[0];
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(SettingsStoreTest, ANameGivenAfterReadingIsWrittenAtTheNextFlush) {
    SettingsStore& store = SettingsStore::shared();
    store.setInt("LevelUnlock", 3);
    ASSERT_TRUE(store.flush());
    store.setFormatName("game-settings");
    // No value has changed since the last flush, so the new name alone must count as a pending
    // change.
    ASSERT_TRUE(store.flush());
    SettingsStore& next = restarted();
    next.setFormatName("game-settings");
    EXPECT_EQ(next.getInt("LevelUnlock"), 3);
}

TEST_F(SettingsStoreTest, AFailedFlushKeepsTheValuesAndReportsFailure) {
    // A plain file where the folder should be makes every write fail, whatever our rights.
    std::string blocked = folder_.file("blocked");
    FileUtils::setWritablePath(blocked);
    SettingsStore& store = restarted();
    { std::ofstream(blocked) << "not a folder"; }
    store.setInt("PlayerPoint", 12);
    {
        testing::LogCapture log;
        EXPECT_FALSE(store.flush());
        EXPECT_GE(log.count(LogLevel::Error), 1);
    }
    EXPECT_EQ(store.getInt("PlayerPoint"), 12);
    // A real folder now takes the place of the plain file, and the next flush must succeed without
    // the value being set again.
    std::filesystem::remove(blocked);
    std::filesystem::create_directories(blocked);
    EXPECT_TRUE(store.flush()) << "a later flush retries the pending changes";
    EXPECT_EQ(restarted().getInt("PlayerPoint"), 12);
}

}  // namespace
}  // namespace engine
