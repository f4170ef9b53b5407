/*
 * Reads single pixels out of a drawn frame and saves the frame as a PNG through SDL_image.
 */
#include "engine/render/frame_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/platform/log.h"

namespace engine {

Rgba FrameImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Rgba{0, 0, 0, 0};
    }
    // Widening y first keeps the index out of int arithmetic. Each cast below keeps the low byte,
    // so 0x80FF4000 gives red 255, green 64, blue 0 and alpha 128.
    std::uint32_t pixel = argb[static_cast<size_t>(y) * width + x];
    return Rgba{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
}

bool FrameImage::savePng(const std::string& path) const {
    if (empty()) {
        ENGINE_LOGW("screenshot", "no frame has been drawn; %s not written", path.c_str());
        return false;
    }
    // The surface borrows the vector's pixels instead of copying them, so `argb` must stay
    // unchanged until the surface is freed; freeing it leaves the pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        ENGINE_LOGW("screenshot", "cannot prepare %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // Write beside the target and rename, so a failed write never leaves half a file.
    std::string temporary = path + ".part";
    bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ENGINE_LOGW("screenshot", "cannot write %s: %s", path.c_str(),
                    written ? "rename failed" : IMG_GetError());
        // Reached after a failed rename as well, so the temporary file is cleared away in both
        // cases.
        std::remove(temporary.c_str());
        return false;
    }
    ENGINE_LOGI("screenshot", "wrote %s (%d x %d)", path.c_str(), width, height);
    return true;
}

}  // namespace engine
