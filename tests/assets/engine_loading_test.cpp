// Loads the generated asset tree through the engine's own loaders: every sheet through the
// frame cache, every single picture through the texture cache, the bitmap font, the "Arial"
// face and every sound through the mixer. The names and sizes come from the generator's list
// (tools/assets/names.py), so a name the game asks for but the art lacks fails with that name.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/sdl_mixer_backend.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ttf_fonts.h"
#include "vorlenk/build_config.h"

namespace {

// Reads a text list of expected assets into memory before each test, then asks the engine's shared
// caches and the mixer for the entries and compares what comes back with the listed sizes.
// readList fills the fixture's list, and the test bodies take their expectations from it, so a new
// asset needs a line in the list rather than new code. The caches are shared by the whole process,
// so the fixture clears them after each test.
struct ListedFrame {
    std::string name;
    int width = 0;
    int height = 0;
};

struct AssetList {
    std::map<std::string, std::vector<ListedFrame>> sheets;  // sheet path -> frames
    std::vector<ListedFrame> images;                         // name = path
    std::vector<std::string> music, effects;
    std::string bitmapFont, bitmapFontChars, ttf;
};

// Fields are split at whitespace, so a name cannot contain a space. A line "frame a/b c.png 64 32"
// appends {c.png, 64, 32} to list.sheets["a/b"]. A list that cannot be opened ends the loop at
// once and returns empty, which SetUp turns into a failure.
AssetList readList() {
    AssetList list;
    std::ifstream in(VORLENK_ASSET_NAMES);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        // A blank line leaves kind empty and, like an unknown kind, matches no branch, so it is
        // skipped without an error.
        if (kind == "frame") {
            std::string sheet;
            ListedFrame frame;
            // A missing or non-numeric size is not rejected here: it ends up as 0, and the size
            // checks in the tests then fail on that name.
            fields >> sheet >> frame.name >> frame.width >> frame.height;
            // The first frame of a sheet creates its entry, so a sheet with no frame lines is
            // never loaded.
            list.sheets[sheet].push_back(frame);
        } else if (kind == "image") {
            ListedFrame image;
            fields >> image.name >> image.width >> image.height;
            list.images.push_back(image);
        } else if (kind == "music" || kind == "effect") {
            std::string path;
            fields >> path;
            (kind == "music" ? list.music : list.effects).push_back(path);
        } else if (kind == "bitmap-font") {
            fields >> list.bitmapFont >> list.bitmapFontChars;
        } else if (kind == "ttf") {
            fields >> list.ttf;
        }
    }
    return list;
}

class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
        list = readList();
        // A fatal failure in SetUp makes gtest skip the test body. Without it, the loops over an
        // empty list would pass having checked nothing.
        ASSERT_FALSE(list.sheets.empty()) << "cannot read the asset list " << VORLENK_ASSET_NAMES;
    }
    void TearDown() override {
        engine::SpriteFrameCache::shared().clear();
        engine::TextureCache::shared().clear();
        engine::BitmapFontCache::shared().clear();
        engine::TtfFonts::shared().clear();
    }
    AssetList list;
};

// Frames are looked up by name alone, without their sheet. The second loop therefore starts only
// when all the sheets are loaded, and finds each name in one cache that holds them together.
TEST_F(GeneratedAssets, EverySheetLoadsThroughTheFrameCacheWithEveryListedFrame) {
    auto& cache = engine::SpriteFrameCache::shared();
    for (const auto& [sheet, frames] : list.sheets) {
        // The iron-curtain sheet is loaded by its plist alone, its texture named inside it.
        const bool byMetadata = sheet == "effect/ironcurtain_anim";
        const int added = cache.addSpriteFrames(sheet + ".plist", byMetadata ? "" : sheet + ".png");
        // Equality catches a surplus frame in a sheet as well as a missing one.
        EXPECT_EQ(added, static_cast<int>(frames.size())) << sheet;
    }
    for (const auto& [sheet, frames] : list.sheets) {
        for (const auto& listed : frames) {
            auto frame = cache.frameByName(listed.name);
            // Fatal, because the checks below go through this pointer; a wrong size only records a
            // failure and the loop goes on.
            ASSERT_NE(frame, nullptr) << "missing frame " << listed.name << " (" << sheet << ")";
            ASSERT_NE(frame->texture, nullptr) << listed.name;
            // The bounds checks below add width to x and height to y, which holds only while the
            // frame lies unturned in its texture.
            EXPECT_FALSE(frame->rotated) << listed.name;
            // Trimmed or not, a frame shows the size it was drawn at.
            EXPECT_LE(frame->width, listed.width) << listed.name;
            EXPECT_LE(frame->height, listed.height) << listed.name;
            // Trimming may shrink the stored rectangle but not the original size: a 64x64 picture
            // stored as 50x40 passes as long as its original size still reads 64x64.
            EXPECT_EQ(frame->originalWidth, listed.width) << listed.name;
            EXPECT_EQ(frame->originalHeight, listed.height) << listed.name;
            // The sum is the first column past the frame, so equality is allowed: x 448 with width
            // 64 just fits a texture 512 wide.
            EXPECT_LE(frame->x + frame->width, frame->texture->width()) << listed.name;
            EXPECT_LE(frame->y + frame->height, frame->texture->height()) << listed.name;
        }
    }
    // The start screen removes a frame of this name; the splash must be the file alone.
    EXPECT_EQ(cache.frameByName("StartBG.jpg"), nullptr);
}

