#pragma once

#include <memory>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/ref_ptr.h"

namespace engine {

// A picture from the sprite-frame cache. The sprite module defines it; animations only hold
// and hand over these pointers.
struct SpriteFrame;
using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

// A node that shows one frame at a time (the sprite module's sprites). Null means no picture:
// an empty sprite shows nothing.
class FrameHost {
public:
    virtual SpriteFramePtr displayedFrame() const = 0;
    virtual void setDisplayedFrame(SpriteFramePtr frame) = 0;

protected:
    ~FrameHost() = default;
};

// A list of frames with a delay per frame. With `restoreOriginalFrame`, the node shows the frame
// it showed before the animation again at the end of every play (nothing, for an empty sprite).
class Animation : public Object {
public:
    static Animation* create(std::vector<SpriteFramePtr> frames, float delayPerFrame,
                             bool restoreOriginalFrame = false);

    const std::vector<SpriteFramePtr>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    bool restoresOriginalFrame() const { return restore_; }
    // frames x delay; 0 with no frames.
    float duration() const { return static_cast<float>(frames_.size()) * delay_; }

private:
    Animation(std::vector<SpriteFramePtr> frames, float delay, bool restore)
        : frames_(std::move(frames)), delay_(delay), restore_(restore) {}
    std::vector<SpriteFramePtr> frames_;
    float delay_;
    bool restore_;
};

// Plays an animation on a FrameHost node. The frame shown at elapsed time t is number
// floor(t / delay) (the last one from then on), so frames are skipped when the delay is shorter
// than a frame, and a play lasts frames x delay, not a number of frames. An animation without
// frames lasts 0 s and changes nothing. Stopped early, it restores like at its end.
class Animate : public TimedAction {
public:
    static Animate* create(Animation* animation);
    // The same frames in reverse order, same delay and restore flag.
    Animate* reversed() const;

    void begin(Node* target) override;
    void advance(float elapsed) override;

protected:
    void onEnd() override;

private:
    explicit Animate(Animation* animation);
    RefPtr<Animation> animation_;
    FrameHost* host_ = nullptr;
    SpriteFramePtr original_;
    long shown_ = -1;
};

// Shakes a node's drawing: every step moves its draw offset to a random point within `range`
// points on each axis, and the end puts it back to (0, 0). Only the drawing moves: position,
// bounding boxes and touches stay as they are. Overlapping shakes leave no lasting offset.
// Its randomness is the engine's own.
class Shake : public TimedAction {
public:
    static Shake* create(float duration, float range);
    void advance(float elapsed) override;

protected:
    void onEnd() override;

private:
    Shake(float duration, float range) : TimedAction(duration), range_(range) {}
    float range_;
};

}  // namespace engine
