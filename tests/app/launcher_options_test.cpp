/*
 * Feeds argument lists and a made-up environment to the command line parser and checks the options
 * or the error text that come back. An empty error means the line was accepted. The parse() helper
 * supplies kEnvironment unless a test passes its own, so the results do not depend on the
 * machine's real home folder.
 */
#include "app/launcher_options.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The first field is empty, so the data folder is built from the home folder; when it is filled,
// as with "/data" below, it is used instead.
const LauncherEnvironment kEnvironment{"", "/home/pilot", "/opt/vorlenk/assets"};

ParseResult parse(std::vector<std::string> arguments,
                  const LauncherEnvironment& environment = kEnvironment) {
    return parseLauncherOptions(arguments, environment);
}

TEST(LauncherOptions, DefaultsComeFromTheEnvironment) {
    ParseResult result = parse({});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.dataDir, "/home/pilot/.local/share/vorlenk");
    EXPECT_EQ(result.options.assetsDir, "/opt/vorlenk/assets");
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.frames.has_value());

    LauncherEnvironment xdg{"/data", "/home/pilot", "/a"};
    EXPECT_EQ(parse({}, xdg).options.dataDir, "/data/vorlenk");
}

TEST(LauncherOptions, EveryOptionIsRead) {
    // Values come in both forms here: as the next argument and joined with an equals sign.
    ParseResult result = parse({"--data-dir", "/tmp/d", "--assets=/tmp/a", "--headless", "--frames",
                                "60", "--screenshot", "/tmp/x.png", "--script", "/tmp/s.txt",
                                "--window", "960x1000", "--no-java"});
    ASSERT_EQ(result.error, "");
    const LauncherOptions& o = result.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.screenshotFile, "/tmp/x.png");
    EXPECT_EQ(o.scriptFile, "/tmp/s.txt");
    // The window is optional and is dereferenced below, so the test must stop here if it is
    // missing.
    ASSERT_TRUE(o.window.has_value());
    EXPECT_EQ(o.window->width, 960);
    EXPECT_EQ(o.window->height, 1000);
    EXPECT_TRUE(o.noJava);
    EXPECT_FALSE(o.help);
}

TEST(LauncherOptions, BadCommandLinesAreRefusedWithAMessage) {
    // The rows cover an unknown option, a missing value, a negative or non-numeric count, trailing
    // letters after a number, a window without a height or with a zero side, an empty value and a
    // stray word.
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"},          {"--frames"},        {"--frames", "-1"},   {"--frames", "ten"},
        {"--frames", "6x"}, {"--window", "960"}, {"--window", "0x10"}, {"--window", "axb"},
        {"--data-dir="},    {"extra"},
    };
    for (const auto& arguments : bad) {
        ParseResult result = parse(arguments);
        EXPECT_NE(result.error, "") << arguments[0];
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line only";
    }
}

}  // namespace
}  // namespace vorlenk
