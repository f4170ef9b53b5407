#include "engine/render/rgba_png_decoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr std::uint8_t kSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
// The decoded picture's limit in png_file.cpp: it keeps every size below in range.
constexpr std::uint32_t kMaxSide = 0x7fff;
// libpng refuses a chunk longer than this (PNG_USER_CHUNK_MALLOC_MAX), an IDAT chunk only when
// it is also longer than the image's data; declining those keeps its verdict on them.
constexpr std::uint32_t kLibpngChunkLimit = 8000000;

std::uint32_t bigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
           std::uint32_t(bytes[2]) << 8 | bytes[3];
}

constexpr std::uint32_t chunkName(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) << 24 | std::uint32_t(std::uint8_t(name[1])) << 16 |
           std::uint32_t(std::uint8_t(name[2])) << 8 | std::uint8_t(name[3]);
}

// Chunks that say nothing about the pixels. Any other (gAMA, sRGB, iCCP, sBIT, tRNS, PLTE,
// ...) may change what libpng makes of them, so the file goes to libpng.
bool leavesPixelsAlone(std::uint32_t name) {
    return name == chunkName("tEXt") || name == chunkName("zTXt") || name == chunkName("iTXt") ||
           name == chunkName("tIME") || name == chunkName("pHYs");
}

struct ImageData {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<const std::uint8_t*> idatStarts;  // the IDAT chunks' data, in file order
    std::vector<std::uint32_t> idatLengths;
    std::size_t idatBytes = 0;
};

// The image's size and its IDAT chunks, when the chunk stream is whole and of the kind taken:
// IHDR first, the IDATs in one run, IEND last, every length inside the file and every CRC right.
std::optional<ImageData> readChunks(const std::uint8_t* file, std::size_t size) {
    if (size < sizeof kSignature || std::memcmp(file, kSignature, sizeof kSignature) != 0) {
        return std::nullopt;
    }
    ImageData image;
    size_t rawBytes = 0;
    bool idatsEnded = false;
    for (size_t at = sizeof kSignature;;) {
        if (size - at < 12) {
            return std::nullopt;
        }
        const std::uint32_t length = bigEndian32(file + at);
        if (length > 0x7fffffffu || size - at - 12 < length) {
            return std::nullopt;
        }
        const std::uint8_t* type = file + at + 4;
        const std::uint8_t* data = type + 4;
        if (libdeflate_crc32(0, type, length + 4u) != bigEndian32(data + length)) {
            return std::nullopt;
        }
        at += 12 + size_t(length);
        const std::uint32_t name = bigEndian32(type);
        if (image.width == 0) {
            if (name != chunkName("IHDR") || length != 13) {
                return std::nullopt;
            }
            image.width = bigEndian32(data);
            image.height = bigEndian32(data + 4);
            const bool rgba8 = data[8] == 8 && data[9] == 6;
            const bool plain = data[10] == 0 && data[11] == 0 && data[12] == 0;
            if (image.width == 0 || image.height == 0 || image.width > kMaxSide ||
                image.height > kMaxSide || !rgba8 || !plain) {
                return std::nullopt;
            }
            rawBytes = size_t(image.height) * (1 + size_t(image.width) * 4);
            continue;
        }
        if (name == chunkName("IDAT")) {
            if (idatsEnded || length > std::max<size_t>(kLibpngChunkLimit, rawBytes)) {
                return std::nullopt;
            }
            image.idatStarts.push_back(data);
            image.idatLengths.push_back(length);
            image.idatBytes += length;
            continue;
        }
        idatsEnded = !image.idatStarts.empty();
        if (name == chunkName("IEND")) {
            if (length != 0 || image.idatBytes == 0) {
                return std::nullopt;
            }
            return image;
        }
        if (!leavesPixelsAlone(name) || length > kLibpngChunkLimit) {
            return std::nullopt;
        }
    }
}

// A pixel's bytes R, G, B, A as B, G, R, A.
inline std::uint32_t swapRedAndBlue(std::uint32_t pixel) {
    return (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
}

// Copies `bytes` (a multiple of 4) of RGBA pixels as BGRA, from `from` to `to` at or below it
// in the same memory. Each block is read whole before it is written, and `to` stays below
// `from`, so no byte is overwritten before it is read.
void swizzleRow(const std::uint8_t* from, std::uint8_t* to, size_t bytes) {
    size_t at = 0;
    for (; at + 16 <= bytes; at += 16) {
        std::uint32_t block[4];
        std::memcpy(block, from + at, sizeof block);
        for (std::uint32_t& pixel : block) {
            pixel = swapRedAndBlue(pixel);
        }
        std::memcpy(to + at, block, sizeof block);
    }
    for (; at < bytes; at += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, from + at, 4);
        pixel = swapRedAndBlue(pixel);
        std::memcpy(to + at, &pixel, 4);
    }
}

