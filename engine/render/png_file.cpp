#include "engine/render/png_file.h"

#include <SDL.h>
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/rgba_png_decoder.h"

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

// libpng's writer with its file; libpng reports failure by a long jump back into write().
class PngWriter {
public:
    explicit PngWriter(const std::string& fullPath) : file_(std::fopen(fullPath.c_str(), "wb")) {
        if (file_) {
            png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
            info_ = png_ ? png_create_info_struct(png_) : nullptr;
        }
    }
    ~PngWriter() {
        if (png_) {
            png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
        }
        if (file_) {
            std::fclose(file_);
        }
    }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    std::string write(const std::uint32_t* argb, int width, int height) {
        if (!file_) {
            return std::strerror(errno);
        }
        if (!info_) {
            return "out of memory";
        }
        std::vector<png_byte> row(static_cast<size_t>(width) * 4);
        if (setjmp(png_jmpbuf(png_))) {
            return message_;
        }
        png_init_io(png_, file_);
        png_set_IHDR(png_, info_, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // zlib's fastest level over unfiltered rows: a third of the default's time here, and
        // the pixels stay exact.
        png_set_compression_level(png_, 1);
        png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_write_info(png_, info_);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* from = argb + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = from[x];
                png_byte* to = &row[static_cast<size_t>(x) * 4];
                to[0] = static_cast<png_byte>(pixel >> 16);
                to[1] = static_cast<png_byte>(pixel >> 8);
                to[2] = static_cast<png_byte>(pixel);
                to[3] = static_cast<png_byte>(pixel >> 24);
            }
            png_write_row(png_, row.data());
        }
        png_write_end(png_, nullptr);
        if (std::fflush(file_) != 0 || std::ferror(file_)) {
            return std::strerror(errno);
        }
        return {};
    }

private:
    static void onError(png_structp png, png_const_charp message) {
        auto* writer = static_cast<PngWriter*>(png_get_error_ptr(png));
        writer->message_ = message ? message : "cannot write PNG";
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp, png_const_charp) {}

    std::FILE* file_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::string message_;
};

// A whole file's bytes, on memory of their own: read on a decoding thread, they would otherwise
// stay with that thread's heap after they are let go, a few megabytes a thread.
struct FileBytes {
    std::unique_ptr<PictureMemory> memory;
    size_t size = 0;
    const std::uint8_t* data() const { return static_cast<const std::uint8_t*>(memory->data()); }
};

// The whole file, or nothing when it cannot be read (libpng then gives the reason) or is larger
// than any picture decoded here would come from.
std::optional<FileBytes> readWholeFile(const std::string& fullPath) {
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) {
        return std::nullopt;
    }
    std::optional<FileBytes> bytes;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0 && size <= (1l << 30) && std::fseek(file, 0, SEEK_SET) == 0) {
            FileBytes read{PictureMemory::allocate(static_cast<size_t>(size)),
                           static_cast<size_t>(size)};
            if (read.memory && std::fread(read.memory->data(), 1, read.size, file) == read.size) {
                bytes = std::move(read);
            }
        }
    }
    std::fclose(file);
    return bytes;
}

// libpng's reading of any PNG file it can read.
DecodedPicture decodeWithLibpng(const std::string& fullPath, std::string* error) {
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
    if (!png_image_finish_read(&image, nullptr, memory->data(), pitch, nullptr)) {
        return fail(reader.message());
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(memory->data(), width, height, 32,
                                                              pitch, SDL_PIXELFORMAT_BGRA32);
    if (!surface) {
        return fail(SDL_GetError());
    }
    return DecodedPicture{surface, std::move(memory)};
}

}  // namespace

bool writePngFile(const std::string& fullPath, const std::uint32_t* argb, int width, int height,
                  std::string* error) {
    if (width <= 0 || height <= 0 || width > 0x7fff || height > 0x7fff) {
        if (error) {
            *error = "no picture of " + std::to_string(width) + " x " + std::to_string(height);
        }
        return false;
    }
    std::string failure = PngWriter(fullPath).write(argb, width, height);
    if (!failure.empty() && error) {
        *error = failure;
    }
    return failure.empty();
}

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
    // The game's sheets and screenshots are all 8-bit RGBA: decoded here without libpng, in
    // well under its time. Any other file, and any damaged one, is libpng's.
    if (std::optional<FileBytes> bytes = readWholeFile(fullPath)) {
        RgbaPngPixels pixels = decodeRgbaPng(bytes->data(), bytes->size);
        if (pixels.memory) {
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                pixels.memory->data(), pixels.width, pixels.height, 32, pixels.width * 4,
                SDL_PIXELFORMAT_BGRA32);
            if (surface) {
                return DecodedPicture{surface, std::move(pixels.memory)};
            }
        }
    }
    return decodeWithLibpng(fullPath, error);
}

}  // namespace engine
