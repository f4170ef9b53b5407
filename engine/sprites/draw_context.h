#pragma once

#include "engine/math/geometry.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite_frame.h"

namespace engine {

// What nodes draw into during one frame: the render device, with helpers that place frames and
// fills of a node's own space through its world transform.
class DrawContext {
public:
    explicit DrawContext(RenderDevice& device) : device_(device) {}

    RenderDevice& device() { return device_; }

    // The part (fractions of the picture, y up) of a frame's picture, placed centred in a box of
    // `box` size in node space. Fractions are of the untrimmed picture: a trimmed frame lands
    // where it was cut from, and only what lies on its stored part is drawn. A frame without a
    // texture draws nothing.
    void drawFramePart(const SpriteFrame& frame, const AffineTransform& world, Size box, float left,
                       float bottom, float right, float top, Rgba colour);
    void drawFrame(const SpriteFrame& frame, const AffineTransform& world, Size box, Rgba colour) {
        drawFramePart(frame, world, box, 0, 0, 1, 1, colour);
    }
    // A fan (first point the centre) over the frame's picture, in fractions of the untrimmed
    // picture as above.
    void drawFrameFan(const SpriteFrame& frame, const AffineTransform& world, Size box,
                      const Point* fractions, int count, Rgba colour);
    // A rectangle of node space filled with a colour.
    void fillRect(const AffineTransform& world, const Rect& rect, Rgba colour);
    // A rectangle of a texture (pixels from the top left) on a rectangle of node space.
    void drawTextureRect(const Texture& texture, const AffineTransform& world, const Rect& where,
                         float textureX, float textureY, float textureWidth, float textureHeight,
                         Rgba colour);

    // Where a fraction of a frame's picture (from its lower left, y up) lies in its texture.
    static Point texturePoint(const SpriteFrame& frame, float s, float t);

private:
    RenderDevice& device_;
};

}  // namespace engine
