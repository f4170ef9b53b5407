#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap_font.h"

namespace engine {

enum class TextAlignment { Left, Centre, Right };

// One glyph placed in the text's box: its rectangle in box space (points, origin at the box's
// lower left, y up) and its rectangle on the font's page (pixels from the top left).
struct PlacedGlyph {
    float left = 0, bottom = 0, width = 0, height = 0;
    float pageX = 0, pageY = 0;
};

struct TextLayout {
    float width = 0;
    float height = 0;
    std::vector<PlacedGlyph> glyphs;
};

// Lays out a text in a bitmap font: lines split at '\n', each line aligned in the width of the
// widest; characters the font lacks are skipped.
TextLayout layoutBitmapText(const BitmapFont& font, const std::string& text,
                            TextAlignment alignment);

// Lays out a text from a strip of equal cells: cell index = character code - first code, cells
// read left to right in rows of (texture width / cell width). Codes outside the strip are
// skipped.
TextLayout layoutAtlasText(const std::string& text, int textureWidth, int textureHeight,
                           float cellWidth, float cellHeight, int firstCode);

}  // namespace engine
