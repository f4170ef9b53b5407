#pragma once

// A decoder of its own for the one kind of PNG file the game's sheets and screenshots are: 8-bit
// RGBA, not interlaced, no chunk that changes the pixels. It inflates the whole image in one
// call with libdeflate, which is what makes it faster than libpng's row-by-row zlib. It is
// stricter than libpng in every check, and declines whatever it does not take: the caller then
// decodes the file with libpng, so every file decodes (or fails) as libpng has it.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/picture_memory.h"

namespace engine {

struct RgbaPngPixels {
    // width * height pixels of byte order B, G, R, A with straight alpha, `width * 4` bytes a
    // row from the top; null when the file is declined.
    std::unique_ptr<PictureMemory> memory;
    int width = 0;
    int height = 0;
};

// The pixels of a whole PNG file in memory, or nothing (a null memory) when the file is not of
// that kind, is damaged in any way, or the memory cannot be had.
RgbaPngPixels decodeRgbaPng(const std::uint8_t* file, std::size_t size);

}  // namespace engine
