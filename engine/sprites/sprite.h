#pragma once

#include <string>

#include "engine/actions/frame_animation.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

// A node that shows one picture: a frame of the frame cache, a whole image file, or nothing
// (an empty sprite, which can host frame animations). Its content size is the picture's
// original size; set to another size, the picture stays centred in it. The colour multiplies
// this sprite's picture only, and the opacity blends it; children keep their own.
//
// Missing pictures never make a factory fail: the sprite is empty and the name is logged once.
class Sprite : public Node, public FrameHost {
public:
    static Sprite* create();
    static Sprite* createWithFile(const std::string& path);
    static Sprite* createWithFrameName(const std::string& name);
    static Sprite* createWithFrame(SpriteFramePtr frame);

    // Re-initialise the picture (position, scale, colour and the rest stay). False when the
    // picture is missing; the sprite then shows nothing.
    bool initWithFile(const std::string& path);
    bool initWithFrameName(const std::string& name);
    bool initWithFrame(SpriteFramePtr frame);

    SpriteFramePtr displayedFrame() const override { return frame_; }
    // The content size becomes the frame's original size; null shows nothing again (and gives
    // back the size the sprite had while it showed nothing).
    void setDisplayedFrame(SpriteFramePtr frame) override;
    // From the frame cache; a missing name is logged once and changes nothing.
    bool setDisplayedFrameByName(const std::string& name);
    // The name of the frame shown ("" when empty).
    std::string displayedFrameName() const { return frame_ ? frame_->name : std::string(); }
    TexturePtr texture() const { return frame_ ? frame_->texture : nullptr; }

    void setContentSize(Size size) override;
    void draw(DrawContext& context, const AffineTransform& world) override;

protected:
    Sprite();
    template <class T, class... Args>
    friend T* createAutoReleased(Args&&... args);

private:
    SpriteFramePtr frame_;
    Size emptySize_;  // the content size while no picture is shown
};

// The frame of that name, or null with one log line per missing name (quiet probes use
// SpriteFrameCache::frameByName).
SpriteFramePtr frameOrLog(const std::string& name);

}  // namespace engine
