/*
 * Checks PNG decoding by comparing pixels reached by separate routes: libpng's simplified reader,
 * the engine's own decodeRgbaPng, and decodePngFile, which may use either. The first three helpers
 * that return Bgra give an empty vector for failure, so a test can compare success and failure
 * alike. Test files come from libpng with a chosen shape, and are then taken apart into chunks,
 * altered and joined again to make damage of one exact kind. The last two tests compare with
 * SDL_image and check the reported errors.
 */
#include "engine/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "asset_folder.h"
#include "engine/render/rgba_png_decoder.h"
#include "vorlenk/build_config.h"

using testing_support::AssetFolder;

namespace {

// The surface's pixels as ARGB8888, row by row.
std::vector<Uint32> argbPixels(SDL_Surface* surface) {
    // The conversion makes a new surface, so the caller still owns the one passed in and only the
    // copy is freed here.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<Uint32> pixels;
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch in bytes, which need not equal the width times four, and the
        // pointer is cast to Uint32 only after the step.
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
        // SDL starts a new palette all white, so without these colours the indices would look
        // alike and a wrong index would not show.
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 256);
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            // The largest value is 6 * 36 + 4 * 9 = 252, so the cast loses nothing and the result
            // is also a valid palette index. The opacity below runs from 40 to 240, so an RGBA
            // picture is partly transparent in every row.
            const Uint8 value = static_cast<Uint8>(x * 36 + y * 9);
            const Uint32 colour = SDL_ISPIXELFORMAT_INDEXED(format)
                                      ? value
                                      : SDL_MapRGBA(surface->format, value, Uint8(255 - value),
                                                    Uint8(x * 20), Uint8(40 + y * 50));
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            const int bytes = surface->format->BytesPerPixel;
            // Only the pixel's own bytes are copied: one for an index, three for RGB24, four for
            // RGBA32. Storing a whole Uint32 would run over the next pixel, and past the row at
            // its end.
            SDL_memcpy(row + x * bytes, &colour, bytes);  // little-endian machine
        }
    }
    return surface;
}

// Binary mode keeps line-end bytes as they are. A file that cannot be opened reads as an empty
// string.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A decoded picture's B, G, R, A bytes, row after row; empty when nothing was decoded.
using Bgra = std::vector<std::uint8_t>;

// What libpng's simplified reader alone makes of the file, as png_file.cpp asks it.
Bgra libpngPixels(const std::string& bytes) {
    png_image image;
    // The simplified reader requires a zeroed structure with its version set before the first
    // call; otherwise it refuses to start.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return {};
    }
    // Set between begin and finish: begin fills in the file's own format, and replacing it asks
    // for conversion to 8-bit BGRA. PNG_IMAGE_SIZE depends on it, so the buffer is sized
    // afterwards.
    image.format = PNG_FORMAT_BGRA;
    Bgra pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps. A background colour can be null because
    // the output keeps its alpha.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        // A failed read may have filled some rows; clearing them makes failure look the same
        // whatever stage it came at.
        pixels.clear();
    }
    png_image_free(&image);
    return pixels;
}

// What the engine's own decoder makes of it; empty when it declines the file.
Bgra ownDecoderPixels(const std::string& bytes) {
    engine::RgbaPngPixels decoded =
        engine::decodeRgbaPng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!decoded.memory) {
        return {};
    }
    const auto* data = static_cast<const std::uint8_t*>(decoded.memory->data());
    // Widening to size_t before multiplying keeps the byte count out of int arithmetic. The vector
    // takes a copy, as the decoder's memory goes away on return.
    return Bgra(data, data + size_t(decoded.width) * decoded.height * 4);
}

// What decodePngFile gives, which is either of the two.
Bgra decodedFilePixels(const std::string& path) {
    std::string error;
    engine::DecodedPicture decoded = engine::decodePngFile(path, &error);
    if (!decoded.surface) {
        // A null surface must come with a reason, so tests that expect a failure check the error
        // text through this helper too.
        EXPECT_FALSE(error.empty());
        return {};
    }
    const auto* data = static_cast<const std::uint8_t*>(decoded.surface->pixels);
    // Whole rows are copied by pitch, so equality with the packed libpng pixels also requires a
    // pitch of exactly four bytes per pixel.
    Bgra pixels(data, data + size_t(decoded.surface->pitch) * decoded.surface->h);
    SDL_FreeSurface(decoded.surface);
    return pixels;
}

