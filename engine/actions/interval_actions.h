#pragma once

#include <functional>

#include "engine/actions/action.h"
#include "engine/math/geometry.h"

namespace engine {

// The leaf actions. Each create() hands back an auto-released action.

class MoveTo : public TimedAction {
public:
    static MoveTo* create(float duration, Point destination);
    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    MoveTo(float duration, Point destination) : TimedAction(duration), end_(destination) {}
    Point start_, end_;
};

class MoveBy : public TimedAction {
public:
    static MoveBy* create(float duration, Point offset);
    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    MoveBy(float duration, Point offset) : TimedAction(duration), offset_(offset) {}
    Point start_, offset_;
};

// Turns to an angle (clockwise degrees) the shorter way: the turn is the difference to the
// target wrapped into [-180, 180], and exactly +-180 keeps its sign, so -90 to 90 turns
// clockwise and -90 to -270 anticlockwise. The target itself is never reduced: the last step sets
// it exactly (a wrapped turn ends on the same heading, a multiple of 360 degrees from where the
// turn took the node), so callers may compare the final rotation with the value they asked for.
// A target that is not a number turns nothing (one warning).
class RotateTo : public TimedAction {
public:
    static RotateTo* create(float duration, float degrees);
    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    RotateTo(float duration, float degrees) : TimedAction(duration), goal_(degrees) {}
    float goal_;
    float start_ = 0, turn_ = 0, end_ = 0;
};

class RotateBy : public TimedAction {
public:
    static RotateBy* create(float duration, float degrees);
    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    RotateBy(float duration, float degrees) : TimedAction(duration), turn_(degrees) {}
    float start_ = 0, turn_;
};

class ScaleTo : public TimedAction {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    ScaleTo(float duration, float x, float y) : TimedAction(duration), endX_(x), endY_(y) {}
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Multiplies the scale the node had at its start.
class ScaleBy : public TimedAction {
public:
    static ScaleBy* create(float duration, float factor) {
        return create(duration, factor, factor);
    }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    ScaleBy(float duration, float x, float y) : TimedAction(duration), factorX_(x), factorY_(y) {}
    float startX_ = 1, startY_ = 1, factorX_, factorY_;
};

// Opacity from its value at the start to the given one; FadeIn goes to 255, FadeOut to 0.
class FadeTo : public TimedAction {
public:
    static FadeTo* create(float duration, unsigned char opacity);
    static FadeTo* fadeIn(float duration) { return create(duration, 255); }
    static FadeTo* fadeOut(float duration) { return create(duration, 0); }
    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    FadeTo(float duration, unsigned char opacity) : TimedAction(duration), end_(opacity) {}
    float start_ = 255;
    unsigned char end_;
};

class TintTo : public TimedAction {
public:
    static TintTo* create(float duration, Rgb colour);
    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    TintTo(float duration, Rgb colour) : TimedAction(duration), end_(colour) {}
    Rgb start_, end_;
};

// Adds the channel differences to the colour the node had at its start (clamped to 0..255).
class TintBy : public TimedAction {
public:
    static TintBy* create(float duration, int red, int green, int blue);
    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    TintBy(float duration, int r, int g, int b) : TimedAction(duration), delta_{r, g, b} {}
    Rgb start_;
    int delta_[3];
};

// Shows and hides the node `times` times over the duration (hidden in the first half of each
// period). When it ends, or is stopped, the node gets back the visibility it had at the start.
class Blink : public TimedAction {
public:
    static Blink* create(float duration, int times);
    void begin(Node* target) override;
    void advance(float elapsed) override;

protected:
    void onEnd() override;

private:
    Blink(float duration, int times) : TimedAction(duration), times_(times > 0 ? times : 1) {}
    int times_;
    bool originallyVisible_ = true;
};

class Delay : public TimedAction {
public:
    static Delay* create(float duration);
    void advance(float) override {}

private:
    explicit Delay(float duration) : TimedAction(duration) {}
};

// An instant action that calls a function once. The node running the action is held during the
// call; any other object the function uses must outlive the action.
class CallBack : public TimedAction {
public:
    static CallBack* create(std::function<void()> function);
    // The function gets the node running the action.
    static CallBack* createWithNode(std::function<void(Node*)> function);
    // The function gets the node and the data pointer given here.
    static CallBack* createWithData(std::function<void(Node*, void*)> function, void* data);
    // A member function of `object`, taking no arguments.
    template <class T>
    static CallBack* method(T* object, void (T::*function)()) {
        return create([object, function] { (object->*function)(); });
    }

    void begin(Node* target) override;
    void advance(float elapsed) override;

private:
    explicit CallBack(std::function<void(Node*)> function)
        : TimedAction(0), function_(std::move(function)) {}
    std::function<void(Node*)> function_;
    bool called_ = false;
};

}  // namespace engine
