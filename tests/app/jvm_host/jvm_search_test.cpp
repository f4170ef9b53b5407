/*
 * Builds throwaway trees of fake JDK files and checks which library findJvmLibrary picks from
 * JAVA_HOME, PATH and the configured path, then checks that startJavaVM returns false and logs why
 * when none of them is usable. The fixture makes a new root folder for each test and removes it
 * afterwards, so the tests share no files. The second test reads the log through a sink of its own
 * and puts the default back before it checks the lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/jvm_host.h"
#include "engine/jni/jni_helper.h"
#include "engine/platform/log.h"

namespace fs = std::filesystem;
using vorlenk::findJvmLibrary;
using vorlenk::JvmSearch;

namespace {

// A folder of fake JDK layouts: only the file names matter to the search.
class JvmSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vorlenk-jvm-search-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    // Returns the full path, ready to compare with a search result. Without the flag the new file
    // has no execute bit, which the PATH cases depend on.
    std::string file(const std::string& relative, bool executable = false) {
        fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        if (executable) {
            fs::permissions(path, fs::perms::owner_all);
        }
        return path.string();
    }
    std::string folder(const std::string& relative) {
        fs::create_directories(root_ / relative);
        return (root_ / relative).string();
    }

    fs::path root_;
};

}  // namespace

TEST_F(JvmSearchTest, LooksInJavaHomeThenPathThenTheConfiguredJdk) {
    std::string modern = file("jdk17/lib/server/libjvm.so");
    std::string legacy = file("jre8/jre/lib/amd64/server/libjvm.so");
    file("jdk21/bin/java", true);
    std::string onPath = file("jdk21/lib/server/libjvm.so");
    // /usr/bin/java is a link into the JDK's bin folder: the search follows it.
    fs::create_directories(root_ / "usr/bin");
    fs::create_symlink(root_ / "jdk21/bin/java", root_ / "usr/bin/java");
    std::string configured = file("configured/libjvm.so");
    std::string noJava = folder("empty/bin");
    // A library lies where this java would lead the search, so ignoring the missing execute bit
    // would give the wrong path rather than none.
    std::string notExecutable = file("plain/bin/java");
    file("plain/lib/server/libjvm.so");

    struct Case {
        const char* what;
        JvmSearch search;
        std::optional<std::string> found;
    };
    const std::string usrBin = (root_ / "usr/bin").string();
    // Most rows fill the later places too, so the result shows which place wins: in the first row
    // all three could answer and JAVA_HOME does. The "::" row puts an empty entry in the middle of
    // PATH.
    const Case cases[] = {
        {"JAVA_HOME first", {root_ / "jdk17", usrBin, configured}, modern},
        {"an old JRE layout", {root_ / "jre8", usrBin, configured}, legacy},
        {"JAVA_HOME without a JVM", {root_ / "empty", usrBin, configured}, onPath},
        {"java on PATH, through a link", {"", noJava + "::" + usrBin, configured}, onPath},
        {"a java that cannot run is skipped",
         {"", (root_ / "plain/bin").string(), configured},
         configured},
        {"the configured JDK last", {"", noJava, configured}, configured},
        {"no JVM anywhere", {"", noJava, (root_ / "gone/libjvm.so").string()}, std::nullopt},
        {"nothing to search", {"", "", ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findJvmLibrary(c.search), c.found) << c.what;
    }
}

TEST_F(JvmSearchTest, WithoutAUsableJvmTheGameGoesOnWithoutJava) {
    std::vector<std::string> lines;
    // The sink holds lines by reference, so it has to be replaced before lines goes out of scope.
    engine::setLogSink([&](engine::LogLevel, const std::string& tag, const std::string& text) {
        lines.push_back(tag + ": " + text);
    });
    vorlenk::JvmStartOptions nothing;
    nothing.search = JvmSearch{"", "", ""};
    EXPECT_FALSE(vorlenk::startJavaVM(nothing));

    // A file that is not a JVM library at all.
    vorlenk::JvmStartOptions broken;
    // The name is right but the content is a single "x", so the search succeeds and the load
    // fails, which logs a different message from the first start.
    broken.search = JvmSearch{"", "", file("broken/libjvm.so")};
    EXPECT_FALSE(vorlenk::startJavaVM(broken));
    engine::setLogSink({});

    EXPECT_EQ(engine::JniHelper::javaVM(), nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("no Java VM found"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("cannot load"), std::string::npos) << lines[1];
}
