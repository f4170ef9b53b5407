#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace engine {

// The pixels of a drawn frame, row by row from the top, as 0xAARRGGBB.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    bool empty() const { return argb.empty(); }
    // The pixel at (x, y) from the top left; transparent black outside the image.
    Rgba at(int x, int y) const;
    // Writes the image as PNG; false (and a log line) when it cannot.
    bool savePng(const std::string& path) const;
};

// Writes `width` x `height` pixels (0xAARRGGBB, rows from the top, `width` a row) as PNG, as
// FrameImage::savePng does; false (and a log line) when it cannot.
bool savePixelsAsPng(const std::string& path, const std::uint32_t* argb, int width, int height);

}  // namespace engine
