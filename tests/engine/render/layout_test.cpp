/*
 * Checks text layout and progress shapes against coordinates worked out by hand. A tiny font
 * parsed from text feeds the bitmap text tests, the atlas test passes its cell sizes directly, and
 * the progress tests pass percentages with points of the unit square. Vertical positions grow
 * upwards from the bottom of the text or shape.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/progress_geometry.h"
#include "engine/render/text_layout.h"

namespace {

engine::BitmapFont digitsFont() {
    // Codes 48, 49 and 45 are '0', '1' and '-', the only characters this font has. The kerning
    // pair pulls a '0' that follows a '1' two units to the left.
    auto font = engine::BitmapFont::parse(
        "common lineHeight=20 base=16\npage id=0 file=\"f.png\"\n"
        "char id=48 x=0 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=11\n"
        "char id=49 x=11 y=0 width=6 height=16 xoffset=2 yoffset=2 xadvance=11\n"
        "char id=45 x=22 y=0 width=8 height=4 xoffset=1 yoffset=8 xadvance=9\n"
        "kerning first=49 second=48 amount=-2\n");
    return *font;
}

}  // namespace

TEST(TextLayout, PlacesGlyphsByAdvanceOffsetAndKerning) {
    engine::TextLayout layout =
        engine::layoutBitmapText(digitsFont(), "-10", engine::TextAlignment::Left);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // The width is the sum of advances and kerning, 29, not the right edge of the last glyph,
    // which is 18 + 10 = 28.
    EXPECT_EQ(layout.width, 9 + 11 - 2 + 11);
    EXPECT_EQ(layout.height, 20);
    EXPECT_EQ(layout.glyphs[0].left, 1);      // '-' xoffset
    EXPECT_EQ(layout.glyphs[0].bottom, 8);    // 20 - yoffset 8 - height 4
    EXPECT_EQ(layout.glyphs[1].left, 9 + 2);  // '1' after '-'
    EXPECT_EQ(layout.glyphs[2].left, 9 + 11 - 2);
    EXPECT_EQ(layout.glyphs[2].pageX, 0);
    EXPECT_EQ(layout.glyphs[2].bottom, 2);
}

TEST(TextLayout, SkipsMissingCharactersAndAlignsLines) {
    engine::BitmapFont font = digitsFont();
    // The literal is split because \xe9 would otherwise take the following 0 as a further hex
    // digit. 'A' and the byte 0xe9 have no glyph and add no advance, which leaves two zeros of 11
    // each.
    engine::TextLayout skipped = engine::layoutBitmapText(font,
                                                          "0A\xe9"
                                                          "0",
                                                          engine::TextAlignment::Left);
    EXPECT_EQ(skipped.glyphs.size(), 2u);
    EXPECT_EQ(skipped.width, 22);
    EXPECT_EQ(engine::layoutBitmapText(font, "", engine::TextAlignment::Left).width, 0);

    // The first line is 33 wide and the second 11, leaving 22 to spare: none of it goes before the
    // second line when aligned left, half when centred, all when aligned right.
    struct Case {
        engine::TextAlignment alignment;
        float secondLineLeft;
    } cases[] = {{engine::TextAlignment::Left, 0},
                 {engine::TextAlignment::Centre, 11},
                 {engine::TextAlignment::Right, 22}};
    for (const Case& c : cases) {
        engine::TextLayout layout = engine::layoutBitmapText(font, "000\n0", c.alignment);
        ASSERT_EQ(layout.glyphs.size(), 4u);
        EXPECT_EQ(layout.height, 40);
        EXPECT_EQ(layout.glyphs[3].left, c.secondLineLeft);
        EXPECT_EQ(layout.glyphs[3].bottom, 2);   // second line at the bottom
        EXPECT_EQ(layout.glyphs[0].bottom, 22);  // first line on top
    }
}

TEST(TextLayout, AtlasCellsStartAtTheFirstCode) {
    // "/0123456789" in one row of 15 x 19 cells: '0' is cell 1.
    engine::TextLayout layout = engine::layoutAtlasText("09x", 165, 19, 15, 19, 47);
    // 'x' would be cell 120 - 47 = 73, beyond the 11 cells of the picture, so it is dropped. '9'
    // is cell 10, at 10 * 15 = 150.
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].pageX, 15);
    EXPECT_EQ(layout.glyphs[1].pageX, 150);
    EXPECT_EQ(layout.glyphs[1].left, 15);
    EXPECT_EQ(layout.width, 30);
    EXPECT_EQ(layout.height, 19);
    // Two rows: cell 12 is the second row's second cell.
    engine::TextLayout rows = engine::layoutAtlasText(";", 165, 38, 15, 19, 47);
    // ';' has code 59, so it is cell 12; with 11 cells in a row that is row 1, column 1.
    ASSERT_EQ(rows.glyphs.size(), 1u);
    EXPECT_EQ(rows.glyphs[0].pageX, 15);
    EXPECT_EQ(rows.glyphs[0].pageY, 19);
}

TEST(ProgressGeometry, BarGrowsFromTheMidpointAlongItsRate) {
    struct Case {
        float percentage, mx, my, rx, ry;
        engine::UnitRect expected;
    } cases[] = {
        {50, 0, 0, 0, 1, {0, 0, 1, 0.5f}},      // bomb gauge: bottom up, full width
        {25, 0, 0.5f, 1, 0, {0, 0, 0.25f, 1}},  // hp bar: from the left, full height
        {50, 0.5f, 0.5f, 1, 0, {0.25f, 0, 0.75f, 1}},
        {40, 1, 0, 1, 0, {0.6f, 0, 1, 1}},  // from the right
        {0, 0, 0, 1, 0, {0, 0, 0, 1}},
        {150, 0, 0, 1, 1, {0, 0, 1, 1}},  // clamped
        {-5, 0, 0, 1, 0, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // With p as the percentage clamped to 0..1, the expected left edge is mx * (1 - p) and the
        // width is p: 40 with mx 1 gives 0.6 to 1. The vertical axis works alike, and an axis
        // whose rate is 0 is filled whole.
        engine::UnitRect part = engine::progressBarPart(c.percentage, c.mx, c.my, c.rx, c.ry);
        EXPECT_NEAR(part.left, c.expected.left, 1e-5) << c.percentage;
        EXPECT_NEAR(part.bottom, c.expected.bottom, 1e-5) << c.percentage;
        EXPECT_NEAR(part.right, c.expected.right, 1e-5) << c.percentage;
        EXPECT_NEAR(part.top, c.expected.top, 1e-5) << c.percentage;
    }
    EXPECT_TRUE(engine::progressBarPart(0, 0, 0, 1, 0).empty());
    // NaN compares false with everything, so it can slip through an ordinary clamp; it has to give
    // an empty part.
    EXPECT_TRUE(engine::progressBarPart(NAN, 0, 0, 1, 0).empty());
}

TEST(ProgressGeometry, RadialSweepsClockwiseFromTwelve) {
    EXPECT_TRUE(engine::progressRadialFan(0, 0.5f, 0.5f).empty());
    auto quarter = engine::progressRadialFan(25, 0.5f, 0.5f);
    // Centre, top middle, top right corner, right middle.
    ASSERT_EQ(quarter.size(), 4u);
    EXPECT_NEAR(quarter[1].x, 0.5f, 1e-5);
    EXPECT_NEAR(quarter[1].y, 1, 1e-5);
    EXPECT_NEAR(quarter[2].x, 1, 1e-5);
    EXPECT_NEAR(quarter[2].y, 1, 1e-5);
    EXPECT_NEAR(quarter[3].x, 1, 1e-5);
    EXPECT_NEAR(quarter[3].y, 0.5f, 1e-5);
    auto whole = engine::progressRadialFan(100, 0.5f, 0.5f);
    // The top point comes twice because a fan closes its last triangle only when the outline
    // returns to where it began.
    EXPECT_EQ(whole.size(), 7u);  // centre, top, four corners, top again
}
