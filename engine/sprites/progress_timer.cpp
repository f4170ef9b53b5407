/*
 * Draws a percentage of another sprite's picture, either as a cropped rectangle or as a radial
 * fan. The sprite supplies the frame, tint and size, and is read again at each draw, so changes to
 * it show without a call to the timer. The progress geometry works in fractions of the picture,
 * which DrawContext then places in the content box.
 */
#include "engine/sprites/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/progress_geometry.h"
#include "engine/sprites/draw_context.h"

namespace engine {

ProgressTimer::ProgressTimer() {
    setAnchor(Point{0.5f, 0.5f});
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoReleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!Node::init()) {
        return false;
    }
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    followSprite();
}

void ProgressTimer::followSprite() {
    // With no sprite the last content size stays.
    if (sprite_) {
        setContentSize(sprite_->contentSize());
    }
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN has to be caught first, because std::clamp compares false against both limits and would
    // return it unchanged.
    percentage_ = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f);
    followSprite();
}

void ProgressTimer::draw(DrawContext& context, const AffineTransform& world) {
    followSprite();  // the sprite may have been given another picture
    if (!sprite_ || !sprite_->displayedFrame()) {
        return;
    }
    const SpriteFrame& frame = *sprite_->displayedFrame();
    Rgb tint = sprite_->colour();
    // The tint comes from the sprite alone, while both opacities count: 128 and 128 give 128 * 128
    // / 255 = 64.
    Rgba colour{tint.r, tint.g, tint.b,
                static_cast<unsigned char>(sprite_->opacity() * opacity() / 255)};
    if (type_ == Type::Bar) {
        UnitRect part = progressBarPart(percentage_, midpoint_.x, midpoint_.y, rate_.x, rate_.y);
        if (!part.empty()) {
            context.drawFramePart(frame, world, contentSize(), part.left, part.bottom, part.right,
                                  part.top, colour);
        }
        return;
    }
    // The full picture needs no fan and goes out as one plain quad. Below that, a fan of fewer
    // than three points draws nothing.
    if (percentage_ >= 100) {
        context.drawFrame(frame, world, contentSize(), colour);
        return;
    }
    std::vector<Point> fan = progressRadialFan(percentage_, midpoint_.x, midpoint_.y);
    context.drawFrameFan(frame, world, contentSize(), fan.data(), static_cast<int>(fan.size()),
                         colour);
}

}  // namespace engine
