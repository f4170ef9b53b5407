// A sprite sheet's property list as an edited asset may hold it, added to the frame cache over a
// picture of its own.
#include <vector>

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "fuzz_support.h"

namespace {

constexpr char kSheet[] = "fuzz/sheet.plist";
constexpr char kPicture[] = "fuzz/sheet.png";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    const std::vector<unsigned> pixels(256 * 256, 0xffffffffu);
    engine::TextureCache::shared().add(
        kPicture, engine::Texture::fromPixels(256, 256, pixels.data(), kPicture));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    cache.addSpriteFramesFromText(fuzz::text(data, size), kSheet, kPicture);
    cache.clear();
    return 0;
}
