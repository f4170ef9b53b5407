#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/texture.h"

namespace engine {

// One character of a bitmap font: its rectangle on the page (pixels from the top left), where
// it sits relative to the pen (offsets down from the line's top) and how far the pen moves.
struct BitmapGlyph {
    float x = 0, y = 0, width = 0, height = 0;
    float xOffset = 0, yOffset = 0, xAdvance = 0;
};

// A bitmap font in the text ".fnt" format with a single page picture.
class BitmapFont {
public:
    // Parses the font description; nullopt with the reason when it is not one.
    static std::optional<BitmapFont> parse(const std::string& text, std::string* error = nullptr);

    float lineHeight() const { return lineHeight_; }
    const std::string& pageFile() const { return pageFile_; }
    // The glyph of a character code, or null when the font has none.
    const BitmapGlyph* glyph(int code) const;
    float kerning(int first, int second) const;

    const TexturePtr& page() const { return page_; }
    // Takes the page picture when every glyph lies inside it; otherwise keeps none and says
    // which glyph does not (a glyph past its page would hand the renderer a rectangle outside
    // the picture, of any size).
    std::optional<std::string> setPage(TexturePtr page);

private:
    struct Reading;

    float lineHeight_ = 0;
    std::string pageFile_;
    std::unordered_map<int, BitmapGlyph> glyphs_;
    std::map<std::pair<int, int>, float> kernings_;
    TexturePtr page_;
};

using BitmapFontPtr = std::shared_ptr<const BitmapFont>;

// Fonts by path (relative to the asset root), each read once with its page picture (relative
// to the font's folder). A font that cannot be read is logged once and gives null.
class BitmapFontCache {
public:
    static BitmapFontCache& shared();
    BitmapFontPtr load(const std::string& path);
    // Puts a font described in memory under a path (a page made by code, for instance); a
    // path already loaded keeps its font. Null when the description is not a font.
    BitmapFontPtr add(const std::string& path, const std::string& description, TexturePtr page);
    void clear();

private:
    std::unordered_map<std::string, BitmapFontPtr> fonts_;
    std::unordered_set<std::string> failed_;
};

}  // namespace engine
