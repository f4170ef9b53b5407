/*
 * Recognises, measures and decodes PNG files through libpng's simplified API. Both the size query
 * and the decoder open the file with a PngReader, whose destructor releases libpng's state on
 * every return path. Decoding writes into a PictureMemory block that an SDL surface then borrows,
 * so the caller must keep that block for as long as it uses the surface's pixels, and must free
 * the surface itself.
 */
#include "engine/render/png_file.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// A PNG file opened with libpng's simplified reader; freed however the read ends.
class PngReader {
public:
    explicit PngReader(const std::string& fullPath) {
        // libpng requires the structure to be zeroed and its version set before reading begins.
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
        open_ = png_image_begin_read_from_file(&image_, fullPath.c_str()) != 0;
    }
    ~PngReader() { png_image_free(&image_); }
    // A copy would share libpng's internal state and free it twice.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool open() const { return open_; }
    png_image& image() { return image_; }
    std::string message() const { return image_.message[0] ? image_.message : "unreadable PNG"; }

private:
    png_image image_;
    bool open_ = false;
};

}  // namespace

bool isPngFile(const std::string& fullPath) {
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) {
        return false;
    }
    png_byte signature[8] = {};
    // A file shorter than eight bytes fails the count, so the comparison sees only a complete
    // signature.
    const bool png = std::fread(signature, 1, sizeof signature, file) == sizeof signature &&
                     png_sig_cmp(signature, 0, sizeof signature) == 0;
    std::fclose(file);
    return png;
}

std::optional<PixelSize> pngFileSize(const std::string& fullPath) {
    if (!isPngFile(fullPath)) {
        return std::nullopt;
    }
    PngReader reader(fullPath);
    if (!reader.open()) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(reader.image().width),
                     static_cast<int>(reader.image().height)};
}

DecodedPicture decodePngFile(const std::string& fullPath, std::string* error) {
    auto fail = [&](const std::string& reason) {
        if (error) {
            *error = reason;
        }
        return DecodedPicture{};
    };
    PngReader reader(fullPath);
    if (!reader.open()) {
        return fail(reader.message());
    }
    png_image& image = reader.image();
    // Byte order B, G, R, A is SDL's ARGB8888 on a little-endian machine; SDL names it BGRA32
    // on any machine.
    image.format = PNG_FORMAT_BGRA;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    // At the limit a row takes 32767 * 4 = 131068 bytes and the picture 4294705156, which no
    // longer fits an int; hence the size_t casts in the multiplication.
    if (image.width > 0x7fffu || image.height > 0x7fffu) {  // keeps the sizes below in range
        return fail("too large: " + std::to_string(image.width) + " x " +
                    std::to_string(image.height) + " pixels");
    }
    const int pitch = width * 4;
    std::unique_ptr<PictureMemory> memory =
        PictureMemory::allocate(static_cast<size_t>(pitch) * static_cast<size_t>(height));
    if (!memory) {
        return fail("out of memory");
    }
    // Converts whatever pixel layout the file has to the format set above. No background is needed
    // because alpha is kept, and no colour map because the output is not indexed.
    if (!png_image_finish_read(&image, nullptr, memory->data(), pitch, nullptr)) {
        return fail(reader.message());
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(memory->data(), width, height, 32,
                                                              pitch, SDL_PIXELFORMAT_BGRA32);
    if (!surface) {
        return fail(SDL_GetError());
    }
    // Moving the pointer does not move the block, so the surface's pixel address stays valid.
    return DecodedPicture{surface, std::move(memory)};
}

}  // namespace engine
