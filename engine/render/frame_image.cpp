/*
 * Reads single pixels of a drawn frame and saves frames as PNG, renamed into place once fully
 * written.
 */
#include "engine/render/frame_image.h"

#include <cstdio>

#include "engine/platform/log.h"
#include "engine/render/png_file.h"

namespace engine {

Rgba FrameImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Rgba{0, 0, 0, 0};
    }
    // Widened before multiplying, so the index in a large image does not overflow int.
    std::uint32_t pixel = argb[static_cast<size_t>(y) * width + x];
    // Each cast keeps the low 8 bits: 0x80FF4020 gives red 255, green 64, blue 32, alpha 128.
    return Rgba{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
}

bool FrameImage::savePng(const std::string& path) const {
    // Null sends an empty image down the refusal path below.
    return savePixelsAsPng(path, empty() ? nullptr : argb.data(), width, height);
}

bool savePixelsAsPng(const std::string& path, const std::uint32_t* argb, int width, int height) {
    if (!argb || width <= 0 || height <= 0) {
        ENGINE_LOGW("screenshot", "no frame has been drawn; %s not written", path.c_str());
        return false;
    }
    // Write beside the target and rename, so a failed write never leaves half a file.
    std::string temporary = path + ".part";
    std::string error;
    bool written = writePngFile(temporary, argb, width, height, &error);
    // The rename is tried only after a successful write, when writePngFile has already closed the
    // file.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ENGINE_LOGW("screenshot", "cannot write %s: %s", path.c_str(),
                    written ? "rename failed" : error.c_str());
        std::remove(temporary.c_str());
        return false;
    }
    ENGINE_LOGI("screenshot", "wrote %s (%d x %d)", path.c_str(), width, height);
    return true;
}

}  // namespace engine
