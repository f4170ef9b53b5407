#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/ref_ptr.h"

namespace engine {

// Parts run one after another without a gap: the time left over when one part ends goes to the
// next in the same step, and instant parts run as soon as they are reached. Lasts the sum of its
// parts. Each part takes the node's values when it begins, not when the sequence began.
class Sequence : public TimedAction {
public:
    static Sequence* create(std::initializer_list<TimedAction*> parts);
    static Sequence* create(const std::vector<TimedAction*>& parts);
    void begin(Node* target) override;
    void advance(float elapsed) override;

protected:
    void onEnd() override;

private:
    Sequence(const std::vector<TimedAction*>& parts, float duration);
    std::vector<RefPtr<TimedAction>> parts_;
    std::vector<float> starts_;
    size_t current_ = 0;
    bool currentBegun_ = false;
};

// Parts run together; lasts as long as its longest part, the shorter ones finish early.
class Spawn : public TimedAction {
public:
    static Spawn* create(std::initializer_list<TimedAction*> parts);
    static Spawn* create(const std::vector<TimedAction*>& parts);
    void begin(Node* target) override;
    void advance(float elapsed) override;

protected:
    void onEnd() override;

private:
    Spawn(const std::vector<TimedAction*>& parts, float duration);
    std::vector<RefPtr<TimedAction>> parts_;
    std::vector<char> state_;  // 0 waiting, 1 running, 2 finished
};

// Runs an action `times` times in a row, carrying left-over time into the next pass.
class Repeat : public TimedAction {
public:
    static Repeat* create(TimedAction* action, int times);
    void begin(Node* target) override;
    void advance(float elapsed) override;

protected:
    void onEnd() override;

private:
    Repeat(TimedAction* action, int times);
    RefPtr<TimedAction> inner_;
    int times_;
    int done_ = 0;
    float passStart_ = 0;
    bool innerBegun_ = false;
};

// Runs an action again and again until stopped. When a pass ends inside a frame, the next pass
// gets the rest of that frame's time, so its leading instant actions run in the same frame and
// long loops do not drift. A pass of zero length runs once per frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(TimedAction* action);
    void prepare(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

protected:
    void onEnd() override;

private:
    explicit RepeatForever(TimedAction* action) : inner_(action) {}
    RefPtr<TimedAction> inner_;
    float innerElapsed_ = 0;
    bool begun_ = false;
};

}  // namespace engine
