// How long a picture keeps its decoded pixels: a picture read from a file is held once, by the
// renderer's upload, and is decoded again when an upload must be made anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "asset_folder.h"
#include "engine/render/screen.h"
#include "engine/render/texture_cache.h"

using engine::Rgba;
using testing_support::AssetFolder;
using testing_support::LogCapture;

namespace {

// Colours are packed as 0xAARRGGBB, the layout argbOf produces. The background is opaque black,
// which is what a frame shows where nothing was drawn.
constexpr std::uint32_t kRed = 0xffff0000, kWhite = 0xffffffff, kBackground = 0xff000000;

// 32 x 32: red on top, white below.
std::uint32_t redOverWhite(int, int y) {
    return y < 16 ? kRed : kWhite;
}

// Alpha is widened to unsigned before the shift, because a value of 128 or more shifted by 24
// would reach the sign bit of an int. Alpha 255 with red 255 gives 0xffff0000.
std::uint32_t argbOf(Rgba c) {
    return (std::uint32_t(c.a) << 24) | (c.r << 16) | (c.g << 8) | c.b;
}

// Within what JPEG compression changes of a plain colour.
bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        // The channels are compared as int because an unsigned difference would wrap around. A
        // difference of 16 still passes: 0xff against 0xef is near, 0xff against 0xee is not.
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 16) {
            return false;
        }
    }
    return true;
}

// Draws the whole picture centred on the design point (100, 100) and returns the pixels at its
// top half and its bottom half.
std::pair<std::uint32_t, std::uint32_t> drawAndRead(engine::Screen& screen,
                                                    const engine::Texture& texture) {
    const float w = static_cast<float>(texture.width());
    const float h = static_cast<float>(texture.height());
    engine::Quad quad;
    // The corners run bottom left, bottom right, top right, top left, and the four arrays must
    // keep the same order.
    const float x[4] = {100 - w / 2, 100 + w / 2, 100 + w / 2, 100 - w / 2};
    const float y[4] = {100 - h / 2, 100 - h / 2, 100 + h / 2, 100 + h / 2};
    const float u[4] = {0, w, w, 0};
    // Texture coordinates are in pixels. Design y counts up but picture rows count down, so the
    // two bottom corners take v = h and the two top corners take 0; swapped, the picture would
    // appear upside down.
    const float v[4] = {h, h, 0, 0};
    for (int i = 0; i < 4; ++i) {
        quad.x[i] = x[i];
        quad.y[i] = y[i];
        quad.u[i] = u[i];
        quad.v[i] = v[i];
    }
    screen.beginFrame();
    screen.device().drawQuad(texture, quad, Rgba{});
    screen.endFrame();
    engine::FrameImage image = screen.capture();
    // Captured rows count from the top of the 800 high frame. The samples lie 8 units above and
    // below the centre: design y 108 is row 692 and design y 92 is row 708. A 32 high picture
    // covers 84 to 116, so both points are well inside it.
    return {argbOf(image.at(100, 800 - 108)), argbOf(image.at(100, 800 - 92))};
}

class TextureLifetime : public ::testing::Test {
protected:
    void TearDown() override { engine::TextureCache::shared().clear(); }
    AssetFolder assets;
};

}  // namespace

