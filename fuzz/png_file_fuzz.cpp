// A PNG file as a damaged or edited asset may be, decoded as the texture code decodes it. Where
// the engine's own decoder takes the file, libpng must decode it to the same pixels: the own
// decoder is only ever a faster way to libpng's result. Each input is tried as it is, with its
// chunks' CRCs made right (or nearly every change would stop at a CRC), and as the filtered rows
// of a small picture made into a whole file (or nearly every change would stop at zlib's
// checksum, and the rows' filters would never be reached).
#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/png_file.h"
#include "engine/render/rgba_png_decoder.h"
#include "fuzz_support.h"

namespace {

std::uint32_t bigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
           std::uint32_t(bytes[2]) << 8 | bytes[3];
}

void putBigEndian32(std::uint8_t* to, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        to[i] = std::uint8_t(value >> (24 - 8 * i));
    }
}

// The bytes with the CRC of every chunk that lies whole inside them set right.
std::vector<std::uint8_t> withRightCrcs(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    for (size_t at = 8; size >= 12 && at <= size - 12;) {
        const std::uint32_t length = bigEndian32(&bytes[at]);
        if (length > size - at - 12) {
            break;
        }
        putBigEndian32(&bytes[at + 8 + length],
                       std::uint32_t(crc32(0, &bytes[at + 4], length + 4)));
        at += 12 + size_t(length);
    }
    return bytes;
}

void appendChunk(std::vector<std::uint8_t>& png, const char* type, const std::uint8_t* data,
                 std::uint32_t length) {
    const size_t at = png.size();
    png.resize(at + 12 + length);
    putBigEndian32(&png[at], length);
    std::memcpy(&png[at + 4], type, 4);
    if (length > 0) {
        std::memcpy(&png[at + 8], data, length);
    }
    putBigEndian32(&png[at + 8 + length], std::uint32_t(crc32(0, &png[at + 4], length + 4)));
}

// An 8-bit RGBA file of 1 to 64 x 1 to 64 pixels (the first two bytes) whose inflated image
// data is the rest, cut or padded with zeros to the size the picture needs; `filtersKnown` tells
// whether every row's filter is one of the five.
std::vector<std::uint8_t> pictureOfRows(const std::uint8_t* data, std::size_t size,
                                        bool* filtersKnown) {
    if (size < 2) {
        return {};
    }
    const std::uint32_t width = 1 + data[0] % 64;
    const std::uint32_t height = 1 + data[1] % 64;
    std::vector<std::uint8_t> rows(data + 2, data + size);
    rows.resize(height * (1 + width * 4));
    *filtersKnown = true;
    for (size_t at = 0; at < rows.size(); at += 1 + width * 4) {
        *filtersKnown = *filtersKnown && rows[at] <= 4;
    }
    std::vector<std::uint8_t> stream(compressBound(rows.size()));
    uLongf length = stream.size();
    if (compress2(stream.data(), &length, rows.data(), rows.size(), 1) != Z_OK) {
        abort();
    }
    std::uint8_t header[13] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0};
    putBigEndian32(header, width);
    putBigEndian32(header + 4, height);
    std::vector<std::uint8_t> png = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    appendChunk(png, "IHDR", header, sizeof header);
    appendChunk(png, "IDAT", stream.data(), std::uint32_t(length));
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

void checkAgainstLibpng(const std::uint8_t* data, std::size_t size) {
    engine::RgbaPngPixels own = engine::decodeRgbaPng(data, size);
    if (!own.memory) {
        return;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        abort();
    }
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint8_t> expected(PNG_IMAGE_SIZE(image));
    const bool read = png_image_finish_read(&image, nullptr, expected.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!read || int(image.width) != own.width || int(image.height) != own.height ||
        std::memcmp(expected.data(), own.memory->data(), expected.size()) != 0) {
        abort();
    }
}

void decode(const std::uint8_t* data, std::size_t size) {
    checkAgainstLibpng(data, size);
    const std::string path = fuzz::scratchFolder() + "picture.png";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        abort();
    }
    std::string error;
    engine::DecodedPicture decoded = engine::decodePngFile(path, &error);
    if (decoded.surface) {
        SDL_FreeSurface(decoded.surface);
    } else if (error.empty()) {
        abort();  // a failure always says why
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decode(data, size);
    const std::vector<std::uint8_t> mended = withRightCrcs(data, size);
    decode(mended.data(), mended.size());
    bool filtersKnown = false;
    const std::vector<std::uint8_t> picture = pictureOfRows(data, size, &filtersKnown);
    if (!picture.empty()) {
        checkAgainstLibpng(picture.data(), picture.size());
        // A whole file of the common kind is never left to libpng.
        if (filtersKnown && !engine::decodeRgbaPng(picture.data(), picture.size()).memory) {
            abort();
        }
    }
    return 0;
}
