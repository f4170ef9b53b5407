/*
 * Shows sprite frames over time and shakes the place where a node is drawn. Animate takes the
 * frame list and delay from an Animation, picks a frame from the elapsed time and sets it through
 * the target's FrameHost side. Both actions clean up in onEnd(): Animate puts the earlier frame
 * back if the animation asks for it, and Shake sets the draw offset to zero.
 */
#include "engine/actions/frame_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/util/random.h"

namespace engine {

Animation* Animation::create(std::vector<SpriteFramePtr> frames, float delayPerFrame,
                             bool restoreOriginalFrame) {
    if (!std::isfinite(delayPerFrame) || delayPerFrame < 0) {
        ENGINE_LOGW("actions", "an animation's delay per frame must be positive; using 0");
        delayPerFrame = 0;
    }
    return autoReleased(new Animation(std::move(frames), delayPerFrame, restoreOriginalFrame));
}

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        ENGINE_LOGE("actions", "cannot animate without an animation");
        return nullptr;
    }
    return autoReleased(new Animate(animation));
}

Animate::Animate(Animation* animation)
    : TimedAction(animation->duration()), animation_(animation) {}

Animate* Animate::reversed() const {
    std::vector<SpriteFramePtr> frames(animation_->frames().rbegin(), animation_->frames().rend());
    return create(Animation::create(std::move(frames), animation_->delayPerFrame(),
                                    animation_->restoresOriginalFrame()));
}

void Animate::begin(Node* target) {
    TimedAction::begin(target);
    // Null for a node that shows no frames; the action then lasts its full time without effect.
    host_ = dynamic_cast<FrameHost*>(target);
    if (!host_ && !animation_->frames().empty()) {
        ENGINE_LOGW("actions", "a frame animation runs on a node that shows no frames");
    }
    original_ = host_ ? host_->displayedFrame() : nullptr;
    // No frame shown yet: the first advance() picks one, and a run stopped before that restores
    // nothing.
    shown_ = -1;
}

void Animate::advance(float elapsed) {
    const auto& frames = animation_->frames();
    if (!host_ || frames.empty()) {
        return;
    }
    long last = static_cast<long>(frames.size()) - 1;
    long index = last;
    if (!isFinalStep(elapsed) && animation_->delayPerFrame() > 0) {
        // At 0.25 seconds per frame, 0.6 gives index 2; the cap keeps rounding from passing the
        // last frame.
        index = std::min(last, static_cast<long>(elapsed / animation_->delayPerFrame()));
    }
    if (index != shown_) {
        shown_ = index;
        const SpriteFramePtr& frame = frames[static_cast<size_t>(index)];
        if (host_->displayedFrame() != frame) {
            host_->setDisplayedFrame(frame);
        }
    }
}

void Animate::onEnd() {
    if (host_ && animation_->restoresOriginalFrame() && shown_ >= 0) {
        host_->setDisplayedFrame(original_);
    }
    original_.reset();
}

Shake* Shake::create(float duration, float range) {
    // A negative range would turn round the bounds given to random.range().
    return autoReleased(new Shake(duration, std::fabs(range)));
}

void Shake::advance(float) {
    Random& random = Random::engineShared();
    target_->setDrawOffset(Point{random.range(-range_, range_), random.range(-range_, range_)});
}

void Shake::onEnd() {
    target_->setDrawOffset(Point{});
}

}  // namespace engine
