#include "engine/platform/window_size.h"

#include <SDL.h>

namespace engine {

std::optional<WindowPixels> openWindowPixelSize() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return std::nullopt;
    }
    // The app opens one window. SDL gives each new window the next number and never reuses
    // one, so a short scan finds it, even after it was reopened a few times.
    for (Uint32 id = 1; id <= 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            WindowPixels size;
            SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
            return size;
        }
    }
    return std::nullopt;
}

}  // namespace engine
