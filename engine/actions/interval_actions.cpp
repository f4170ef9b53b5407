/*
 * Moves, turns, scales, fades, tints and blinks a node over time, and makes timed pauses and
 * function calls. An action that changes a property reads the node's present value in begin(),
 * after the base class has begun, and keeps it as the start. Each advance() then works out the
 * value from that start and the elapsed time, not from the value of the step before, so steps of
 * uneven length add up no error. It also means that changes others make to the same property
 * during the run are overwritten.
 */
#include "engine/actions/interval_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/scene/keep_alive.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// At t = 1 float rounding can leave the result slightly off `to`, so MoveTo and ScaleTo set their
// goal directly on the final step.
float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

// Rounds to the nearest whole number and clamps before narrowing. A colour of 200 raised by 100
// would otherwise become 300 and wrap round to 44.
unsigned char mixChannel(float from, float to, float t) {
    return static_cast<unsigned char>(std::clamp(std::lround(mix(from, to, t)), 0L, 255L));
}

}  // namespace

// ----- move -----

MoveTo* MoveTo::create(float duration, Point destination) {
    return autoReleased(new MoveTo(duration, destination));
}

void MoveTo::begin(Node* target) {
    TimedAction::begin(target);
    // Read here and not in create(), because the node may move between the making of the action
    // and its start.
    start_ = target->position();
}

void MoveTo::advance(float elapsed) {
    if (isFinalStep(elapsed)) {
        target_->setPosition(end_);
        return;
    }
    float t = progressAt(elapsed);
    target_->setPosition(Point{mix(start_.x, end_.x, t), mix(start_.y, end_.y, t)});
}

MoveBy* MoveBy::create(float duration, Point offset) {
    return autoReleased(new MoveBy(duration, offset));
}

void MoveBy::begin(Node* target) {
    TimedAction::begin(target);
    start_ = target->position();
}

void MoveBy::advance(float elapsed) {
    // Adds a share of the offset to the stored start: from x = 100 with an offset of 40, progress
    // 0.25 gives 110.
    target_->setPosition(start_ + offset_ * progressAt(elapsed));
}

// ----- rotate -----

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoReleased(new RotateTo(duration, degrees));
}

void RotateTo::begin(Node* target) {
    TimedAction::begin(target);
    start_ = target->rotation();
    // Infinity is caught as well as NaN: fmod of an infinite difference is NaN, which would fail
    // both comparisons below and end up in the node's rotation. With a turn of 0 and the end equal
    // to the start, the rotation stays as it was.
    if (!std::isfinite(goal_) || !std::isfinite(start_)) {
        ENGINE_LOGW("actions", "rotate-to ignores a turn that is not a number");
        turn_ = 0;
        end_ = start_;
        return;
    }
    float difference = goal_ - start_;
    // fmod keeps the sign and leaves less than a full turn either way, so one correction by 360 is
    // enough. From 10 to 350 the difference 340 becomes -20: the node turns back to -10, and the
    // final step sets 350. From 0 to 720 the turn is 0, and only the final step changes the
    // number.
    turn_ = std::fmod(difference, 360.0f);
    if (turn_ > 180.0f) {
        turn_ -= 360.0f;
    } else if (turn_ < -180.0f) {
        turn_ += 360.0f;
    }
    end_ = goal_;
}

void RotateTo::advance(float elapsed) {
    target_->setRotation(isFinalStep(elapsed) ? end_ : start_ + turn_ * progressAt(elapsed));
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoReleased(new RotateBy(duration, degrees));
}

void RotateBy::begin(Node* target) {
    TimedAction::begin(target);
    start_ = target->rotation();
}

void RotateBy::advance(float elapsed) {
    // The turn is not shortened as in RotateTo: 720 degrees makes two full rounds.
    target_->setRotation(start_ + turn_ * progressAt(elapsed));
}

