/*
 * Runs several timed actions as one: the manager steps only the composite, which drives its parts
 * through begin(), advance() and end(). A part's call may stop the whole composite, so isActive()
 * is checked after a part begins and after its last state is shown. Progress marks are set before
 * a part begins, which lets onEnd() find the parts still running and end them.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Lets the constructors use their parts without testing for null.
std::vector<TimedAction*> withoutNulls(const std::vector<TimedAction*>& parts) {
    std::vector<TimedAction*> kept;
    for (TimedAction* part : parts) {
        if (part) {
            kept.push_back(part);
        } else {
            ENGINE_LOGE("actions", "a null part was left out of a composite action");
        }
    }
    return kept;
}

}  // namespace

// ----- sequence -----

Sequence* Sequence::create(std::initializer_list<TimedAction*> parts) {
    return create(std::vector<TimedAction*>(parts));
}

Sequence* Sequence::create(const std::vector<TimedAction*>& parts) {
    std::vector<TimedAction*> kept = withoutNulls(parts);
    float total = 0;
    for (TimedAction* part : kept) {
        total += part->duration();
    }
    return autoReleased(new Sequence(kept, total));
}

Sequence::Sequence(const std::vector<TimedAction*>& parts, float duration) : TimedAction(duration) {
    // Each start is the sum of the durations before it: parts of 0.5, 0 and 1 second start at 0,
    // 0.5 and 0.5.
    float start = 0;
    for (TimedAction* part : parts) {
        parts_.emplace_back(part);
        starts_.push_back(start);
        start += part->duration();
    }
}

void Sequence::begin(Node* target) {
    TimedAction::begin(target);
    current_ = 0;
    currentBegun_ = false;
}

// One call may pass through several parts. With parts of 0.5, 0 and 1 second, an elapsed time of
// 0.75 finishes the first, runs the instant second one, and begins the third and shows it at 0.25.
void Sequence::advance(float elapsed) {
    const bool final = isFinalStep(elapsed);
    while (current_ < parts_.size()) {
        TimedAction* part = parts_[current_].get();
        if (!currentBegun_) {
            // Set before begin(), so onEnd() also ends this part when begin() stops the sequence.
            currentBegun_ = true;
            part->begin(target_);
            if (!isActive()) {
                return;
            }
        }
        float local = elapsed - starts_[current_];
        // In the final step each remaining part is taken to its end whatever its local time, so
        // rounding in the summed starts cannot leave the last one short.
        if (!final && local < part->duration()) {
            // Rounding may put elapsed slightly before this part's start although the previous
            // part counted as finished.
            part->advance(std::max(local, 0.0f));
            return;
        }
        part->advance(part->duration());
        if (!isActive()) {
            return;  // a call-back stopped the sequence (or removed its node)
        }
        part->end();
        currentBegun_ = false;
        ++current_;
    }
}

void Sequence::onEnd() {
    // After a full run current_ is past the last part, so there is nothing to end.
    if (currentBegun_ && current_ < parts_.size()) {
        currentBegun_ = false;
        parts_[current_]->end();
    }
}

// ----- spawn -----

Spawn* Spawn::create(std::initializer_list<TimedAction*> parts) {
    return create(std::vector<TimedAction*>(parts));
}

Spawn* Spawn::create(const std::vector<TimedAction*>& parts) {
    std::vector<TimedAction*> kept = withoutNulls(parts);
    // Stays 0 without parts, so an empty spawn is done after its first step.
    float longest = 0;
    for (TimedAction* part : kept) {
        longest = std::max(longest, part->duration());
    }
    return autoReleased(new Spawn(kept, longest));
}

Spawn::Spawn(const std::vector<TimedAction*>& parts, float duration) : TimedAction(duration) {
    for (TimedAction* part : parts) {
        parts_.emplace_back(part);
    }
    state_.assign(parts_.size(), 0);
}

void Spawn::begin(Node* target) {
    TimedAction::begin(target);
    std::fill(state_.begin(), state_.end(), 0);
}

// With parts of 0.25 and 1 second, an elapsed time of 0.5 ends the first on its own 0.25 and shows
// the second at 0.5.
void Spawn::advance(float elapsed) {
    const bool final = isFinalStep(elapsed);
    for (size_t i = 0; i < parts_.size(); ++i) {
        TimedAction* part = parts_[i].get();
        if (state_[i] == 2) {
            continue;
        }
        if (state_[i] == 0) {
            state_[i] = 1;
            part->begin(target_);
            if (!isActive()) {
                return;
            }
        }
        if (!final && elapsed < part->duration()) {
            part->advance(elapsed);
        } else {
            part->advance(part->duration());
            if (!isActive()) {
                return;
            }
            // Marked before end(), so if ending this part stops the spawn, onEnd() does not end it
            // a second time.
            state_[i] = 2;
            part->end();
        }
        if (!isActive()) {
            return;
        }
    }
}

void Spawn::onEnd() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        // Parts still waiting were not begun in this run, so they have nothing to restore.
        if (state_[i] == 1) {
            state_[i] = 2;
            parts_[i]->end();
        }
    }
}

// ----- repeat -----

Repeat* Repeat::create(TimedAction* action, int times) {
    // The constructor reads the action's duration at once, so null has to be refused here.
    if (!action) {
        ENGINE_LOGE("actions", "cannot repeat no action");
        return nullptr;
    }
    return autoReleased(new Repeat(action, times));
}

Repeat::Repeat(TimedAction* action, int times)
    : TimedAction(action->duration() * static_cast<float>(std::max(times, 0))),
      inner_(action),
      times_(std::max(times, 0)) {}

void Repeat::begin(Node* target) {
    TimedAction::begin(target);
    done_ = 0;
    passStart_ = 0;
    innerBegun_ = false;
}

// With an inner action of 0.5 seconds run 3 times, an elapsed time of 1.25 completes the passes
// starting at 0 and 0.5 and shows the third at 0.25. An inner action of zero length does all its
// passes in the first step.
void Repeat::advance(float elapsed) {
    const bool final = isFinalStep(elapsed);
    const float passLength = inner_->duration();
    while (done_ < times_) {
        if (!innerBegun_) {
            innerBegun_ = true;
            inner_->begin(target_);
            if (!isActive()) {
                return;
            }
        }
        float local = elapsed - passStart_;
        bool lastPass = done_ == times_ - 1;
        // passStart_ is built by adding and the total by multiplying, so they may differ by
        // rounding; the final step therefore completes the last pass regardless.
        if (local < passLength && !(final && lastPass)) {
            inner_->advance(std::max(local, 0.0f));
            return;
        }
        inner_->advance(passLength);
        if (!isActive()) {
            return;
        }
        inner_->end();
        innerBegun_ = false;
        ++done_;
        passStart_ += passLength;
    }
}

void Repeat::onEnd() {
    if (innerBegun_) {
        innerBegun_ = false;
        inner_->end();
    }
}

// ----- repeat forever -----

RepeatForever* RepeatForever::create(TimedAction* action) {
    if (!action) {
        ENGINE_LOGE("actions", "cannot repeat no action");
        return nullptr;
    }
    return autoReleased(new RepeatForever(action));
}

void RepeatForever::prepare(Node* target) {
    Action::prepare(target);
    begun_ = false;
    innerElapsed_ = 0;
}

void RepeatForever::step(float dt) {
    if (!begun_) {
        begun_ = true;
        begin(target_);
        inner_->begin(target_);
        innerElapsed_ = 0;
    } else {
        innerElapsed_ += dt;
    }
    const float passLength = inner_->duration();
    // With a pass of 0.5 seconds and innerElapsed_ at 0.625, the pass ends, a new one begins from
    // the node's current values, and it is shown at 0.125 in the same step.
    while (isActive()) {
        if (innerElapsed_ < passLength) {
            inner_->advance(innerElapsed_);
            return;
        }
        inner_->advance(passLength);
        if (!isActive()) {
            return;
        }
        inner_->end();
        innerElapsed_ = passLength > 0 ? innerElapsed_ - passLength : 0;
        inner_->begin(target_);
        if (passLength <= 0) {
            return;  // the next pass waits for the next frame
        }
    }
}

void RepeatForever::onEnd() {
    // Harmless between passes, as end() does nothing without an active run.
    inner_->end();
}

}  // namespace engine
