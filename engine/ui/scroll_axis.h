#pragma once

namespace engine {

// The motion of a scroll view's content along one axis: dragging, the fling that follows,
// bouncing back inside the limits, and animated moves set from code. Pure arithmetic, stepped
// by its owner once a frame.
//
// The offset is the content's position relative to the view: 0 when the content's origin sits
// on the view's origin, negative when the content was moved back. Drags and flings keep it
// between `minOffset()` (view length - content length, or 0 for short content) and 0; an
// offset set from code is taken as it is.
class ScrollAxis {
public:
    // Longest animated move, so that code checking the end half a second later finds it done.
    static constexpr float kMaxAnimation = 0.5f;
    static constexpr float kDefaultAnimation = 0.3f;

    void setLimits(float viewLength, float contentLength);
    float minOffset() const { return minOffset_; }

    float offset() const { return offset_; }
    // Moves there at once. A drag or a fling in progress carries on from the new place (an
    // endless list wraps its content round under a moving finger or fling); an animation stops.
    void jumpTo(float offset);
    // Moves there smoothly over `duration` seconds (at most kMaxAnimation), ending exactly on
    // `target`.
    void animateTo(float target, float duration = kDefaultAnimation);

    void beginDrag();
    // The finger moved by `delta` along this axis.
    void dragBy(float delta);
    // The finger lifted: the content flings on with the finger's speed, then settles.
    void endDrag();
    bool dragging() const { return dragging_; }

    // Advances the fling, bounce or animation by `dt` seconds. True when the offset changed.
    bool step(float dt);
    // True while a step can still change something (dragging counts: it measures the speed).
    bool moving() const { return dragging_ || animating_ || flinging_; }
    // Ends any fling, bounce or animation where the content is now.
    void stop();

private:
    bool outside() const { return offset_ < minOffset_ || offset_ > 0.0f; }
    float nearestLimit() const { return offset_ < minOffset_ ? minOffset_ : 0.0f; }
    bool stepFling(float dt);
    bool stepAnimation(float dt);

    float minOffset_ = 0.0f;
    float offset_ = 0.0f;

    bool dragging_ = false;
    float dragSinceStep_ = 0.0f;  // finger travel since the last step, for the speed
    float velocity_ = 0.0f;       // points per second

    bool flinging_ = false;

    bool animating_ = false;
    float animationFrom_ = 0.0f;
    float animationTo_ = 0.0f;
    float animationLength_ = 0.0f;
    float animationElapsed_ = 0.0f;
};

}  // namespace engine
