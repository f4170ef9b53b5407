/*
 * Shows text in three ways that share one pattern: init stores the inputs, a private step turns
 * them into something drawable and sets the content size from it, and draw only places that
 * result. The bitmap and atlas labels keep a layout of glyph rectangles cut from one texture; the
 * TrueType label keeps a whole rendered picture. Setters repeat the private step only when the
 * value really changes, so setting the same text each frame costs one comparison. A font or
 * texture that fails to load does not fail init.
 */
#include "engine/sprites/labels.h"

#include "engine/render/texture_cache.h"
#include "engine/render/ttf_fonts.h"
#include "engine/sprites/draw_context.h"

namespace engine {
namespace {

void drawGlyphs(DrawContext& context, const AffineTransform& world, const Texture& page,
                const TextLayout& layout, Rgba colour) {
    // Glyph width and height serve both as the size in the node and as the size on the page, so
    // one page pixel covers one unit of node space before the world transform.
    for (const PlacedGlyph& glyph : layout.glyphs) {
        context.drawTextureRect(page, world,
                                Rect(glyph.left, glyph.bottom, glyph.width, glyph.height),
                                glyph.pageX, glyph.pageY, glyph.width, glyph.height, colour);
    }
}

}  // namespace

// ----- BitmapLabel -----

BitmapLabel::BitmapLabel() {
    setAnchor(Point{0.5f, 0.5f});
}

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile) {
    return createAutoReleased<BitmapLabel>(text, fontFile);
}

bool BitmapLabel::init(const std::string& text, const std::string& fontFile) {
    if (!Node::init()) {
        return false;
    }
    font_ = BitmapFontCache::shared().load(fontFile);  // logs a missing font once
    text_ = text;
    // Must follow the font and text assignments, since it reads both.
    relayout();
    return true;
}

void BitmapLabel::setString(const std::string& text) {
    if (text != text_) {
        text_ = text;
        relayout();
    }
}

void BitmapLabel::setAlignment(TextAlignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        relayout();
    }
}

void BitmapLabel::relayout() {
    // Without a font the layout is reset to a default one, so no glyphs of an earlier text can
    // remain. The content size must be set again after each layout, because anchoring depends on
    // it.
    layout_ = font_ ? layoutBitmapText(*font_, text_, alignment_) : TextLayout{};
    setContentSize(Size{layout_.width, layout_.height});
}

void BitmapLabel::draw(DrawContext& context, const AffineTransform& world) {
    // A font can be present without its page picture; the label then keeps its laid-out size but
    // draws nothing.
    if (font_ && font_->page()) {
        drawGlyphs(context, world, *font_->page(), layout_, drawColour());
    }
}

// ----- AtlasLabel -----

AtlasLabel::AtlasLabel() {
    setAnchor(Point{0.5f, 0.5f});
}

AtlasLabel* AtlasLabel::create(const std::string& text, const std::string& atlasFile, int cellWidth,
                               int cellHeight, int firstCode) {
    return createAutoReleased<AtlasLabel>(text, atlasFile, cellWidth, cellHeight, firstCode);
}

bool AtlasLabel::init(const std::string& text, const std::string& atlasFile, int cellWidth,
                      int cellHeight, int firstCode) {
    if (!Node::init()) {
        return false;
    }
    atlas_ = TextureCache::shared().load(atlasFile);  // logs a missing file once
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    firstCode_ = firstCode;
    text_ = text;
    // The layout reads the cell size and first code as well as the text, so all of them have to be
    // stored by now.
    relayout();
    return true;
}

void AtlasLabel::setString(const std::string& text) {
    if (text != text_) {
        text_ = text;
        relayout();
    }
}

void AtlasLabel::relayout() {
    // The atlas size goes in along with the cell size, so the layout can work out where a
    // character's cell lies in the texture.
    layout_ = atlas_ ? layoutAtlasText(text_, atlas_->width(), atlas_->height(),
                                       static_cast<float>(cellWidth_),
                                       static_cast<float>(cellHeight_), firstCode_)
                     : TextLayout{};
    setContentSize(Size{layout_.width, layout_.height});
}

void AtlasLabel::draw(DrawContext& context, const AffineTransform& world) {
    if (atlas_) {
        drawGlyphs(context, world, *atlas_, layout_, drawColour());
    }
}

// ----- TtfLabel -----

TtfLabel::TtfLabel() {
    setAnchor(Point{0.5f, 0.5f});
}

TtfLabel* TtfLabel::create(const std::string& text, const std::string& fontName, int fontSize) {
    return createAutoReleased<TtfLabel>(text, fontName, fontSize);
}

bool TtfLabel::init(const std::string& text, const std::string& fontName, int fontSize) {
    if (!Node::init()) {
        return false;
    }
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    render();
    return true;
}

void TtfLabel::setString(const std::string& text) {
    if (text != text_) {
        text_ = text;
        render();
    }
}

void TtfLabel::render() {
    // Each call replaces the whole picture, so a changed character means rendering the full text
    // again. A null picture gives the label an empty size and makes draw skip it.
    picture_ = TtfFonts::shared().render(fontName_, fontSize_, text_);
    setContentSize(picture_ ? Size{static_cast<float>(picture_->width()),
                                   static_cast<float>(picture_->height())}
                            : Size{});
}

void TtfLabel::draw(DrawContext& context, const AffineTransform& world) {
    if (picture_) {
        // The full picture is stretched over the content size. The two match after render(), but a
        // content size set from outside afterwards scales the text.
        context.drawTextureRect(*picture_, world, Rect(Point{}, contentSize()), 0, 0,
                                static_cast<float>(picture_->width()),
                                static_cast<float>(picture_->height()), drawColour());
    }
}

}  // namespace engine
