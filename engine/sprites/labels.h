#pragma once

#include <string>

#include "engine/render/bitmap_font.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// Text in a bitmap font (the text ".fnt" format with one page picture). Content size is the
// laid-out text's size; the anchor defaults to the centre. Characters the font lacks are
// skipped; a missing font gives a label that shows nothing (logged once).
class BitmapLabel : public Node {
public:
    static BitmapLabel* create(const std::string& text, const std::string& fontFile);
    bool init(const std::string& text, const std::string& fontFile);

    const std::string& string() const { return text_; }
    void setString(const std::string& text);
    void setAlignment(TextAlignment alignment);

    void draw(DrawContext& context, const AffineTransform& world) override;

protected:
    BitmapLabel();
    template <class T, class... Args>
    friend T* createAutoReleased(Args&&... args);

private:
    void relayout();

    BitmapFontPtr font_;
    std::string text_;
    TextAlignment alignment_ = TextAlignment::Centre;
    TextLayout layout_;
};

// Text from a strip of equal glyph cells (a digit atlas): cell = character code - first code.
class AtlasLabel : public Node {
public:
    static AtlasLabel* create(const std::string& text, const std::string& atlasFile, int cellWidth,
                              int cellHeight, int firstCode);
    bool init(const std::string& text, const std::string& atlasFile, int cellWidth, int cellHeight,
              int firstCode);

    const std::string& string() const { return text_; }
    void setString(const std::string& text);

    void draw(DrawContext& context, const AffineTransform& world) override;

protected:
    AtlasLabel();
    template <class T, class... Args>
    friend T* createAutoReleased(Args&&... args);

private:
    void relayout();

    TexturePtr atlas_;
    std::string text_;
    int cellWidth_ = 0, cellHeight_ = 0, firstCode_ = 0;
    TextLayout layout_;
};

// Text in a TrueType font, by font name (see TtfFonts for how names find files) and size.
class TtfLabel : public Node {
public:
    static TtfLabel* create(const std::string& text, const std::string& fontName, int fontSize);
    bool init(const std::string& text, const std::string& fontName, int fontSize);

    const std::string& string() const { return text_; }
    void setString(const std::string& text);

    void draw(DrawContext& context, const AffineTransform& world) override;

protected:
    TtfLabel();
    template <class T, class... Args>
    friend T* createAutoReleased(Args&&... args);

private:
    void render();

    std::string text_;
    std::string fontName_;
    int fontSize_ = 0;
    TexturePtr picture_;
};

}  // namespace engine
