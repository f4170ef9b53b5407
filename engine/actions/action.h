#pragma once

#include "engine/base/object.h"

namespace engine {

class Node;

// Something a node does over time, run by the action manager (node->runAction(action)).
//
// Timing. An action's first step comes in the first action pass after it was started (an
// action started during the action pass, by another action's call-back say, steps in that same
// pass). The first step counts as time 0: instant actions at its start run then, and interval
// actions show their start values. Each later step adds that frame's dt. An interval action's
// progress is min(1, elapsed / duration), linear from the values the node had at its first step,
// and it ends exactly on its target values. Time does not pass while the director is paused or
// the node is not running.
//
// An action object holds the state of one run: it runs on one node at a time, and a part of a
// composite action belongs to that action alone (build new actions for each node). The manager
// holds an action while it runs.
class Action : public Object {
public:
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // ----- used by the action manager and by composite actions -----
    // Binds to a node before the first step of a run started by the manager.
    virtual void prepare(Node* target) { target_ = target; }
    // One frame of a run started by the manager.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Starts a run: takes the node's current values.
    virtual void begin(Node* target) {
        target_ = target;
        active_ = true;
    }
    // Ends the current run, finished or stopped; restores what the action promises to restore.
    // Does nothing when no run is active.
    void end() {
        if (active_) {
            active_ = false;
            onEnd();
        }
    }
    bool isActive() const { return active_; }

protected:
    Action() = default;
    virtual void onEnd() {}

    Node* target_ = nullptr;

private:
    friend class ActionManager;
    int tag_ = -1;
    bool active_ = false;
    bool managed_ = false;
};

// An action with a fixed duration in seconds (0 for instant actions).
class TimedAction : public Action {
public:
    float duration() const { return duration_; }

    // Shows the state `elapsed` seconds after begin(), 0 <= elapsed <= duration. Composite
    // actions drive their parts through begin(), advance() and end().
    virtual void advance(float elapsed) = 0;

    void prepare(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return begun_ && elapsed_ >= duration_; }

protected:
    explicit TimedAction(float duration);
    // Linear progress in [0, 1] at `elapsed` seconds.
    float progressAt(float elapsed) const;
    bool isFinalStep(float elapsed) const { return elapsed >= duration_; }

private:
    float duration_;
    float elapsed_ = 0;
    bool begun_ = false;
};

}  // namespace engine
