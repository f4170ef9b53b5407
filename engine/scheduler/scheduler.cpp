/*
 * Runs timed call-backs in registration order from one list, order_, while byTarget_ indexes the
 * live ones by node for lookup and removal. During a pass, removal only marks a timer dead;
 * compact() frees it once the outermost update() ends, so the loop's pointers stay valid.
 * beginFrame() must come before update() in each frame, since a timer waits until the frame number
 * passes the one it was registered in.
 */
#include "engine/scheduler/scheduler.h"

#include <algorithm>

#include "engine/base/ref_ptr.h"

namespace engine {

Scheduler& Scheduler::shared() {
    static Scheduler* scheduler = new Scheduler();  // outlives every node
    return *scheduler;
}

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) {
        return nullptr;
    }
    for (Timer* timer : found->second) {
        if (timer->key == key) {
            return timer;
        }
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, UpdateFunction function,
                         float interval, bool once) {
    if (!target || !function) {
        return;
    }
    if (Timer* old = find(target, key)) {
        kill(old);  // not changed in place: it may be the call-back running now
    }
    Timer* timer = new Timer{target, key,   std::move(function), std::max(interval, 0.0f), 0, once,
                             false,  frame_};
    order_.push_back(timer);
    byTarget_[target].push_back(timer);
}

// The timer leaves the index at once, so find() no longer sees it and its key is free again.
// Outside a pass it is deleted before this returns, so callers must not use the pointer
// afterwards.
void Scheduler::kill(Timer* timer) {
    timer->dead = true;
    hasDead_ = true;
    auto found = byTarget_.find(timer->target);
    if (found != byTarget_.end()) {
        std::vector<Timer*>& timers = found->second;
        auto place = std::find(timers.begin(), timers.end(), timer);
        if (place != timers.end()) {
            timers.erase(place);
        }
        if (timers.empty()) {
            byTarget_.erase(found);
        }
    }
    if (passDepth_ == 0) {
        compact();
    }
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* timer = find(target, key)) {
        kill(timer);
    }
}

void Scheduler::unscheduleAll(Node* target) {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) {
        return;
    }
    // Copied because kill() erases from this vector and drops the map entry with the last timer.
    std::vector<Timer*> timers = found->second;
    for (Timer* timer : timers) {
        kill(timer);
    }
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::compact() {
    if (!hasDead_) {
        return;
    }
    auto kept = std::remove_if(order_.begin(), order_.end(), [](Timer* timer) {
        if (timer->dead) {
            delete timer;
            return true;
        }
        return false;
    });
    order_.erase(kept, order_.end());
    hasDead_ = false;
}

void Scheduler::update(float dt) {
    ++passDepth_;
    const size_t count = order_.size();  // call-backs added during the pass wait a frame
    for (size_t i = 0; i < count; ++i) {
        Timer* timer = order_[i];
        // The dead flag is tested first: a node's destructor marks its timers dead, so the target
        // pointer of a destroyed node is not followed.
        if (timer->dead || timer->frameAdded >= frame_ || !timer->target->isActive()) {
            continue;
        }
        float passed = dt;
        // With an interval of 0.5 and frames of 0.2, elapsed goes 0.2, 0.4, 0.6; the third frame
        // runs the call-back with 0.6.
        if (timer->interval > 0 || timer->once) {
            timer->elapsed += dt;
            if (timer->elapsed < timer->interval) {
                continue;
            }
            passed = timer->elapsed;
            timer->elapsed = 0;
        }
        RefPtr<Node> keep(timer->target);
        if (timer->once) {
            // Moved out and removed before the call, so the call-back finds its key unscheduled
            // and may register it again.
            UpdateFunction function = std::move(timer->function);
            kill(timer);
            function(passed);
        } else {
            // The timer stays in order_ (only marked dead) until the pass ends, so its function
            // outlives the call even when the call unschedules it.
            timer->function(passed);
        }
    }
    if (--passDepth_ == 0) {
        compact();
    }
}

void Scheduler::clear() {
    for (Timer* timer : order_) {
        timer->dead = true;
    }
    byTarget_.clear();
    hasDead_ = true;
    if (passDepth_ == 0) {
        compact();
    }
}

}  // namespace engine
