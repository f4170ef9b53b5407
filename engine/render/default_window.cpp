#include "engine/render/default_window.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// A window manager frames a new window soon after it is shown; how long to wait for it.
constexpr Uint32 kFrameWaitMs = 250;
constexpr Uint32 kFramePollMs = 10;

bool hasFrame(const WindowBorders& borders) {
    return borders.top > 0 || borders.left > 0 || borders.bottom > 0 || borders.right > 0;
}

// The frame the window manager reports; none when SDL cannot tell (no window manager, or a
// video driver without frames), after waiting a moment for the report.
WindowBorders reportedBorders(SDL_Window* window) {
    WindowBorders borders;
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom,
                                     &borders.right) != 0) {
            return {};  // not supported by this video driver
        }
        if (hasFrame(borders) || SDL_GetTicks() - start >= kFrameWaitMs) {
            return borders;
        }
        SDL_PumpEvents();  // lets SDL read the window manager's report; the events stay queued
        SDL_Delay(kFramePollMs);
    }
}

}  // namespace

PixelSize defaultWindowSize(Size design, PixelSize usable, WindowBorders borders) {
    if (usable.width <= 0 || usable.height <= 0 || !(design.width > 0) || !(design.height > 0)) {
        return {std::max(1, static_cast<int>(design.width)),
                std::max(1, static_cast<int>(design.height))};
    }
    const int roomWidth = std::max(1, usable.width - borders.left - borders.right);
    const int roomHeight = std::max(1, usable.height - borders.top - borders.bottom);
    // The tighter axis takes all its room, the other its share (rounded down, so it fits).
    const double width = design.width;
    const double height = design.height;
    if (roomHeight * width <= roomWidth * height) {
        return {std::max(1, static_cast<int>(roomHeight * width / height)), roomHeight};
    }
    return {roomWidth, std::max(1, static_cast<int>(roomWidth * height / width))};
}

void fitToUsableArea(SDL_Window* window, Size design) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return;  // the first guess stays
    }
    const WindowBorders borders = reportedBorders(window);
    const PixelSize size = defaultWindowSize(design, {usable.w, usable.h}, borders);
    SDL_SetWindowSize(window, size.width, size.height);
    // The position is the picture's; its frame goes around it, inside the usable area.
    const int outerWidth = size.width + borders.left + borders.right;
    const int outerHeight = size.height + borders.top + borders.bottom;
    SDL_SetWindowPosition(window, usable.x + borders.left + std::max(0, usable.w - outerWidth) / 2,
                          usable.y + borders.top + std::max(0, usable.h - outerHeight) / 2);
}

}  // namespace engine
