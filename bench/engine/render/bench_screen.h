#pragma once

#include <memory>

#include "engine/render/screen.h"

namespace bench {

// Where a benchmark draws: SDL's software renderer off-screen, or (gpu) a 480 x 800 window on a
// GPU renderer without vsync; null when the machine has no display or no GPU behind it. Quiets
// the log to warnings.
std::unique_ptr<engine::Screen> openScreen(bool gpu);

}  // namespace bench
