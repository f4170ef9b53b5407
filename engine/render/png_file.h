#pragma once

// PNG files read straight into memory of their own (see PictureMemory), for the engine's texture
// code: the common 8-bit RGBA kind by the engine's own decoder (rgba_png_decoder.h), every other
// with libpng. Safe on any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/exact_fit.h"
#include "engine/render/picture_memory.h"

namespace engine {

// Whether the file starts as a PNG file does (false when it cannot be read).
bool isPngFile(const std::string& fullPath);

// The size a PNG file declares, read from its header alone; nothing when it is not a PNG file
// or cannot be read.
std::optional<PixelSize> pngFileSize(const std::string& fullPath);

// The picture as 32-bit pixels with straight alpha, in byte order B, G, R, A, on memory of its
// own. Nothing decoded, with the reason in `error`, when the file cannot be read or decoded.
DecodedPicture decodePngFile(const std::string& fullPath, std::string* error);

// Writes 0xAARRGGBB pixels (rows from the top, `width` each) as an 8-bit RGBA PNG file,
// lossless but with the fastest compression: a screenshot is written often and read rarely.
// False, with the reason in `error`, when the file cannot be written (it may then be partly
// there).
bool writePngFile(const std::string& fullPath, const std::uint32_t* argb, int width, int height,
                  std::string* error);

}  // namespace engine
