#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// The call-backs of nodes, run once per frame by the director (after the actions).
//
// Timing, fixed so that headless runs repeat exactly:
// - Call-backs run in the order they were registered.
// - A call-back registered during frame N (in a touch handler, another call-back, or an init
//   between frames) first runs in frame N + 1.
// - A per-frame call-back receives that frame's dt. An interval call-back accumulates the dts
//   of the frames in which it could run; it runs in the first frame where the sum reaches the
//   interval (>=), receives the sum, and starts again from 0 (the remainder is dropped). A
//   once call-back works the same way and is then gone.
// - Only nodes that are running (and not covered by a pushed scene) count time and run; the
//   director runs no call-back while it is paused.
// - The node is held while its call-back runs. A call-back removed during the pass (by its own
//   node's clean-up, say) does not run after its removal.
class Scheduler {
public:
    static Scheduler& shared();

    // Registering a key the target already has replaces that call-back; the new one goes last
    // and first runs in the next frame.
    void schedule(Node* target, const std::string& key, UpdateFunction function, float interval,
                  bool once);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;

    // The director starts each frame with beginFrame() and runs update() when not paused.
    void beginFrame() { ++frame_; }
    void update(float dt);

    // Drops every call-back (tests and director reset).
    void clear();

private:
    struct Timer {
        Node* target;
        std::string key;
        UpdateFunction function;
        float interval;
        float elapsed;
        bool once;
        bool dead;
        std::uint64_t frameAdded;
    };

    Timer* find(const Node* target, const std::string& key) const;
    void kill(Timer* timer);
    void compact();

    std::vector<Timer*> order_;
    std::unordered_map<const Node*, std::vector<Timer*>> byTarget_;
    std::uint64_t frame_ = 0;
    int passDepth_ = 0;
    bool hasDead_ = false;
};

}  // namespace engine
