// A bitmap font description (".fnt") as an edited asset may hold it, laid out as a label would,
// and, when the font cache takes it over its page, drawn as a label draws it (placed, stretched
// and turned) through the headless render device.
#include <memory>
#include <vector>

#include "engine/render/bitmap_font.h"
#include "engine/render/screen.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/draw_context.h"
#include "fuzz_support.h"

namespace {

constexpr char kFont[] = "fuzz/font.fnt";
constexpr char kPage[] = "fuzz/page.png";
constexpr char kText[] = "GOLD 1234\nscore: -56,789 x";

std::unique_ptr<engine::Screen> screen;
engine::TexturePtr page;

// Where a label puts its text: at a point, stretched three times, a quarter turn, a mirror.
const engine::AffineTransform kPlacements[] = {
    {1, 0, 0, 1, 240, 400},
    {3, 0, 0, 3, -100, 700},
    {0, -1, 1, 0, 470, 10},
    {-1, 0, 0, 1, 400, 300},
};

void draw(const engine::BitmapFont& font) {
    screen->beginFrame();
    engine::DrawContext context(screen->device());
    for (const engine::AffineTransform& world : kPlacements) {
        const engine::TextLayout layout =
            engine::layoutBitmapText(font, kText, engine::TextAlignment::Centre);
        for (const engine::PlacedGlyph& glyph : layout.glyphs) {
            context.drawTextureRect(
                *font.page(), world,
                engine::Rect(glyph.left, glyph.bottom, glyph.width, glyph.height), glyph.pageX,
                glyph.pageY, glyph.width, glyph.height, engine::Rgba{255, 255, 255, 255});
        }
    }
    screen->endFrame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    engine::Director::shared().setDesignSize({480, 800});
    screen = engine::Screen::open({.headless = true});
    if (!screen) {
        abort();
    }
    std::vector<unsigned> pixels(128 * 64);  // the size of the game font's page
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = i % 3 ? 0xffffffffu : 0x80402010u;
    }
    page = engine::TextureCache::shared().add(
        kPage, engine::Texture::fromPixels(128, 64, pixels.data(), kPage));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string description = fuzz::text(data, size);
    std::optional<engine::BitmapFont> font = engine::BitmapFont::parse(description);
    if (!font) {
        return 0;
    }
    for (engine::TextAlignment alignment :
         {engine::TextAlignment::Left, engine::TextAlignment::Centre,
          engine::TextAlignment::Right}) {
        engine::layoutBitmapText(*font, kText, alignment);
    }
    if (engine::BitmapFontPtr taken =
            engine::BitmapFontCache::shared().add(kFont, description, page)) {
        draw(*taken);
    }
    engine::BitmapFontCache::shared().clear();
    return 0;
}
