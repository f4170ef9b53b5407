#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// A picture inside a texture: the rectangle it occupies in the texture (pixels, from the top
// left, in the picture's own orientation), whether it is stored turned a quarter clockwise,
// and where the (possibly trimmed) picture sits in its original, untrimmed box. A frame with no
// texture is synthetic: it has a size but draws nothing (headless layout and tests).
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    float x = 0, y = 0, width = 0, height = 0;  // rectangle in the texture
    bool rotated = false;
    float offsetX = 0, offsetY = 0;  // centre of the picture from the box's centre, y up
    float originalWidth = 0, originalHeight = 0;

    // A frame covering a whole texture.
    static std::shared_ptr<const SpriteFrame> wholeTexture(TexturePtr texture,
                                                           const std::string& name);
    // A frame of the given size without a picture.
    static std::shared_ptr<const SpriteFrame> synthetic(const std::string& name, float width,
                                                        float height);
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

}  // namespace engine
