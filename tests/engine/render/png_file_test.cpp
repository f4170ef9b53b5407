/*
 * Compares the engine's PNG decoder with SDL_image on files made on the spot, then gives it
 * absent, damaged and foreign files. For the comparison a patterned surface is saved once and read
 * by both decoders, and both results are converted to one pixel format before they are compared.
 * The damaged files are cut from the bytes of one good picture. Surfaces are plain SDL pointers
 * here, so each test frees its own.
 */
#include "engine/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "asset_folder.h"

using testing_support::AssetFolder;

namespace {

// The surface's pixels as ARGB8888, row by row.
std::vector<Uint32> argbPixels(SDL_Surface* surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<Uint32> pixels;
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and may exceed the width times four, so rows are found through a
        // byte pointer and copied one by one; padding never enters the comparison.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        pixels.insert(pixels.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return pixels;
}

// A 7 x 5 picture of the given SDL format with a different colour (and, where the format has
// alpha, opacity) at every pixel.
SDL_Surface* patterned(Uint32 format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, format);
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i) {
            colours[i] = SDL_Color{Uint8(i), Uint8(255 - i), Uint8(i * 7), 255};
        }
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 256);
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            // The largest value is 6 * 36 + 4 * 9 = 252, so the cast loses nothing. Opacity runs
            // from 40 in the top row to 240 in the bottom one, which keeps every pixel partly
            // transparent where the format has alpha.
            const Uint8 value = static_cast<Uint8>(x * 36 + y * 9);
            const Uint32 colour = SDL_ISPIXELFORMAT_INDEXED(format)
                                      ? value
                                      : SDL_MapRGBA(surface->format, value, Uint8(255 - value),
                                                    Uint8(x * 20), Uint8(40 + y * 50));
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            const int bytes = surface->format->BytesPerPixel;
            // Only as many bytes as the format uses are copied: one for an index, three for RGB24.
            // Storing a whole Uint32 would overwrite the next pixels and run past the end of the
            // last row.
            SDL_memcpy(row + x * bytes, &colour, bytes);  // little-endian machine
        }
    }
    return surface;
}

}  // namespace

TEST(PngFile, DecodesEveryKindOfPngToThePixelsSdlImageReads) {
    AssetFolder folder;
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        const std::string path = folder.path("kind.png");
        SDL_Surface* source = patterned(format);
        ASSERT_EQ(IMG_SavePNG(source, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(source);
        SDL_Surface* expected = IMG_Load(path.c_str());
        ASSERT_TRUE(expected);

        EXPECT_TRUE(engine::isPngFile(path));
        std::optional<engine::PixelSize> size = engine::pngFileSize(path);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 7);
        EXPECT_EQ(size->height, 5);
        std::string error;
        engine::DecodedPicture decoded = engine::decodePngFile(path, &error);
        ASSERT_TRUE(decoded.surface) << error;
        EXPECT_TRUE(decoded.memory);
        // The surface points into decoded.memory rather than owning its pixels, so that memory
        // must stay alive as long as the surface is read.
        EXPECT_EQ(decoded.surface->pixels, decoded.memory->data());
        EXPECT_EQ(argbPixels(decoded.surface), argbPixels(expected));
        SDL_FreeSurface(decoded.surface);
        SDL_FreeSurface(expected);
    }
}

TEST(PngFile, AFileThatIsNotAWholePngDecodesToNothingWithAReason) {
    AssetFolder folder;
    folder.writeSolid("whole.png", 40, 30, 0xff336699u);
    std::ifstream in(folder.path("whole.png"), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    folder.writeSolid("photo.jpg", 8, 8, 0xff336699u);
    // The closing IEND chunk takes 12 bytes, so cutting 20 from the end damages the chunk before
    // it but leaves the header readable. The first 20 bytes hold the signature (8), the header
    // chunk's length and type (8) and the width (4); the height is missing, so no size can be
    // given.
    const struct {
        const char* name;
        std::string bytes;  // empty: no such file
        bool sized;         // its header still tells the size
    } cases[] = {
        {"missing", "", false},
        {"empty.png", std::string(), false},
        {"cut in its pixels.png", whole.substr(0, whole.size() - 20), true},
        {"cut in its header.png", whole.substr(0, 20), false},
        {"signature alone.png", whole.substr(0, 8) + std::string(64, 'x'), false},
        {"photo.jpg", "", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string name = each.name;
        // Of the rows without bytes only "empty.png" is written. "missing" must not exist, and
        // "photo.jpg" already holds a real JPEG that must not be overwritten.
        if (!each.bytes.empty() || name == "empty.png") {
            folder.writeText(name, each.bytes);
        }
        const std::string path = folder.path(name);
        EXPECT_EQ(engine::pngFileSize(path).has_value(), each.sized);
        std::string error;
        engine::DecodedPicture decoded = engine::decodePngFile(path, &error);
        EXPECT_FALSE(decoded.surface);
        EXPECT_FALSE(decoded.memory);
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(engine::isPngFile(folder.path("whole.png")));
    EXPECT_FALSE(engine::isPngFile(folder.path("photo.jpg")));
}
