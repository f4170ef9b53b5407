/*
 * Places glyphs for two kinds of font, moving a pen rightwards and recording each glyph's box and
 * its source on the page. Bitmap text takes two passes, because alignment needs the widest line
 * and the upward y axis needs the total height. Atlas text is a single row of equal cells, so one
 * pass is enough.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

struct Line {
    // A line's glyphs run from here to the next line's firstGlyph; an empty line has the same
    // value as its successor.
    size_t firstGlyph = 0;
    float width = 0;
};

}  // namespace

TextLayout layoutBitmapText(const BitmapFont& font, const std::string& text,
                            TextAlignment alignment) {
    TextLayout layout;
    std::vector<Line> lines(1);
    std::vector<float> tops;  // distance of each glyph's top from the box's top
    float pen = 0;
    int previous = -1;
    for (unsigned char character : text) {
        if (character == '\n') {
            lines.back().width = pen;
            lines.push_back(Line{layout.glyphs.size(), 0});
            pen = 0;
            // No kerning across a line break.
            previous = -1;
            continue;
        }
        const BitmapGlyph* glyph = font.glyph(character);
        // The pen and previous stay as they were, so the glyphs on either side of a skipped
        // character are kerned as neighbours.
        if (!glyph) {
            continue;
        }
        if (previous >= 0) {
            pen += font.kerning(previous, character);
        }
        PlacedGlyph placed;
        placed.left = pen + glyph->xOffset;
        placed.width = glyph->width;
        placed.height = glyph->height;
        placed.pageX = glyph->x;
        placed.pageY = glyph->y;
        tops.push_back((lines.size() - 1) * font.lineHeight() + glyph->yOffset);
        layout.glyphs.push_back(placed);
        pen += glyph->xAdvance;
        previous = character;
    }
    lines.back().width = pen;
    for (const Line& line : lines) {
        layout.width = std::max(layout.width, line.width);
    }
    // There is at least one line, so empty text is still one line high, and a trailing newline
    // adds another.
    layout.height = font.lineHeight() * lines.size();
    for (size_t index = 0; index < lines.size(); ++index) {
        size_t end = index + 1 < lines.size() ? lines[index + 1].firstGlyph : layout.glyphs.size();
        float shift = 0;
        if (alignment == TextAlignment::Centre) {
            shift = (layout.width - lines[index].width) * 0.5f;
        } else if (alignment == TextAlignment::Right) {
            shift = layout.width - lines[index].width;
        }
        for (size_t g = lines[index].firstGlyph; g < end; ++g) {
            layout.glyphs[g].left += shift;
            // Flips y: with two lines of 20, a glyph 10 high whose top is 23 down gets bottom 40 -
            // 23 - 10 = 7.
            layout.glyphs[g].bottom = layout.height - tops[g] - layout.glyphs[g].height;
        }
    }
    return layout;
}

TextLayout layoutAtlasText(const std::string& text, int textureWidth, int textureHeight,
                           float cellWidth, float cellHeight, int firstCode) {
    TextLayout layout;
    if (cellWidth <= 0 || cellHeight <= 0) {
        return layout;
    }
    // Truncation drops a partial cell at the edge: 100 pixels in cells of 16 give 6 columns.
    int columns = static_cast<int>(textureWidth / cellWidth);
    int rows = static_cast<int>(textureHeight / cellHeight);
    float pen = 0;
    for (unsigned char character : text) {
        int index = static_cast<int>(character) - firstCode;
        if (columns <= 0 || index < 0 || index >= columns * rows) {
            continue;
        }
        PlacedGlyph placed;
        placed.left = pen;
        placed.width = cellWidth;
        placed.height = cellHeight;
        // With 8 columns, index 9 is column 1 of row 1.
        placed.pageX = (index % columns) * cellWidth;
        placed.pageY = (index / columns) * cellHeight;
        layout.glyphs.push_back(placed);
        pen += cellWidth;
    }
    layout.width = pen;
    // Text whose characters were all skipped keeps the cell height at zero width.
    layout.height = text.empty() ? 0 : cellHeight;
    return layout;
}

}  // namespace engine