// ----- scale -----

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoReleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::begin(Node* target) {
    TimedAction::begin(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::advance(float elapsed) {
    if (isFinalStep(elapsed)) {
        target_->setScale(endX_, endY_);
        return;
    }
    float t = progressAt(elapsed);
    target_->setScale(mix(startX_, endX_, t), mix(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoReleased(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::begin(Node* target) {
    TimedAction::begin(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleBy::advance(float elapsed) {
    float t = progressAt(elapsed);
    // The goal is the start times the factor, and the way there is linear: scale 2 with factor 3
    // passes 4 at half time and ends at 6. A start of 0 stays 0.
    target_->setScale(mix(startX_, startX_ * factorX_, t), mix(startY_, startY_ * factorY_, t));
}

// ----- opacity and colour -----

FadeTo* FadeTo::create(float duration, unsigned char opacity) {
    return autoReleased(new FadeTo(duration, opacity));
}

void FadeTo::begin(Node* target) {
    TimedAction::begin(target);
    start_ = target->opacity();
}

void FadeTo::advance(float elapsed) {
    // Needs no separate final step, since rounding to whole numbers absorbs the float error.
    // Halfway from 255 to 0 is 127.5, which becomes 128.
    target_->setOpacity(mixChannel(start_, end_, progressAt(elapsed)));
}

TintTo* TintTo::create(float duration, Rgb colour) {
    return autoReleased(new TintTo(duration, colour));
}

void TintTo::begin(Node* target) {
    TimedAction::begin(target);
    start_ = target->colour();
}

void TintTo::advance(float elapsed) {
    float t = progressAt(elapsed);
    target_->setColour(Rgb{mixChannel(start_.r, end_.r, t), mixChannel(start_.g, end_.g, t),
                           mixChannel(start_.b, end_.b, t)});
}

TintBy* TintBy::create(float duration, int red, int green, int blue) {
    return autoReleased(new TintBy(duration, red, green, blue));
}

void TintBy::begin(Node* target) {
    TimedAction::begin(target);
    start_ = target->colour();
}

void TintBy::advance(float elapsed) {
    float t = progressAt(elapsed);
    // The goal itself may lie outside 0 to 255; only the mixed value is clamped. From 200 with a
    // difference of 100 the channel is full at progress 0.55 and stays there.
    target_->setColour(Rgb{mixChannel(start_.r, start_.r + delta_[0], t),
                           mixChannel(start_.g, start_.g + delta_[1], t),
                           mixChannel(start_.b, start_.b + delta_[2], t)});
}

// ----- blink, delay, call-back -----

Blink* Blink::create(float duration, int times) {
    return autoReleased(new Blink(duration, times));
}

void Blink::begin(Node* target) {
    TimedAction::begin(target);
    originallyVisible_ = target->isVisible();
}

void Blink::advance(float elapsed) {
    // Must come before the period arithmetic: at the full duration the remainder is about 0, which
    // would hide the node.
    if (isFinalStep(elapsed)) {
        target_->setVisible(originallyVisible_);
        return;
    }
    // The constructor keeps times_ at 1 or more, so this never divides by zero. With 3 seconds and
    // 3 times the period is 1 second: hidden up to 0.5, shown from 0.5 to 1. A node that was
    // hidden at the start is shown in those second halves too.
    float period = duration() / static_cast<float>(times_);
    target_->setVisible(std::fmod(elapsed, period) >= period * 0.5f);
}

void Blink::onEnd() {
    target_->setVisible(originallyVisible_);
}

Delay* Delay::create(float duration) {
    return autoReleased(new Delay(duration));
}

CallBack* CallBack::create(std::function<void()> function) {
    return autoReleased(new CallBack([function = std::move(function)](Node*) { function(); }));
}

CallBack* CallBack::createWithNode(std::function<void(Node*)> function) {
    return autoReleased(new CallBack(std::move(function)));
}

CallBack* CallBack::createWithData(std::function<void(Node*, void*)> function, void* data) {
    return autoReleased(
        new CallBack([function = std::move(function), data](Node* node) { function(node, data); }));
}

void CallBack::begin(Node* target) {
    TimedAction::begin(target);
    // Lets the same action call its function again when it is begun again.
    called_ = false;
}

void CallBack::advance(float) {
    if (!called_ && function_) {
        // Set before the call, so that a function which leads back into advance() is not called a
        // second time.
        called_ = true;
        KeepAlive hold(target_);
        function_(target_);
    }
}

}  // namespace engine
