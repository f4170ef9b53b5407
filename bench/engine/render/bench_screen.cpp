/*
 * Opens a headless screen on request; otherwise it opens a window only if DISPLAY is set and
 * SDL_VIDEODRIVER is not "dummy", and gives it up again if its renderer proves to be software.
 */
#include "bench_screen.h"

#include <cstdlib>
#include <string>

#include "engine/platform/log.h"

namespace bench {

std::unique_ptr<engine::Screen> openScreen(bool gpu) {
    engine::setLogLevel(engine::LogLevel::Warn);
    if (!gpu) {
        return engine::Screen::open({.headless = true});
    }
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") || (driver && std::string(driver) == "dummy")) {
        return nullptr;
    }
    auto screen = engine::Screen::open({.windowWidth = 480, .windowHeight = 800, .vsync = false});
    if (screen && screen->softwareRenderer()) {
        return nullptr;  // no GPU behind this display
    }
    return screen;
}

}  // namespace bench
