/*
 * Opens the screens that benchmarks draw to, off-screen or in a window, and returns null when this
 * machine cannot offer the kind asked for.
 */
#include "bench_screen.h"

#include <cstdlib>
#include <string>

#include "engine/platform/log.h"

namespace bench {

namespace {

bool haveDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // The null test must come first, since a std::string cannot be built from a null pointer.
    return std::getenv("DISPLAY") && !(driver && std::string(driver) == "dummy");
}

}  // namespace

std::unique_ptr<engine::Screen> openScreen(bool gpu) {
    engine::setLogLevel(engine::LogLevel::Warn);
    if (!gpu) {
        return engine::Screen::open({.headless = true});
    }
    if (!haveDisplay()) {
        return nullptr;
    }
    // With vsync on, frame times would measure the display's refresh rather than the drawing.
    auto screen = engine::Screen::open({.windowWidth = 480, .windowHeight = 800, .vsync = false});
    if (screen && screen->softwareRenderer()) {
        return nullptr;  // no GPU behind this display
    }
    return screen;
}

// whyNot must not be null; it is written only when null is returned and keeps its old text on
// success.
std::unique_ptr<engine::Screen> openSoftwareWindow(int width, int height, std::string* whyNot) {
    engine::setLogLevel(engine::LogLevel::Warn);
    if (!haveDisplay()) {
        *whyNot = "skipped: no display (DISPLAY unset, or SDL's dummy video driver)";
        return nullptr;
    }
    auto screen = engine::Screen::open(
        {.windowWidth = width, .windowHeight = height, .softwareRenderer = true, .vsync = false});
    if (!screen) {
        *whyNot = "skipped: no window could be opened on this display";
    }
    return screen;
}

}  // namespace bench
