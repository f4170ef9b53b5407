#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorlenk {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// What the desktop launcher was asked to do on its command line.
struct LauncherOptions {
    std::string dataDir;                 // the engine's writable folder
    std::string assetsDir;               // root of the generated assets
    bool headless = false;               // no window, no audio device, fixed 1/60 s frames
    std::optional<std::int64_t> frames;  // quit after this many frames
    std::string screenshotFile;          // PNG of the last frame drawn
    std::string scriptFile;              // scripted input
    std::optional<WindowSize> window;
    bool noJava = false;
    bool help = false;
};

struct ParseResult {
    LauncherOptions options;
    std::string error;  // empty when the command line was understood
};

// Environment values the defaults depend on, passed in so that parsing stays pure.
struct LauncherEnvironment {
    std::string xdgDataHome;
    std::string home;
    std::string defaultAssetsDir;
};

ParseResult parseLauncherOptions(const std::vector<std::string>& arguments,
                                 const LauncherEnvironment& environment);

std::string launcherUsage();

}  // namespace vorlenk