TEST_F(GeneratedAssets, EverySingleImageDecodesWithItsSize) {
    for (const auto& image : list.images) {
        auto texture = engine::TextureCache::shared().load(image.name);
        ASSERT_NE(texture, nullptr) << "cannot load " << image.name;
        EXPECT_EQ(texture->width(), image.width) << image.name;
        EXPECT_EQ(texture->height(), image.height) << image.name;
    }
}

TEST_F(GeneratedAssets, FontsLoadWithEveryCharacterTheLabelsPrint) {
    auto font = engine::BitmapFontCache::shared().load(list.bitmapFont);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->page(), nullptr);
    for (char ch : list.bitmapFontChars) {
        // char may be signed, and a byte above 127 would then reach glyph as a negative number
        // without the cast.
        const engine::BitmapGlyph* glyph = font->glyph(static_cast<unsigned char>(ch));
        ASSERT_NE(glyph, nullptr) << "no glyph for '" << ch << "'";
        EXPECT_LE(glyph->x + glyph->width, font->page()->width()) << ch;
        EXPECT_LE(glyph->y + glyph->height, font->page()->height()) << ch;
    }
    // Equal advances for a narrow and a wide digit keep a number from shifting sideways as its
    // digits change.
    EXPECT_EQ(font->glyph('0')->xAdvance, font->glyph('8')->xAdvance);

    auto& ttf = engine::TtfFonts::shared();
    EXPECT_EQ(ttf.resolve("Arial"), engine::FileUtils::fullPathForAsset(list.ttf));
    EXPECT_NE(ttf.render("Arial", 22, "gold:1500"), nullptr);
}

TEST_F(GeneratedAssets, EverySoundDecodesThroughTheMixer) {
    std::vector<std::string> problems;
    // The preload and play calls below return nothing that is checked, so the log is where a
    // failed sound shows up. Warnings and worse are collected, and lesser messages are ignored.
    engine::setLogSink([&](engine::LogLevel level, const std::string&, const std::string& text) {
        if (level >= engine::LogLevel::Warn) {
            problems.push_back(text);
        }
    });
    std::string why;
    auto mixer = engine::SdlMixerBackend::open(&why);
    ASSERT_NE(mixer, nullptr) << why;
    for (const auto& path : list.music) {
        const engine::SoundFile file{path, engine::FileUtils::fullPathForAsset(path)};
        mixer->preloadMusic(file);
        mixer->playMusic(file, true, 0.4f);
        EXPECT_TRUE(mixer->musicPlaying()) << path;
        // The mixer is given both the listed path and the full path, and must report the listed
        // one.
        EXPECT_EQ(mixer->currentMusic(), path);
    }
    for (const auto& path : list.effects) {
        const engine::SoundFile file{path, engine::FileUtils::fullPathForAsset(path)};
        mixer->preloadEffect(file);
        mixer->playEffect(file, 0.5f);
    }
    // Asks only that some effect is still playing, not how many, so the result does not depend on
    // the length of each sound.
    EXPECT_GT(mixer->effectsPlaying(), 0);
    // Closed while the sink is still in place, so a warning logged on closing counts too.
    mixer->end();
    engine::setLogSink({});
    // gtest evaluates the message only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