// The defaults describe the kind of file the engine's own decoder takes: 8-bit RGBA, not
// interlaced, no gamma. A test names just the fields in which its file departs from that.
struct PngShape {
    int width;
    int height;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    int filters = PNG_FILTER_NONE;  // libpng's filter set to choose from, row by row
    bool interlaced = false;
    bool gamma = false;       // with a gAMA chunk of 1.0, which changes what libpng decodes
    size_t idatBytes = 8192;  // each IDAT chunk's size at most
};

// A picture of the given shape written by libpng, with a different value in every channel of
// nearly every pixel so that every filter has something to do.
std::string writtenPng(const std::string& path, const PngShape& shape) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a write error by jumping back to this point, so the failure is recorded and
    // the cleanup after the branch still runs.
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "libpng cannot write " << path;
    } else {
        png_init_io(png, file);
        png_set_IHDR(png, info, shape.width, shape.height, shape.bitDepth, shape.colourType,
                     shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (shape.colourType == PNG_COLOR_TYPE_PALETTE) {
            png_color palette[256];
            for (int i = 0; i < 256; ++i) {
                palette[i] = png_color{png_byte(i), png_byte(255 - i), png_byte(i * 7)};
            }
            // All 256 entries are needed because the image bytes below take any value and serve as
            // indices in the palette case.
            png_set_PLTE(png, info, palette, 256);
        }
        if (shape.gamma) {
            png_set_gAMA(png, info, 1.0);
        }
        png_set_filter(png, PNG_FILTER_TYPE_BASE, shape.filters);
        // libpng sends out an IDAT whenever this buffer fills, so a small size spreads one zlib
        // stream over several chunks.
        png_set_compression_buffer_size(png, shape.idatBytes);
        png_write_info(png, info);
        // Asked of libpng because it depends on the shape: 13 pixels take 13 bytes as grey or
        // palette, 39 as RGB, 52 as RGBA and 104 as 16-bit RGBA.
        const size_t rowBytes = png_get_rowbytes(png, info);
        std::vector<png_byte> image(rowBytes * shape.height);
        for (size_t i = 0; i < image.size(); ++i) {
            const size_t x = i % rowBytes, y = i / rowBytes;
            // The sum wraps at 256. For x = 5 and y = 1 it is 185 + 91 + 1 + 44 = 321, stored as
            // 65.
            image[i] = png_byte(x * 37 + y * 91 + (x * y) / 3 + (x ^ y) * 11);
        }
        std::vector<png_bytep> rows;
        for (int y = 0; y < shape.height; ++y) {
            rows.push_back(&image[y * rowBytes]);
        }
        // Takes the whole picture at once, which lets libpng make the Adam7 passes itself when the
        // shape is interlaced.
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes what is still buffered, so it has to come before the file is read back.
    std::fclose(file);
    return fileBytes(path);
}

// A PNG file's chunks, to take apart and put together again with their CRCs made right.
struct Chunk {
    std::string type;
    std::string data;
};

// Each char goes through uint8_t first: where char is signed, a byte of 0x80 or more would
// otherwise extend its sign over the higher bytes. Bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian32(const std::string& bytes, size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 |
           std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
}

