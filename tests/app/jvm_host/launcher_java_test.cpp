/*
 * Runs the real launcher through a shell for one headless frame and checks its exit code and log
 * text: with Java, with Java switched off, and with a JDK whose library cannot be loaded. In all
 * three cases the launcher must exit with 0; the log text tells which way it went.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// An exitCode of -1 means that the folder or the pipe could not be made, or that the process did
// not exit normally.
struct LauncherRun {
    int exitCode = -1;
    std::string output;
};

// Runs the launcher with a fresh data folder, its standard error caught.
LauncherRun runLauncher(const std::string& environment, const std::string& arguments) {
    char pattern[] = "/tmp/vorlenk-launcher-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        return {};
    }
    std::string dataDir = std::string(pattern) + "/data";
    // The environment text stands before the program as shell assignments, so it holds for this
    // one command.
    std::string command = environment + " '" + VORLENK_LAUNCHER +
                          "' --headless --frames 1 --data-dir '" + dataDir + "' " + arguments +
                          " 2>&1";
    LauncherRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    // Reading to the end of the output keeps the launcher from blocking on a full pipe before
    // pclose waits for it.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(pattern);
    return run;
}

}  // namespace

TEST(LauncherJava, StartsTheJavaPart) {
    LauncherRun run = runLauncher("", "");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Java VM started"), std::string::npos) << run.output;
}

TEST(LauncherJava, NoJavaOptionStillStarts) {
    LauncherRun run = runLauncher("", "--no-java");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("running without Java"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Java VM started"), std::string::npos) << run.output;
}

TEST(LauncherJava, BrokenJdkStillStarts) {
    char pattern[] = "/tmp/vorlenk-broken-jdk-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    fs::create_directories(fs::path(pattern) / "lib/server");
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the launcher starts.
    std::ofstream(fs::path(pattern) / "lib/server/libjvm.so") << "not a library";
    LauncherRun run = runLauncher(std::string("JAVA_HOME='") + pattern + "'", "");
    fs::remove_all(pattern);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("going on without Java"), std::string::npos) << run.output;
}
