/*
 * Builds unrotated frames, over a whole texture or with no texture at all, whose original size
 * equals their own size, so neither counts as trimmed.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/texture.h"

namespace engine {

SpriteFramePtr SpriteFrame::wholeTexture(TexturePtr texture, const std::string& name) {
    // A null texture gives a null frame, not a synthetic one, so callers must check.
    if (!texture) {
        return nullptr;
    }
    auto frame = std::make_shared<SpriteFrame>();
    frame->name = name;
    frame->texture = texture;
    frame->width = frame->originalWidth = static_cast<float>(texture->width());
    frame->height = frame->originalHeight = static_cast<float>(texture->height());
    return frame;
}

SpriteFramePtr SpriteFrame::synthetic(const std::string& name, float width, float height) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->name = name;
    frame->width = frame->originalWidth = width;
    frame->height = frame->originalHeight = height;
    return frame;
}

}  // namespace engine
