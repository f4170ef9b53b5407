#pragma once

#include "engine/math/geometry.h"
#include "engine/math/exact_fit.h"

struct SDL_Window;

namespace engine {

// The room the window manager's frame (title bar and edges) takes around a window's picture.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The default window's picture: the design size scaled, keeping its proportions, to the largest
// size whose window, frame included, fits the display's usable area (smaller than the design
// size on a small display). Without a usable area (or a design size) it is the design size.
PixelSize defaultWindowSize(Size design, PixelSize usable, WindowBorders borders);

// Gives a window just opened at its first guess the default size, now that the window manager
// has framed it, and centres it, frame included, in the display's usable area.
void fitToUsableArea(SDL_Window* window, Size design);

}  // namespace engine
