#pragma once

// PNG files read with libpng straight into memory of their own (see PictureMemory), for the
// engine's texture code. Safe on any thread.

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

}  // namespace engine
