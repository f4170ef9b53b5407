#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/screen.h"

namespace engine {

// Runs the director in real time in a window until the window is closed, the director ends or
// `frames` frames have been drawn: desktop input (mouse as the touch, back keys, key tilt,
// focus as background and foreground) goes to the director, frames follow the display's
// refresh, or the director's frame interval without vsync, and nothing spins while the app is
// in the background.
void runWindowLoop(Screen& screen, std::optional<std::int64_t> frames);

}  // namespace engine