TEST_F(TextureLifetime, APictureReadBeforeAnyRendererIsHeldOnceDrawnAndDrawnAgainByTheNext) {
    assets.writePicture("sheet.png", 32, 32, redOverWhite);
    engine::TexturePtr fromFile = engine::TextureCache::shared().load("sheet.png");
    ASSERT_TRUE(fromFile);
    EXPECT_TRUE(fromFile->pixelsInMemory());  // nothing holds it but the decoded pixels
    std::vector<unsigned> pixels(32 * 32);
    for (int i = 0; i < 32 * 32; ++i) {
        // Row by row from the top: i % 32 is the column and i / 32 the row.
        pixels[i] = redOverWhite(i % 32, i / 32);
    }
    auto madeInMemory = engine::Texture::fromPixels(32, 32, pixels.data(), "in memory");
    // The first round can upload the pixels decoded by load. Drawing releases them, so the later
    // rounds, each with a new renderer, have to decode the file again.
    for (int round = 0; round < 3; ++round) {  // each screen is a renderer of its own
        auto screen = engine::Screen::open({.headless = true});
        ASSERT_TRUE(screen);
        EXPECT_EQ(drawAndRead(*screen, *fromFile), std::make_pair(kRed, kWhite)) << round;
        EXPECT_FALSE(fromFile->pixelsInMemory()) << round;
        EXPECT_EQ(drawAndRead(*screen, *madeInMemory), std::make_pair(kRed, kWhite)) << round;
        // This texture has no file behind it, so its pixels must stay for the next renderer.
        EXPECT_TRUE(madeInMemory->pixelsInMemory()) << "it could not be made again";
        EXPECT_EQ(fromFile->width(), 32);
        EXPECT_EQ(fromFile->height(), 32);
    }
}

