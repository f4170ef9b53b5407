#pragma once

#include <optional>

namespace engine {

struct WindowPixels {
    int width = 0;
    int height = 0;
};

// The pixel size of the app's window, when one is open; for device texts that report the
// screen's resolution. Reads SDL's window list without changing it.
std::optional<WindowPixels> openWindowPixelSize();

}  // namespace engine
