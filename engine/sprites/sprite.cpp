/*
 * Keeps one picture frame in a node and sizes the node to it. The factories and init methods,
 * whatever their source, end in setDisplayedFrame, which swaps the frame and the content size
 * together; draw then places the frame in that size. A missing picture leaves an empty sprite
 * instead of a null one, and the size used while empty is remembered separately.
 */
#include "engine/sprites/sprite.h"

#include <unordered_set>

#include "engine/platform/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/draw_context.h"

namespace engine {

SpriteFramePtr frameOrLog(const std::string& name) {
    SpriteFramePtr frame = SpriteFrameCache::shared().frameByName(name);
    if (!frame) {
        static std::unordered_set<std::string> reported;
        // insert() reports true only the first time a name goes in, so a name asked for every
        // frame is logged once.
        if (reported.insert(name).second) {
            ENGINE_LOGW("sprite", "no frame named %s; the sprite shows nothing", name.c_str());
        }
    }
    return frame;
}

Sprite::Sprite() {
    setAnchor(Point{0.5f, 0.5f});
}

Sprite* Sprite::create() {
    return createAutoReleased<Sprite>();
}

Sprite* Sprite::createWithFile(const std::string& path) {
    Sprite* sprite = create();
    if (sprite) {
        // The result is ignored on purpose of the contract: callers get a sprite even when the
        // picture is missing.
        sprite->initWithFile(path);
    }
    return sprite;
}

Sprite* Sprite::createWithFrameName(const std::string& name) {
    Sprite* sprite = create();
    if (sprite) {
        sprite->initWithFrameName(name);
    }
    return sprite;
}

Sprite* Sprite::createWithFrame(SpriteFramePtr frame) {
    Sprite* sprite = create();
    if (sprite) {
        sprite->initWithFrame(std::move(frame));
    }
    return sprite;
}

bool Sprite::initWithFile(const std::string& path) {
    TexturePtr texture = TextureCache::shared().load(path);  // logs a missing file once
    setDisplayedFrame(texture ? SpriteFrame::wholeTexture(texture, path) : nullptr);
    return texture != nullptr;
}

bool Sprite::initWithFrameName(const std::string& name) {
    SpriteFramePtr frame = frameOrLog(name);
    setDisplayedFrame(frame);
    return frame != nullptr;
}

bool Sprite::initWithFrame(SpriteFramePtr frame) {
    bool shown = frame != nullptr;
    setDisplayedFrame(std::move(frame));
    return shown;
}

void Sprite::setDisplayedFrame(SpriteFramePtr frame) {
    if (frame) {
        // Calls the Node version because frame_ still holds the old frame here: on an empty sprite
        // the override would store the picture's size in emptySize_. An empty sprite of 50 x 50
        // that shows a 20 x 30 frame thus returns to 50 x 50 on null.
        Node::setContentSize(Size{frame->originalWidth, frame->originalHeight});
    } else {
        Node::setContentSize(emptySize_);
    }
    frame_ = std::move(frame);
}

bool Sprite::setDisplayedFrameByName(const std::string& name) {
    SpriteFramePtr frame = frameOrLog(name);
    if (frame) {
        setDisplayedFrame(std::move(frame));
    }
    // Answers whether the wanted frame is shown now, so a missing name still gives true if the
    // current frame already bears it.
    return frame_ && frame_->name == name;
}

void Sprite::setContentSize(Size size) {
    if (!frame_) {
        emptySize_ = size;
    }
    Node::setContentSize(size);
}

void Sprite::draw(DrawContext& context, const AffineTransform& world) {
    if (!frame_) {
        return;
    }
    context.drawFrame(*frame_, world, contentSize(), drawColour());
}

}  // namespace engine
