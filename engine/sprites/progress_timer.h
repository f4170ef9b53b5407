#pragma once

#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"
#include "engine/sprites/sprite.h"

namespace engine {

// Shows part of a sprite's picture by a percentage (0 to 100). Bar: along each axis the shown
// fraction is (1 - rate) + percentage/100 x rate, placed around the midpoint (midpoint (0, 0)
// and rate (0, 1) fill from the bottom up, always full width). Radial: a sweep clockwise from
// twelve o'clock around the midpoint. The timer holds its sprite (not as a child) and draws
// whatever the sprite shows at the time, so re-initialising the sprite from another image
// changes the timer's picture; the timer's content size is the sprite's.
class ProgressTimer : public Node {
public:
    enum class Type { Bar, Radial };

    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    void setType(Type type) { type_ = type; }
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    void setBarChangeRate(Point rate) { rate_ = rate; }
    float percentage() const { return percentage_; }
    // Clamped to 0 to 100 (NaN reads as 0).
    void setPercentage(float percentage);

    void draw(DrawContext& context, const AffineTransform& world) override;

protected:
    ProgressTimer();
    template <class T, class... Args>
    friend T* createAutoReleased(Args&&... args);

private:
    void followSprite();

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    Point midpoint_{0.5f, 0.5f};
    Point rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace engine