inline std::uint8_t paethPredictor(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) {
        return std::uint8_t(left);
    }
    return std::uint8_t(toAbove <= toAboveLeft ? above : aboveLeft);
}

// Undoes one row's filter on its already swizzled bytes. Every filter works channel by channel
// (the byte to the left is the same channel of the pixel before, the byte above the same of the
// row before), so undoing it after the channels are swapped gives the same bytes.
bool unfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, size_t bytes) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = 4; i < bytes; ++i) {
                row[i] = std::uint8_t(row[i] + row[i - 4]);
            }
            return true;
        case 2:
            for (size_t i = 0; i < bytes; ++i) {
                row[i] = std::uint8_t(row[i] + above[i]);
            }
            return true;
        case 3:
            for (size_t i = 0; i < bytes; ++i) {
                const int left = i >= 4 ? row[i - 4] : 0;
                row[i] = std::uint8_t(row[i] + ((left + above[i]) >> 1));
            }
            return true;
        case 4:
            for (size_t i = 0; i < bytes; ++i) {
                const int left = i >= 4 ? row[i - 4] : 0;
                const int aboveLeft = i >= 4 ? above[i - 4] : 0;
                row[i] = std::uint8_t(row[i] + paethPredictor(left, above[i], aboveLeft));
            }
            return true;
        default:
            return false;
    }
}

// Turns the inflated rows (a filter byte, then width RGBA pixels, each) into the picture's BGRA
// rows in the same memory. Row y's data lies y + 1 bytes past its pixels' place, so the rows
// move down in order; its filter byte is read before its pixels are written over it.
bool unfilterInPlace(std::uint8_t* memory, std::uint32_t width, std::uint32_t height) {
    const size_t pitch = size_t(width) * 4;
    std::vector<std::uint8_t> zeroRow;  // what the first row's filter sees above it
    for (size_t y = 0; y < height; ++y) {
        const std::uint8_t* filtered = memory + y * (pitch + 1);
        const std::uint8_t filter = filtered[0];
        std::uint8_t* row = memory + y * pitch;
        swizzleRow(filtered + 1, row, pitch);
        if (y == 0 && filter >= 2 && zeroRow.empty()) {
            zeroRow.assign(pitch, 0);
        }
        const std::uint8_t* above = y == 0 ? zeroRow.data() : row - pitch;
        if (!unfilterRow(filter, row, above, pitch)) {
            return false;
        }
    }
    return true;
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

}  // namespace

RgbaPngPixels decodeRgbaPng(const std::uint8_t* file, std::size_t size) {
    std::optional<ImageData> image = readChunks(file, size);
    if (!image) {
        return {};
    }
    const size_t rawBytes = size_t(image->height) * (1 + size_t(image->width) * 4);
    // Inflated into the picture's own memory, a byte a row larger than the picture, and
    // unfiltered there: no second buffer of the picture's size to map and fill.
    std::unique_ptr<PictureMemory> memory = PictureMemory::allocate(rawBytes);
    std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(
        libdeflate_alloc_decompressor());
    if (!memory || !decompressor) {
        return {};
    }
    const std::uint8_t* stream = image->idatStarts[0];
    std::vector<std::uint8_t> joined;
    if (image->idatStarts.size() > 1) {
        joined.reserve(image->idatBytes);
        for (size_t i = 0; i < image->idatStarts.size(); ++i) {
            joined.insert(joined.end(), image->idatStarts[i],
                          image->idatStarts[i] + image->idatLengths[i]);
        }
        stream = joined.data();
    }
    size_t streamUsed = 0;
    size_t inflated = 0;
    auto* pixels = static_cast<std::uint8_t*>(memory->data());
    // Exactly the image's bytes from exactly the IDATs' bytes: a stream that ends early or late,
    // or has bytes after its end, is libpng's to judge.
    if (libdeflate_zlib_decompress_ex(decompressor.get(), stream, image->idatBytes, pixels,
                                      rawBytes, &streamUsed, &inflated) != LIBDEFLATE_SUCCESS ||
        streamUsed != image->idatBytes || inflated != rawBytes ||
        !unfilterInPlace(pixels, image->width, image->height)) {
        return {};
    }
    return RgbaPngPixels{std::move(memory), int(image->width), int(image->height)};
}

}  // namespace engine