std::string bigEndian32(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> chunks;
    // Starts after the 8-byte signature. A chunk is its data plus 12 bytes for length, type and
    // CRC, so an IHDR with 13 bytes of data leads from 8 to 33. The CRC is not kept; joined()
    // computes it anew.
    for (size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian32(png, at);
        chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

std::string joined(const std::vector<Chunk>& chunks) {
    std::string png = "\x89PNG\r\n\x1a\n";
    for (const Chunk& chunk : chunks) {
        const std::string typed = chunk.type + chunk.data;
        // A PNG chunk's CRC covers the type and data but not the length. Since it is made to match
        // here, an altered chunk passes the CRC check and reaches the later stages of decoding.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
        png += bigEndian32(std::uint32_t(chunk.data.size())) + typed + bigEndian32(crc);
    }
    return png;
}

// The image data of all IDAT chunks, inflated: each row's filter byte, then its bytes.
std::string inflatedImageData(const std::string& png, size_t size) {
    // The IDATs carry one zlib stream cut at arbitrary places, so they are joined before
    // inflating; a single chunk need not inflate alone.
    std::string stream;
    for (const Chunk& chunk : chunksOf(png)) {
        if (chunk.type == "IDAT") {
            stream += chunk.data;
        }
    }
    std::string data(size, '\0');
    // Goes in as the room available and comes back as the bytes written. Too much data fails the
    // first check, too little the second.
    uLongf length = size;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(data.data()), &length,
                         reinterpret_cast<const Bytef*>(stream.data()), stream.size()),
              Z_OK);
    EXPECT_EQ(length, size);
    return data;
}

// The chunks with the IDATs made into one holding `data`, compressed, and then `after`.
std::vector<Chunk> withImageData(std::vector<Chunk> chunks, const std::string& data,
                                 const std::string& after = "") {
    std::string stream(compressBound(data.size()), '\0');
    uLongf length = stream.size();
    compress(reinterpret_cast<Bytef*>(stream.data()), &length,
             reinterpret_cast<const Bytef*>(data.data()), data.size());
    // compressBound gave the worst case, so the unused tail is cut first; `after` then follows
    // directly on the end of the zlib stream.
    stream.resize(length);
    stream += after;
    std::erase_if(chunks, [](const Chunk& chunk) { return chunk.type == "IDAT"; });
    // Goes before the last chunk, which must be IEND. The list was passed by value, so the
    // caller's chunks stay as they were for the next case.
    chunks.insert(chunks.end() - 1, Chunk{"IDAT", stream});
    return chunks;
}

}  // namespace

TEST(PngFile, EveryGeneratedSheetDecodesByTheEnginesOwnDecoderToLibpngsPixels) {
    int sheets = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(vorlenk::build::kBuildAssetDir)) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        ++sheets;
        const std::string bytes = fileBytes(entry.path().string());
        const Bgra expected = libpngPixels(bytes);
        // Without this, a sheet that libpng cannot read and the decoder declines would compare
        // equal as two empty vectors.
        ASSERT_FALSE(expected.empty());
        // Declining a sheet would still decode it, by libpng, at twice the time.
        EXPECT_TRUE(ownDecoderPixels(bytes) == expected);
        EXPECT_TRUE(decodedFilePixels(entry.path().string()) == expected);
    }
    // With no PNG found the loop checks nothing and would pass.
    EXPECT_GT(sheets, 0) << "no generated assets in " << vorlenk::build::kBuildAssetDir;
}

TEST(PngFile, RowsOfEveryFilterAndOddWidthsDecodeByTheEnginesOwnDecoderToLibpngsPixels) {
    AssetFolder folder;
    const struct {
        int filters;
        std::set<char> filterBytes;  // what libpng then writes, at least
    } filterCases[] = {
        {PNG_FILTER_NONE, {0}}, {PNG_FILTER_SUB, {1}},   {PNG_FILTER_UP, {2}},
        {PNG_FILTER_AVG, {3}},  {PNG_FILTER_PAETH, {4}}, {PNG_ALL_FILTERS, {}},
    };
    // When all filters are allowed libpng chooses for each row, so that case lists no filter bytes
    // and is judged by its pixels alone.
    for (const auto& filterCase : filterCases) {
        for (int width : {1, 3, 4, 5, 64, 257}) {
            SCOPED_TRACE("filters " + std::to_string(filterCase.filters) + ", width " +
                         std::to_string(width));
            const PngShape shape{
                .width = width, .height = 9, .filters = filterCase.filters, .idatBytes = 100};
            const std::string path = folder.path("filtered.png");
            const std::string bytes = writtenPng(path, shape);
            // Each row is a filter byte and four bytes per pixel: at width 4 a row is 17 bytes,
            // and the filter of row 2 is at offset 34.
            const std::string data = inflatedImageData(bytes, size_t(9) * (1 + width * 4));
            for (int y = 0; y < 9; ++y) {
                const char filter = data[size_t(y) * (1 + width * 4)];
                // libpng may write the first row unfiltered whatever it is asked, and a row of
                // one pixel with no filter that looks to the left.
                if (y > 0 &&
                    (width > 1 || filterCase.filters == PNG_FILTER_NONE ||
                     filterCase.filters == PNG_FILTER_UP) &&
                    !filterCase.filterBytes.empty()) {
                    EXPECT_TRUE(filterCase.filterBytes.count(filter)) << "row " << y;
                }
            }
            const Bgra expected = libpngPixels(bytes);
            ASSERT_EQ(expected.size(), size_t(width) * 9 * 4);
            EXPECT_TRUE(ownDecoderPixels(bytes) == expected);
            EXPECT_TRUE(decodedFilePixels(path) == expected);
        }
    }
}

