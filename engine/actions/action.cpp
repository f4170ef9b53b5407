/*
 * Turns frame times into elapsed time for timed actions: the first step() begins the run at time
 * 0, and later ones add dt and pass the sum, capped at the duration, to advance().
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>

namespace engine {

TimedAction::TimedAction(float duration)
    : duration_(std::isfinite(duration) && duration > 0 ? duration : 0.0f) {}

float TimedAction::progressAt(float elapsed) const {
    // Keeps a zero duration out of the division below.
    if (duration_ <= 0) {
        return 1.0f;
    }
    return std::clamp(elapsed / duration_, 0.0f, 1.0f);
}

void TimedAction::prepare(Node* target) {
    Action::prepare(target);
    begun_ = false;
    elapsed_ = 0;
}

void TimedAction::step(float dt) {
    if (!begun_) {
        begun_ = true;
        elapsed_ = 0;
        begin(target_);
        if (isActive()) {
            advance(0);
        }
        return;
    }
    elapsed_ += dt;
    advance(std::min(elapsed_, duration_));
}

}  // namespace engine
