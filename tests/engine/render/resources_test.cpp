/*
 * Exercises the resource side of the engine: coordinate mapping, property lists, sprite sheets,
 * textures and fonts. The tests built on the Resources fixture go through the shared caches, and
 * nearly all of them first write small pictures and text files into an AssetFolder. Data then
 * flows as in the engine: a sheet or font description is read by path, the picture it names is
 * taken from the texture cache, and frames or glyphs are looked up by name or code. LogCapture
 * counts the lines logged, since how often a failure is reported is part of what is checked. The
 * caches live as long as the process, so the fixture empties them after each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "asset_folder.h"
#include "engine/math/exact_fit.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/property_list.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ttf_fonts.h"

using testing_support::AssetFolder;
using testing_support::LogCapture;

namespace {

// Builds one name and dictionary pair for the frames dictionary of a sheet. The geometry goes in
// as raw brace text and is not checked here, so a test can pass a broken rectangle such as {{0,0}}
// on purpose.
std::string sheetEntry(const std::string& name, const std::string& frame, const std::string& offset,
                       bool rotated, const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") +
           "<key>sourceColorRect</key><string>{{0,0},{1,1}}</string>"
           "<key>sourceSize</key><string>" +
           sourceSize + "</string></dict>";
}

// Wraps the entries in a complete property list. The texture name is resolved beside the sheet:
// "Sheet.png" inside ui/Sheet.plist leads to ui/Sheet.png. The metadata size stays {64,32}
// whatever picture a test writes, so limits on frames have to come from the real picture.
std::string sheet(const std::string& entries, const std::string& textureFile) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           entries +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           textureFile + "</string><key>size</key><string>{64,32}</string></dict></dict></plist>";
}

class Resources : public ::testing::Test {
protected:
    // Several tests reuse a path, for example m/Menu.png and font/f.png. Without this, a later
    // test could be handed an entry left by an earlier one instead of reading its own files.
    void TearDown() override {
        engine::SpriteFrameCache::shared().clear();
        engine::TextureCache::shared().clear();
        engine::BitmapFontCache::shared().clear();
    }
    // gtest builds a new fixture object for each test, so no test shares this member with another,
    // and it is destroyed only after TearDown has run.
    AssetFolder assets;
};

}  // namespace

TEST(ExactFit, StretchesEachAxisOnItsOwnAndFlipsY) {
    // The scales differ on purpose: 960/480 = 2 across and 1000/800 = 1.25 down, so a mapping that
    // used one scale for both axes would fail.
    engine::ExactFit fit(480, 800, 960, 1000);
    EXPECT_FLOAT_EQ(fit.toPixelX(0), 0);
    EXPECT_FLOAT_EQ(fit.toPixelX(480), 960);
    EXPECT_FLOAT_EQ(fit.toPixelY(0), 1000);  // design bottom is the window's last row
    EXPECT_FLOAT_EQ(fit.toPixelY(800), 0);
    EXPECT_FLOAT_EQ(fit.toPixelY(400), 500);
    EXPECT_FLOAT_EQ(fit.toDesignX(480), 240);
    // Inverse of the flipped axis: 250 pixels from the top is 250/1.25 = 200 design units, and 800
    // - 200 = 600.
    EXPECT_FLOAT_EQ(fit.toDesignY(250), 600);
    // A degenerate window cannot make the mapping divide by zero.
    engine::ExactFit empty(480, 800, 0, 0);
    EXPECT_TRUE(std::isfinite(empty.toDesignX(10)));
    EXPECT_TRUE(std::isfinite(empty.toDesignY(10)));
}

TEST(PropertyList, ReadsNestedValuesAndBraceTexts) {
    auto value = engine::parsePropertyList(
        "<plist><dict><key>a</key><array><integer>3</integer><real>2.5</real><true/></array>"
        "<key>b</key><dict><key>c</key><string>{{1,2},{30,40}}</string></dict></dict></plist>");
    // Fatal on failure, because the following lines dereference the value.
    ASSERT_TRUE(value);
    ASSERT_EQ((*value)["a"].items().size(), 3u);
    EXPECT_EQ((*value)["a"].items()[0].type(), engine::PlistValue::Type::Integer);
    EXPECT_EQ((*value)["a"].items()[1].asString(), "2.5");
    EXPECT_TRUE((*value)["a"].items()[2].asBool());
    // Looking up an absent key yields a value of type Missing that can itself be indexed, so a
    // chain of lookups needs no check at each step.
    EXPECT_EQ((*value)["missing"]["deeper"].type(), engine::PlistValue::Type::Missing);
    float x, y, w, h;
    ASSERT_TRUE(engine::parseBraceRect((*value)["b"]["c"].asString(), x, y, w, h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 40);
    float a, b;
    EXPECT_TRUE(engine::parseBracePair("{-1.5, 2}", a, b));
    EXPECT_EQ(a, -1.5f);
    // A frame's corners go to the renderer: an edited sheet's NaN or infinity is malformed.
    for (const char* bad : {"", "{1}", "{1,2,3}", "{x,2}", "{nan,2}", "{1,inf}", "{1,-1e39}"}) {
        // The list covers an empty text, too few and too many numbers, a non-number, and values
        // that are not finite. -1e39 is an ordinary double but lies beyond the range of float, so
        // it has to be refused like an infinity.
        EXPECT_FALSE(engine::parseBracePair(bad, a, b)) << bad;
    }
    // The key has no value and the plist element is never closed.
    EXPECT_FALSE(engine::parsePropertyList("<plist><dict><key>a</key></dict>"));
    EXPECT_FALSE(engine::parsePropertyList("not xml at all"));
}

TEST_F(Resources, SheetFramesKeepTheirRectangleOffsetAndOriginalSize) {
    assets.writeSolid("ui/Sheet.png", 64, 32, 0xff00ff00);
    assets.writeText("ui/Sheet.plist",
                     sheet(sheetEntry("a.png", "{{0,0},{20,10}}", "{0,0}", false, "{20,10}") +
                               sheetEntry("b.png", "{{20,0},{10,12}}", "{1,-2}", false, "{16,18}"),
                           "Sheet.png"));
    auto& cache = engine::SpriteFrameCache::shared();
    EXPECT_EQ(cache.addSpriteFrames("ui/Sheet.plist"), 2);  // texture from the metadata
    // The second frame is checked because its numbers tell the fields apart: it does not start at
    // 0, it is 10 by 12 within an original 16 by 18, and its offset has a negative part.
    auto b = cache.frameByName("b.png");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x, 20);
    EXPECT_EQ(b->width, 10);
    EXPECT_EQ(b->height, 12);
    EXPECT_EQ(b->offsetX, 1);
    EXPECT_EQ(b->offsetY, -2);
    EXPECT_EQ(b->originalWidth, 16);
    EXPECT_EQ(b->originalHeight, 18);
    // Compares pointers: the frame must hold the very texture the cache keeps under the path
    // joined from the sheet's folder and the metadata name.
    EXPECT_EQ(b->texture, engine::TextureCache::shared().find("ui/Sheet.png"));
}

TEST_F(Resources, AddingASheetTwiceSharesTheTextureAndKeepsFramesValid) {
    assets.writeSolid("s/S.png", 64, 32, 0xffffffff);
    assets.writeText("s/S.plist",
                     sheet(sheetEntry("x.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"), "S.png"));
    auto& cache = engine::SpriteFrameCache::shared();
    ASSERT_EQ(cache.addSpriteFrames("s/S.plist", "s/S.png"), 1);
    auto first = cache.frameByName("x.png");
    // The result counts the frames the sheet supplies, not the names that are new, so a repeat
    // gives 1 again while the size of the cache stays 1.
    ASSERT_EQ(cache.addSpriteFrames("s/S.plist", "s/S.png"), 1);
    auto second = cache.frameByName("x.png");
    EXPECT_EQ(first->texture, second->texture);
    EXPECT_EQ(first->width, 8);  // the earlier frame object is still whole
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(Resources, OnlyTexturesThatNothingButTheCacheHoldsAreDropped) {
    assets.writeSolid("m/Menu.png", 64, 32, 0xffffffff);
    assets.writeText(
        "m/Menu.plist",
        sheet(sheetEntry("menu.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"), "Menu.png"));
    assets.writeSolid("m/Back.png", 16, 16, 0xff000000);
    auto& frames = engine::SpriteFrameCache::shared();
    auto& textures = engine::TextureCache::shared();
    ASSERT_EQ(frames.addSpriteFrames("m/Menu.plist"), 1);
    // Keeps a second reference beside the cache's own. That reference is what protects the picture
    // from the first sweep below.
    engine::TexturePtr shown = textures.load("m/Back.png");
    ASSERT_NE(shown, nullptr);

    // The sheet's frames and the picture still shown keep their textures.
    EXPECT_EQ(textures.removeUnusedTextures(), 0u);
    shown.reset();
    EXPECT_EQ(textures.removeUnusedTextures(), 1u);
    EXPECT_EQ(textures.find("m/Back.png"), nullptr);
    // Still present because the frame in the sprite frame cache refers to it, although no variable
    // in this test does.
    EXPECT_NE(textures.find("m/Menu.png"), nullptr);
    // A picture dropped is read again when asked for.
    EXPECT_NE(textures.load("m/Back.png"), nullptr);
}

TEST_F(Resources, ASheetRemovedTakesOutOnlyItsOwnFramesAndLetsItsTextureGo) {
    assets.writeSolid("m/Menu.png", 64, 32, 0xffffffff);
    assets.writeText("m/Menu.plist",
                     sheet(sheetEntry("menu.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
                               sheetEntry("shared.png", "{{8,0},{8,8}}", "{0,0}", false, "{8,8}"),
                           "Menu.png"));
    assets.writeSolid("h/Hud.png", 16, 16, 0xff000000);
    assets.writeText(
        "h/Hud.plist",
        sheet(sheetEntry("shared.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}"), "Hud.png"));
    auto& frames = engine::SpriteFrameCache::shared();
    auto& textures = engine::TextureCache::shared();
    ASSERT_EQ(frames.addSpriteFrames("m/Menu.plist"), 2);
    ASSERT_EQ(frames.addSpriteFrames("h/Hud.plist"), 1);  // takes the shared name over
    // A reference held outside the cache, used to show that removing a sheet does not pull frames
    // away from whoever still uses them.
    engine::SpriteFramePtr handedOut = frames.frameByName("menu.png");

    // The sheet brought two frames, but the name shared.png now belongs to the other sheet, so
    // only menu.png is taken out and counted.
    EXPECT_EQ(frames.removeSpriteFrames("m/Menu.plist"), 1);
    EXPECT_EQ(frames.frameByName("menu.png"), nullptr);
    ASSERT_NE(frames.frameByName("shared.png"), nullptr);
    EXPECT_EQ(frames.frameByName("shared.png")->texture, textures.find("h/Hud.png"));
    EXPECT_EQ(handedOut->width, 8);  // still whole, and still holding its texture
    // Nothing can go yet: the menu texture is held through handedOut and the other one through the
    // frame still in the cache. Once handedOut is released, exactly one texture becomes unused.
    EXPECT_EQ(textures.removeUnusedTextures(), 0u);
    handedOut.reset();
    EXPECT_EQ(textures.removeUnusedTextures(), 1u);
    EXPECT_EQ(textures.find("m/Menu.png"), nullptr);
    EXPECT_NE(textures.find("h/Hud.png"), nullptr);
    // Removing it again, or a sheet never added, does nothing.
    EXPECT_EQ(frames.removeSpriteFrames("m/Menu.plist"), 0);
    EXPECT_EQ(frames.removeSpriteFrames("x/Never.plist"), 0);

    // Added again, the sheet reads its texture anew; the name the other sheet holds is its own
    // again, as with any sheet added later.
    ASSERT_EQ(frames.addSpriteFrames("m/Menu.plist"), 2);
    EXPECT_NE(frames.frameByName("menu.png"), nullptr);
    EXPECT_EQ(frames.frameByName("shared.png")->texture, textures.find("m/Menu.png"));
    // Both names count this time, because adding the sheet again took shared.png back. That leaves
    // the cache empty.
    EXPECT_EQ(frames.removeSpriteFrames("m/Menu.plist"), 2);
    EXPECT_EQ(frames.size(), 0u);
    EXPECT_EQ(frames.removeSpriteFrames("h/Hud.plist"), 0);  // its one frame was taken over
}

TEST_F(Resources, MissingNamesAreQuietAndRemovingThemIsHarmless) {
    LogCapture log;
    auto& cache = engine::SpriteFrameCache::shared();
    // A synthetic frame has an original size but no texture, so code that gets a frame by name
    // cannot assume its texture is set.
    cache.addFrame("Synthetic.png", engine::SpriteFrame::synthetic("Synthetic.png", 30, 40));
    for (int i = 0; i < 100; ++i) {
        // A miss returns null and must log nothing, however many names are tried.
        EXPECT_EQ(cache.frameByName("Explode01_" + std::to_string(i) + ".png"), nullptr);
    }
    cache.removeFrameByName("StartBG.jpg");
    // Checked after both the lookups and the removal of an unknown name, so it covers the two
    // together.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(cache.frameByName("Synthetic.png")->originalWidth, 30);
    EXPECT_EQ(cache.frameByName("Synthetic.png")->texture, nullptr);
    cache.removeFrameByName("Synthetic.png");
    EXPECT_EQ(cache.frameByName("Synthetic.png"), nullptr);
}

TEST_F(Resources, BrokenSheetsAddNothingAndAreLoggedOncePerSheet) {
    assets.writeSolid("b/T.png", 16, 16, 0xffffffff);
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"b/garbage.plist", "<plist><dict><key>frames</key>"},
        {"b/noframes.plist", "<plist><dict><key>x</key><string>1</string></dict></plist>"},
        {"b/notexture.plist",
         sheet(sheetEntry("n.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}"), "Absent.png")},
    };
    auto& cache = engine::SpriteFrameCache::shared();
    for (const Case& c : cases) {
        // A new capture for each case keeps one sheet's lines out of the next one's count.
        LogCapture log;
        assets.writeText(c.name, c.text);
        // Asked for twice, since the limit on log lines below has to hold across repeated requests
        // for the same broken sheet.
        EXPECT_EQ(cache.addSpriteFrames(c.name), 0) << c.name;
        EXPECT_EQ(cache.addSpriteFrames(c.name), 0) << c.name;
        EXPECT_GE(log.lines.size(), 1u) << c.name;
        EXPECT_LE(log.lines.size(), 2u) << c.name;  // the texture's own line, at most
    }
    LogCapture log;
    EXPECT_EQ(cache.addSpriteFrames("b/nosuch.plist"), 0);
    EXPECT_EQ(cache.addSpriteFrames("b/nosuch.plist"), 0);
    // A sheet that does not exist gives exactly one line for two requests; no texture is reached
    // that could add a second.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(Resources, FramesOutsideTheirTextureAreDroppedAndTheRestKept) {
    assets.writeSolid("c/C.png", 32, 32, 0xffffffff);
    // The picture is 32 by 32. ok.png fills it exactly and stays. wide.png ends at 16 + 20 = 36
    // and is dropped. turned.png would fit unrotated, ending at 16 + 8 = 24, but rotated it is 20
    // high and ends at 36. bad.png lacks its size pair.
    assets.writeText(
        "c/C.plist",
        sheet(sheetEntry("ok.png", "{{0,0},{32,32}}", "{0,0}", false, "{32,32}") +
                  sheetEntry("wide.png", "{{16,0},{20,8}}", "{0,0}", false, "{20,8}") +
                  sheetEntry("turned.png", "{{0,16},{20,8}}", "{0,0}", true, "{20,8}") +
                  sheetEntry("bad.png", "{{0,0}}", "{0,0}", false, "{1,1}"),
              "C.png"));
    LogCapture log;
    EXPECT_EQ(engine::SpriteFrameCache::shared().addSpriteFrames("c/C.plist"), 1);
    EXPECT_TRUE(engine::SpriteFrameCache::shared().frameByName("ok.png"));
    EXPECT_FALSE(engine::SpriteFrameCache::shared().frameByName("turned.png"));  // 8 x 20 at y 16
    // One line for each dropped frame; the frame that was kept adds none.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(Resources, TextureCacheGivesOneTexturePerPathForPngAndJpeg) {
    assets.writeSolid("p.png", 5, 7, 0x80ff0000);
    assets.writePicture("bg.jpg", 16, 8, [](int, int) { return 0xff2040c0u; });
    auto& cache = engine::TextureCache::shared();
    auto png = cache.load("p.png");
    ASSERT_TRUE(png);
    // Pointer equality: the second request must return the same texture, not an equal copy.
    EXPECT_EQ(png, cache.load("p.png"));
    EXPECT_EQ(png->width(), 5);
    EXPECT_EQ(png->height(), 7);
    auto jpeg = cache.load("bg.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 16);
    LogCapture log;
    EXPECT_EQ(cache.load("absent.png"), nullptr);
    EXPECT_EQ(cache.load("absent.png"), nullptr);
    // The failure is remembered for logging, so asking twice for an absent picture gives one line.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Resources, BitmapFontReadsGlyphsKerningAndItsPage) {
    assets.writeSolid("font/f.png", 64, 32, 0xffffffff);
    // The text varies its form on purpose: Windows line ends, a quoted name containing a space,
    // repeated spaces between fields, and a char line that leaves out page and chnl. All of it has
    // to parse.
    assets.writeText("font/f.fnt",
                     "info face=\"Stencil Bold\" size=20 bold=1\r\n"
                     "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\r\n"
                     "page id=0 file=\"f.png\"\r\n"
                     "chars count=2\r\n"
                     "char id=48 x=0 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=11 "
                     "page=0 chnl=15\r\n"
                     "char id=45   x=10 y=0 width=8 height=4 xoffset=1 yoffset=8 xadvance=9\r\n"
                     "kerning first=48 second=45 amount=-1\r\n");
    auto font = engine::BitmapFontCache::shared().load("font/f.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight(), 20);
    ASSERT_TRUE(font->glyph('0'));
    ASSERT_TRUE(font->glyph('-'));
    EXPECT_EQ(font->glyph('-')->x, 10);
    EXPECT_EQ(font->glyph('-')->yOffset, 8);
    EXPECT_EQ(font->glyph('A'), nullptr);
    // The order of the pair matters in the file: first is 48, the code of '0', and second is 45,
    // the code of '-'.
    EXPECT_EQ(font->kerning('0', '-'), -1);
    // The page is named only as f.png in the description and is found in the font's own folder.
    EXPECT_EQ(font->page()->width(), 64);
    EXPECT_EQ(font, engine::BitmapFontCache::shared().load("font/f.fnt"));
}

TEST_F(Resources, BitmapFontWithAGlyphPastItsPageIsRefusedWithOneLine) {
    assets.writeSolid("font/f.png", 64, 32, 0xffffffff);
    // The last glyph ends exactly on the page's edge: it fits.
    const char* const inside = "char id=49 x=54 y=16 width=10 height=16 xadvance=11\n";
    // Measured against the 64 by 32 page, x=60 with width 5 ends at 65, and y=20 with height 13
    // ends at 33, so each is one pixel over. The negative cases would fit by their far edge alone,
    // so the near edge has to be checked as well.
    struct Case {
        const char* glyph;
        bool refused;
    } cases[] = {
        {"char id=48 x=0 y=0 width=10 height=16 xadvance=11\n", false},
        {"char id=48 x=0 y=0 width=20000000 height=16 xadvance=11\n", true},
        {"char id=48 x=60 y=0 width=5 height=16 xadvance=11\n", true},
        {"char id=48 x=0 y=20 width=10 height=13 xadvance=11\n", true},
        {"char id=48 x=-1 y=0 width=10 height=16 xadvance=11\n", true},
        {"char id=48 x=0 y=-4 width=10 height=16 xadvance=11\n", true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glyph);
        // Each case gets its own path; under a shared one the cache could answer with the font of
        // an earlier case.
        const std::string path = "font/f" + std::to_string(index++) + ".fnt";
        // The fitting glyph comes first in every description, so a refusal shows that one bad
        // glyph is enough to reject the whole font.
        const std::string description = std::string(
                                            "common lineHeight=20 base=16\n"
                                            "page id=0 file=\"f.png\"\n") +
                                        inside + c.glyph;
        assets.writeText(path, description);
        LogCapture log;
        EXPECT_EQ(engine::BitmapFontCache::shared().load(path) == nullptr, c.refused);
        // Counted before the font is added from memory, so this covers the load from file alone.
        EXPECT_EQ(log.lines.size(), c.refused ? 1u : 0u);
        // A font made in memory is held to its page too.
        auto page = engine::TextureCache::shared().load("font/f.png");
        EXPECT_EQ(
            engine::BitmapFontCache::shared().add(path + ".mem", description, page) == nullptr,
            c.refused);
    }
}

TEST(BitmapFont, RejectsDescriptionsItCannotUse) {
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"page id=0 file=\"a.png\"\n", "no common line"},
        {"common lineHeight=20\n", "no page 0"},
        {"common lineHeight=20\npage id=0 file=\"a.png\"\nchar id=48 x=0\n", "malformed char"},
        {"common base=3\npage id=0 file=\"a.png\"\n", "common line without lineHeight"},
    };
    // Parsing works on the text alone. No a.png is written for these tests, so a description can
    // be judged without its picture.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::BitmapFont::parse(c.text, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// An edited font must not carry NaN, an infinity or a code outside int into the layout.
TEST(BitmapFont, RejectsNumbersThatAreNotFiniteAndCodesOutsideInt) {
    const std::string head = "common lineHeight=20 base=16\npage id=0 file=\"a.png\"\n";
    const std::string glyph = "char id=65 x=0 y=0 width=10 height=16 xadvance=11";
    // The numbers sit just past different limits: 1e39 overflows float, while 3e9 and 2147483648
    // are finite but exceed the largest int, 2147483647. The last two cases show that a bad second
    // common line spoils the font even though the first one was good.
    struct Case {
        std::string line;
        const char* why;
    } cases[] = {
        {"char id=65 x=0 y=0 width=nan height=16 xadvance=11", "malformed char on line 3"},
        {"char id=65 x=0 y=0 width=10 height=inf xadvance=11", "malformed char"},
        {"char id=65 x=-inf y=0 width=10 height=16 xadvance=11", "malformed char"},
        {"char id=65 x=0 y=0 width=10 height=16 xadvance=1e39", "malformed char"},
        {glyph + " xoffset=nan", "malformed char"},
        {glyph + " yoffset=-inf", "malformed char"},
        {"char id=3e9 x=0 y=0 width=10 height=16 xadvance=11", "malformed char"},
        {"char id=2147483648 x=0 y=0 width=10 height=16 xadvance=11", "malformed char"},
        {"char id=nan x=0 y=0 width=10 height=16 xadvance=11", "malformed char"},
        {"kerning first=1e35 second=65 amount=-1", "malformed kerning on line 3"},
        {"kerning first=65 second=inf amount=-1", "malformed kerning"},
        {"kerning first=65 second=66 amount=nan", "malformed kerning"},
        {"common lineHeight=nan", "common line without lineHeight"},
        {"common lineHeight=20 base=inf", "malformed base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_FALSE(engine::BitmapFont::parse(head + c.line + "\n", &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }

    // The extremes of int are codes like any other; a pair without all its numbers is left out.
    auto font = engine::BitmapFont::parse(
        head + "char id=-2147483648 x=0 y=0 width=1 height=1 xadvance=1\n" +
        "char id=2147483647.9 x=1 y=0 width=1 height=1 xadvance=1\n" +
        "kerning first=-2147483648 second=2147483647 amount=2\nkerning first=65 amount=3\n");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->glyph(INT_MIN));
    // The description gave 2147483647.9, which must be cut down to INT_MAX. The range check
    // therefore applies after dropping the fraction, and it needs more precision than float, which
    // rounds 2147483647 up to 2147483648.
    EXPECT_TRUE(font->glyph(INT_MAX));
    EXPECT_EQ(font->kerning(INT_MIN, INT_MAX), 2);
    // The incomplete pair had no second code. It must not be stored as if that code were 0, which
    // would make this 3.
    EXPECT_EQ(font->kerning(65, 0), 0);
}

TEST_F(Resources, TtfNameWithoutAFileFallsBackToTheSystemFont) {
    assets.writeText("placeholder", "");
    auto& fonts = engine::TtfFonts::shared();
    EXPECT_NE(fonts.resolve("Arial"), "");
    auto text = fonts.render("Arial", 22, "gold:120");
    ASSERT_TRUE(text);
    // Only loose lower bounds are possible, because the font that gets picked depends on the
    // machine.
    EXPECT_GT(text->width(), 40);
    EXPECT_GT(text->height(), 15);
    // An empty text has nothing to draw and gives null, so callers have to expect a null texture
    // even with a font that works.
    EXPECT_EQ(fonts.render("Arial", 22, ""), nullptr);
    // The fixture's TearDown does not empty this cache, so the test does it itself.
    fonts.clear();
}

TEST_F(Resources, SheetsAddedTogetherMatchSheetsAddedOneByOne) {
    for (int i = 0; i < 6; ++i) {
        std::string name = "m/S" + std::to_string(i);
        // The widths run from 32 to 37, which lets the checks below tell from a frame's texture
        // which picture it came from.
        assets.writeSolid(name + ".png", 32 + i, 32, 0xff000000u + i);
        assets.writeText(name + ".plist",
                         sheet(sheetEntry("f" + std::to_string(i) + ".png", "{{0,0},{8,8}}",
                                          "{0,0}", false, "{8,8}"),
                               "S" + std::to_string(i) + ".png"));
    }
    std::vector<engine::SpriteFrameCache::Sheet> sheets;
    for (int i = 0; i < 6; ++i) {
        std::string name = "m/S" + std::to_string(i);
        // Sheets with an even number leave the texture name empty and rely on their metadata; odd
        // ones give the path outright.
        sheets.push_back({name + ".plist", i % 2 ? name + ".png" : ""});  // both ways of naming
    }
    sheets.push_back({"m/S0.plist", "m/S0.png"});          // twice: harmless
    sheets.push_back({"m/Absent.plist", "m/Absent.png"});  // missing: logged, skipped
    LogCapture log;
    auto& cache = engine::SpriteFrameCache::shared();
    // The count is the sum over the list: six sheets with one frame each, one more for the
    // repeated S0, and nothing for the absent sheet. The repeat replaces a name, so the cache
    // holds six.
    EXPECT_EQ(cache.addSheets(sheets), 7);
    EXPECT_EQ(cache.size(), 6u);
    // The absent sheet accounts for the single line; the repeated one must stay silent.
    EXPECT_EQ(log.lines.size(), 1u);
    for (int i = 0; i < 6; ++i) {
        auto frame = cache.frameByName("f" + std::to_string(i) + ".png");
        ASSERT_TRUE(frame) << i;
        EXPECT_EQ(frame->texture->width(), 32 + i);
        EXPECT_EQ(frame->texture,
                  engine::TextureCache::shared().find("m/S" + std::to_string(i) + ".png"));
    }
    std::vector<std::string> paths{"m/S0.png", "m/nothing.png", "m/S3.png", "m/nothing.png"};
    // Counts the paths that gave a texture, S0 and S3. The missing name is listed twice and adds
    // nothing either time.
    EXPECT_EQ(engine::TextureCache::shared().loadAll(paths), 2u);
}