TEST(PngFile, FilesOfOtherKindsAreLeftToLibpngAndDecodeAsItHasThem) {
    AssetFolder folder;
    const struct {
        const char* name;
        PngShape shape;
    } cases[] = {
        {"interlaced", {.width = 13, .height = 11, .interlaced = true}},
        {"with a gamma", {.width = 13, .height = 11, .gamma = true}},
        {"16-bit", {.width = 13, .height = 11, .bitDepth = 16}},
        {"without alpha", {.width = 13, .height = 11, .colourType = PNG_COLOR_TYPE_RGB}},
        {"grey", {.width = 13, .height = 11, .colourType = PNG_COLOR_TYPE_GRAY}},
        {"palette", {.width = 13, .height = 11, .colourType = PNG_COLOR_TYPE_PALETTE}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string path = folder.path("other.png");
        const std::string bytes = writtenPng(path, each.shape);
        // Empty means declined, so the pixels decodePngFile returns for the same file below have
        // to come from libpng.
        EXPECT_TRUE(ownDecoderPixels(bytes).empty());
        const Bgra expected = libpngPixels(bytes);
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(decodedFilePixels(path) == expected);
    }
}

TEST(PngFile, DamagedRgbaFilesAreLeftToLibpngAndFailOrDecodeAsItHasThem) {
    AssetFolder folder;
    const std::string whole =
        writtenPng(folder.path("whole.png"), {.width = 13, .height = 7, .idatBytes = 64});
    const std::vector<Chunk> chunks = chunksOf(whole);
    // Five chunks or more mean IHDR, at least three IDATs and IEND, so indices 1 and 2 used below
    // are both IDATs.
    ASSERT_GT(chunks.size(), 4u) << "several IDAT chunks wanted";
    const size_t rowBytes = 1 + 13 * 4;
    const std::string data = inflatedImageData(whole, 7 * rowBytes);
    // 8 for the signature, 12 around the IHDR data and 13 for the data itself; this is where the
    // first IDAT's length field starts.
    const size_t firstIdat = 33;  // after the signature and IHDR
    auto withIhdrSize = [&](std::uint32_t width, std::uint32_t height) {
        std::vector<Chunk> changed = chunks;
        // Width and height are the first eight bytes of IHDR. The stream holds 7 * 53 = 371 bytes:
        // 8 rows would need 424 and a width of 14 needs 7 * 57 = 399, so both run short, while 6
        // rows need 318 and leave 53 over.
        changed[0].data.replace(0, 8, bigEndian32(width) + bigEndian32(height));
        return joined(changed);
    };
    auto withFirstRowFilter = [&](char filter) {
        std::string changed = data;
        // Byte 0 of the inflated data is the first row's filter type; PNG defines 0 to 4.
        changed[0] = filter;
        return joined(withImageData(chunks, changed));
    };
    // Changes the file in place and leaves the CRCs alone. The first IDAT's length is 64, or 0x40:
    // 0x7f in its third byte makes it 32576, far past the end of the file, and 0x80 in its first
    // takes it over 2^31.
    auto withByte = [&](size_t at, char value) {
        std::string changed = whole;
        changed[at] = value;
        return changed;
    };
    std::vector<Chunk> garbled = chunks;
    // The first IDAT keeps the zlib header and joined() gives this one a matching CRC, so the
    // failure comes from inflating.
    garbled[2].data = std::string(garbled[2].data.size(), '\x5a');
    std::vector<Chunk> noIend(chunks.begin(), chunks.end() - 1);
    std::vector<Chunk> textBetweenIdats = chunks;
    // The explicit length of 3 keeps the zero byte that separates keyword from text. PNG requires
    // IDATs to follow one another directly, which this chunk breaks.
    textBetweenIdats.insert(textBetweenIdats.begin() + 2, Chunk{"tEXt", std::string("a\0b", 3)});

    const struct {
        const char* name;
        std::string bytes;
        bool decodes;  // by libpng, which has the last word
    } cases[] = {
        {"cut in an IDAT", whole.substr(0, firstIdat + 40), false},
        {"a chunk longer than the file", withByte(firstIdat + 2, '\x7f'), false},
        {"a chunk length past 2^31", withByte(firstIdat, '\x80'), false},
        {"an IDAT's CRC wrong", withByte(firstIdat + 8 + 64, char(whole[firstIdat + 72] ^ 1)),
         false},
        {"IDATs that are not zlib data", joined(garbled), false},
        {"IHDR one row taller than the data", withIhdrSize(13, 8), false},
        {"IHDR one pixel wider than the data", withIhdrSize(14, 7), false},
        {"IHDR one row shorter than the data", withIhdrSize(13, 6), true},
        {"IHDR of no pixels", withIhdrSize(0, 7), false},
        {"a filter type past Paeth", withFirstRowFilter(5), false},
        {"a byte more image data", joined(withImageData(chunks, data + "x")), true},
        {"bytes after the zlib stream", joined(withImageData(chunks, data, "xyz")), true},
        {"a text chunk between IDATs", joined(textBetweenIdats), false},
        {"no IEND", joined(noIend), true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string path = folder.path("damaged.png");
        folder.writeText("damaged.png", each.bytes);
        // The engine's decoder must decline even the files libpng accepts, such as the one without
        // IEND.
        EXPECT_TRUE(ownDecoderPixels(each.bytes).empty());
        const Bgra expected = libpngPixels(each.bytes);
        // Checks the table against libpng itself, so the next line compares decodePngFile with a
        // known outcome; for a failure both sides are empty.
        EXPECT_EQ(!expected.empty(), each.decodes);
        EXPECT_TRUE(decodedFilePixels(path) == expected);
    }
}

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
        // The surface points into decoded.memory instead of holding its own pixels, so that memory
        // has to live as long as the surface is read.
        EXPECT_EQ(decoded.surface->pixels, decoded.memory->data());
        // The two loaders may choose different layouts, so both are converted to ARGB8888 before
        // comparing.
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
    // IEND takes 12 bytes, so cutting 20 also removes the last 8 of the chunk before it. The first
    // 20 bytes end after the width in IHDR (8 + 4 + 4 + 4), before the height, so no size can be
    // read.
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
        // Empty bytes mean nothing is written, except for empty.png, which must exist with no
        // content. photo.jpg is already in the folder.
        if (!each.bytes.empty() || name == "empty.png") {
            folder.writeText(name, each.bytes);
        }
        const std::string path = folder.path(name);
        // The size needs just the header, so it can be known for a file whose pixels then fail to
        // decode.
        EXPECT_EQ(engine::pngFileSize(path).has_value(), each.sized);
        std::string error;
        engine::DecodedPicture decoded = engine::decodePngFile(path, &error);
        EXPECT_FALSE(decoded.surface);
        EXPECT_FALSE(decoded.memory);
        EXPECT_FALSE(error.empty());
    }
    // The uncut file shows that the check accepts a real PNG, so the refusal of the JPEG is not
    // simply a refusal of everything.
    EXPECT_TRUE(engine::isPngFile(folder.path("whole.png")));
    EXPECT_FALSE(engine::isPngFile(folder.path("photo.jpg")));
}
