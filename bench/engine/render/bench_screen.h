#pragma once

#include <memory>
#include <string>

#include "engine/render/screen.h"

namespace bench {

// Where a benchmark draws: SDL's software renderer off-screen, or (gpu) a 480 x 800 window on a
// GPU renderer without vsync; null when the machine has no display or no GPU behind it. Quiets
// the log to warnings.
std::unique_ptr<engine::Screen> openScreen(bool gpu);

// A window of the size (0 x 0: the launcher's default size) drawn by SDL's software renderer
// straight into the display's framebuffer, without vsync; null, with the reason in `whyNot`,
// where there is no display. Quiets the log to warnings.
std::unique_ptr<engine::Screen> openSoftwareWindow(int width, int height, std::string* whyNot);

}  // namespace bench