TEST_F(TextureLifetime, APictureThatCannotBeReadAgainIsLoggedOnceAndNotDrawn) {
    // Each change spoils the file in its own way after the first upload. The second one leaves a
    // valid picture, but 16 x 48 no longer matches the 32 x 32 that callers were told.
    const struct {
        const char* name;
        void (*change)(const AssetFolder&);
    } cases[] = {
        {"removed",
         [](const AssetFolder& folder) { std::filesystem::remove(folder.path("p.png")); }},
        {"now another size",
         [](const AssetFolder& folder) { folder.writePicture("p.png", 16, 48, redOverWhite); }},
        {"now unreadable",
         [](const AssetFolder& folder) { folder.writeText("p.png", "no picture"); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        assets.writePicture("p.png", 32, 32, redOverWhite);
        engine::TexturePtr texture = engine::TextureCache::shared().load("p.png");
        ASSERT_TRUE(texture);
        {
            // Drawing once releases the decoded pixels, and the end of the block closes this
            // renderer, which held the upload. From then on the file is the sole source.
            auto first = engine::Screen::open({.headless = true});
            ASSERT_TRUE(first);
            EXPECT_EQ(drawAndRead(*first, *texture), std::make_pair(kRed, kWhite));
        }
        each.change(assets);
        auto second = engine::Screen::open({.headless = true});
        ASSERT_TRUE(second);
        // Starts after the screen is open, so the count covers the drawing alone.
        LogCapture log;
        // Drawing goes on over several frames, yet the file's failure may be logged just once in
        // the three.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(drawAndRead(*second, *texture), std::make_pair(kBackground, kBackground));
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(assets.path("p.png")), std::string::npos) << log.lines[0];
        EXPECT_EQ(texture->width(), 32);  // what callers were told stays
        // The next case writes p.png again and needs a texture newly read from it, not this one
        // from the cache.
        engine::TextureCache::shared().clear();
    }
}

TEST_F(TextureLifetime, PicturesLoadedWhileAScreenIsOpenGoStraightToItAndLaterOnesWait) {
    assets.writePicture("single.png", 32, 32, redOverWhite);
    for (int i = 0; i < 5; ++i) {
        // The sizes double from 8 x 6 to 128 x 96, so the batch mixes pictures of different sizes.
        assets.writeSolid("batch/" + std::to_string(i) + ".png", 8 << i, 6 << i, 0xff00ff00u);
    }
    assets.writePicture("batch/photo.jpg", 32, 32, redOverWhite);
    auto& cache = engine::TextureCache::shared();
    const std::vector<std::string> batch = {"batch/0.png",      "batch/1.png", "batch/2.png",
                                            "batch/3.png",      "batch/4.png", "batch/photo.jpg",
                                            "batch/missing.png"};
    {
        auto screen = engine::Screen::open({.headless = true});
        ASSERT_TRUE(screen);
        engine::TexturePtr single = cache.load("single.png");
        ASSERT_TRUE(single);
        EXPECT_FALSE(single->pixelsInMemory());
        LogCapture log;
        // Six of the seven paths exist, and the missing one must not stop the others.
        EXPECT_EQ(cache.loadAll(batch), batch.size() - 1);
        EXPECT_EQ(log.lines.size(), 1u);  // the missing one
        // Leaves out the last path, which is the missing one.
        for (size_t i = 0; i + 1 < batch.size(); ++i) {
            ASSERT_TRUE(cache.find(batch[i])) << batch[i];
            EXPECT_FALSE(cache.find(batch[i])->pixelsInMemory()) << batch[i];
        }
        EXPECT_EQ(drawAndRead(*screen, *single), std::make_pair(kRed, kWhite));
        auto [top, bottom] = drawAndRead(*screen, *cache.find("batch/photo.jpg"));
        // The photo is compared with a tolerance because JPEG does not keep exact colours.
        EXPECT_TRUE(near(top, kRed) && near(bottom, kWhite)) << std::hex << top << " " << bottom;
    }
    // With the screen gone, a picture keeps its pixels until some renderer draws it.
    assets.writePicture("late.png", 32, 32, redOverWhite);
    EXPECT_TRUE(cache.load("late.png")->pixelsInMemory());
    // Counts one picture already in the cache and one loaded a few lines above, so paths that need
    // no new decoding are included in the result.
    EXPECT_EQ(cache.loadAll({"late.png", "batch/4.png"}), 2u);
}

// A background taller than the screen crosses its edge when drawn, and the software renderer's
// device draws it from the decoded pixels: an opaque picture larger than the design area keeps
// them, and is not uploaded as it loads. Smaller ones, and pictures that may be transparent, go
// to the renderer and let them go.
TEST_F(TextureLifetime, OnlyOpaquePicturesLargerThanTheScreenKeepTheirPixels) {
    assets.writeSolid("tall.jpg", 480, 1024, 0xff405060u);
    assets.writeSolid("wide.jpg", 600, 100, 0xff405060u);
    assets.writeSolid("screen.jpg", 480, 800, 0xff405060u);
    assets.writeSolid("tall.png", 480, 1024, 0xff405060u);  // has alpha: may be transparent
    auto screen = engine::Screen::open({.headless = true});
    ASSERT_TRUE(screen);
    auto& cache = engine::TextureCache::shared();
    const std::pair<const char*, bool> cases[] = {
        {"tall.jpg", true}, {"wide.jpg", true}, {"screen.jpg", false}, {"tall.png", false}};
    for (const auto& [name, kept] : cases) {
        engine::TexturePtr texture = cache.load(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->pixelsInMemory(), kept) << name;
        EXPECT_EQ(texture->uploaded(), !kept) << name;
    }
    cache.clear();
}

// Such a picture is held once, by its decoded pixels, while the device draws it; it is
// uploaded the first time SDL must draw it itself, and the upload goes with the renderer.
TEST_F(TextureLifetime, ABackgroundIsUploadedOnlyWhenSdlMustDrawIt) {
    assets.writePicture("tall.jpg", 480, 1024, [](int, int y) { return y < 512 ? kRed : kWhite; });
    auto& cache = engine::TextureCache::shared();
    for (int round = 0; round < 2; ++round) {  // the second on a renderer of its own
        auto screen = engine::Screen::open({.headless = true});
        ASSERT_TRUE(screen);
        engine::TexturePtr texture = cache.load("tall.jpg");
        ASSERT_TRUE(texture);
        EXPECT_FALSE(texture->uploaded()) << round;
        // Centred on the design point (100, 100): across the left and bottom edges, its middle
        // in sight.
        for (bool sdlBlends : {false, true}) {
            screen->device().setBlendsItselfWhereItCan(!sdlBlends);
            auto [top, bottom] = drawAndRead(*screen, *texture);
            EXPECT_TRUE(near(top, kRed) && near(bottom, kWhite))
                << round << " " << std::hex << top << " " << bottom;
            EXPECT_EQ(texture->uploaded(), sdlBlends) << round;
            EXPECT_TRUE(texture->pixelsInMemory()) << round;
        }
    }
}
