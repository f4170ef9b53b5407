// A bitmap font description (".fnt") as an edited asset may hold it, laid out as a label would.
#include "engine/render/bitmap_font.h"
#include "engine/render/text_layout.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<engine::BitmapFont> font = engine::BitmapFont::parse(fuzz::text(data, size));
    if (!font) {
        return 0;
    }
    for (engine::TextAlignment alignment :
         {engine::TextAlignment::Left, engine::TextAlignment::Centre,
          engine::TextAlignment::Right}) {
        engine::layoutBitmapText(*font, "GOLD 1234\nscore: -56,789 x", alignment);
    }
    return 0;
}
