#include "engine/ui/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Per-second decay of a fling's speed: a 2000 pt/s flick travels about 670 points.
constexpr float kFriction = 3.0f;
// Extra braking while the content is past a limit, and the pull back to it.
constexpr float kOutsideFriction = 20.0f;
constexpr float kSpring = 12.0f;
// Below these the motion has ended.
constexpr float kRestSpeed = 5.0f;
constexpr float kRestDistance = 0.5f;
// Weight of the newest frame in the finger's measured speed.
constexpr float kSpeedSmoothing = 0.6f;

}  // namespace

void ScrollAxis::setLimits(float viewLength, float contentLength) {
    minOffset_ = std::min(0.0f, viewLength - contentLength);
}

void ScrollAxis::jumpTo(float offset) {
    offset_ = offset;
    animating_ = false;
}

void ScrollAxis::animateTo(float target, float duration) {
    // The animation is the code's move: it takes over from the finger and from any fling.
    dragging_ = false;
    flinging_ = false;
    velocity_ = 0.0f;
    duration = std::min(duration, kMaxAnimation);
    if (!(duration > 0.0f)) {
        animating_ = false;
        offset_ = target;
        return;
    }
    animating_ = true;
    animationFrom_ = offset_;
    animationTo_ = target;
    animationLength_ = duration;
    animationElapsed_ = 0.0f;
}

void ScrollAxis::beginDrag() {
    stop();
    dragging_ = true;
    dragSinceStep_ = 0.0f;
    velocity_ = 0.0f;
}

void ScrollAxis::dragBy(float delta) {
    if (!dragging_) {
        return;
    }
    float next = offset_ + delta;
    if (next < minOffset_ || next > 0.0f) {
        // Past a limit the content follows the finger at half speed.
        float limit = next < minOffset_ ? minOffset_ : 0.0f;
        float start = (offset_ < minOffset_ || offset_ > 0.0f) ? offset_ : limit;
        next = start + (next - start) * 0.5f;
    }
    dragSinceStep_ += next - offset_;
    offset_ = next;
}

void ScrollAxis::endDrag() {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    flinging_ = true;
}

bool ScrollAxis::step(float dt) {
    if (!(dt > 0.0f)) {
        return false;
    }
    if (dragging_) {
        velocity_ = velocity_ * (1.0f - kSpeedSmoothing) + (dragSinceStep_ / dt) * kSpeedSmoothing;
        dragSinceStep_ = 0.0f;
        return false;
    }
    if (animating_) {
        return stepAnimation(dt);
    }
    if (flinging_) {
        return stepFling(dt);
    }
    return false;
}

bool ScrollAxis::stepAnimation(float dt) {
    animationElapsed_ += dt;
    float before = offset_;
    if (animationElapsed_ >= animationLength_) {
        offset_ = animationTo_;
        animating_ = false;
    } else {
        float t = animationElapsed_ / animationLength_;
        float eased = 1.0f - (1.0f - t) * (1.0f - t);
        offset_ = animationFrom_ + (animationTo_ - animationFrom_) * eased;
    }
    return offset_ != before;
}

bool ScrollAxis::stepFling(float dt) {
    float before = offset_;
    if (!outside()) {
        velocity_ *= std::exp(-kFriction * dt);
        offset_ += velocity_ * dt;
    } else {
        velocity_ *= std::exp(-kOutsideFriction * dt);
        float limit = nearestLimit();
        float next = offset_ + velocity_ * dt;
        offset_ = limit + (next - limit) * std::exp(-kSpring * dt);
    }
    if (outside()) {
        float limit = nearestLimit();
        if (std::fabs(offset_ - limit) < kRestDistance && std::fabs(velocity_) < kRestSpeed) {
            offset_ = limit;
            flinging_ = false;
            velocity_ = 0.0f;
        }
    } else if (std::fabs(velocity_) < kRestSpeed) {
        flinging_ = false;
        velocity_ = 0.0f;
    }
    return offset_ != before;
}

void ScrollAxis::stop() {
    flinging_ = false;
    animating_ = false;
    velocity_ = 0.0f;
}

}  // namespace engine
