/*
 * Pins down the exact frame in which scheduled call-backs run and the time they are handed. The
 * fixture numbers the frames as it steps them and records each call with its frame number and dt,
 * so the tests can compare both. The other tests change the schedule while a frame is being
 * processed, from a call-back or a touch, and check who still gets a turn. Frames are stepped by
 * hand with a fixed dt, so the float sums come out the same in every run.
 */
#include "engine/scheduler/scheduler.h"

#include <gtest/gtest.h>

#include "engine/base/ref_ptr.h"
#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::kFrame;

class SchedulerTest : public EngineTest {
protected:
    // Call-backs count time just while their node runs, so the node goes straight into the scene.
    Node* runningNode() {
        Node* node = Node::create();
        scene()->addChild(node);
        return node;
    }
    // Frame numbers (counted from 1 after the set-up) in which `key` ran, with what it got.
    std::vector<std::pair<int, float>> calls_;
    int frame_ = 0;
    void stepCounting(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted up before the step, so that a call-back in the first step records frame 1.
            ++frame_;
            step();
        }
    }
    UpdateFunction recorder() {
        return [this](float dt) { calls_.push_back({frame_, dt}); };
    }
};

// The sum is made in float, so rounding can cost a frame: 1 s takes 61 frames because the sum
// after 60 is still just short of it, while 5 s is reached in exactly 300.
TEST_F(SchedulerTest, IntervalsRunInTheFirstFrameTheSumOfDtsReachesThem) {
    // With dt = 1/60 s as a float; the sum after 6 frames is exactly 0.1f.
    const std::pair<float, int> cases[] = {{0.1f, 6},   {0.5f, 30},  {1.0f, 61}, {2.0f, 121},
                                           {3.0f, 181}, {5.0f, 300}, {6.5f, 390}};
    for (const auto& [interval, frame] : cases) {
        SCOPED_TRACE(interval);
        // Each case starts from a fresh engine and zeroed counters, or the previous case's calls
        // and frames would be counted too.
        restartEngine();
        calls_.clear();
        frame_ = 0;
        runningNode()->scheduleOnce("once", recorder(), interval);
        // Five frames more than needed, so that a second call would be caught.
        stepCounting(frame + 5);
        ASSERT_EQ(calls_.size(), 1u) << "a once call-back runs one time";
        EXPECT_EQ(calls_[0].first, frame);
        EXPECT_GE(calls_[0].second, interval) << "it gets the time that passed";
    }
}

TEST_F(SchedulerTest, RepeatingIntervalsGetTheAccumulatedTimeAndDropTheRemainder) {
    Node* node = runningNode();
    node->schedule("every", recorder(), 0.05f);
    stepCounting(12);
    // 0.05 needs 3 frames (3/60 = 0.05 exactly in float), then it starts again from 0.
    ASSERT_EQ(calls_.size(), 4u);
    EXPECT_EQ(calls_[0].first, 3);
    EXPECT_EQ(calls_[1].first, 6);
    EXPECT_EQ(calls_[3].first, 12);
    EXPECT_NEAR(calls_[0].second, 3 * kFrame, 1e-6);
}

TEST_F(SchedulerTest, ACallBackRegisteredDuringAFrameFirstRunsInTheNextWithAFullDt) {
    Node* first = runningNode();
    Node* second = runningNode();
    std::vector<std::string> order;
    first->schedule("a", [&](float) {
        order.push_back("a");
        // Runs again in the second frame, where registering once more would replace the call-back
        // under test.
        if (!second->isScheduled("late")) {
            second->schedule("late", [&](float dt) {
                order.push_back("late");
                EXPECT_EQ(dt, kFrame);
            });
        }
    });
    second->schedule("b", [&](float) { order.push_back("b"); });
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    order.clear();
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "late"})) << "registration order";

    // Registered from a touch handler, in the input part of a frame: not in that frame.
    struct Toucher : Layer {
        std::function<void()> onDown;
        // The comma runs the hook first and then returns true.
        bool onTouchBegan(const Touch&) override { return onDown(), true; }
    };
    auto* layer = new Toucher();
    layer->init();
    layer->autoRelease();
    scene()->addChild(layer);
    layer->registerForTouches(0, true);
    int touchCalls = 0;
    layer->onDown = [&] { layer->schedule("touch", [&](float) { ++touchCalls; }); };
    director().injectTouchDown({1, 1});
    step();
    EXPECT_EQ(touchCalls, 0);
    // The first step delivered the touch and registered the call-back; this one runs it.
    step();
    EXPECT_EQ(touchCalls, 1);
}

TEST_F(SchedulerTest, CallBacksWaitForTheirNodeToRunAndFreezeWhilePaused) {
    // Held here because the node has no parent for the first ten frames and would otherwise be
    // freed with the frame's pool.
    RefPtr<Node> node(Node::create());
    node->schedule("wait", recorder(), 0.1f);
    stepCounting(10);
    EXPECT_TRUE(calls_.empty()) << "no time counts before the node runs";
    scene()->addChild(node.get());
    stepCounting(3);
    director().pause();
    stepCounting(20);
    director().resume();
    stepCounting(3);
    ASSERT_EQ(calls_.size(), 1u);
    // 10 frames outside the scene, 3 running, 20 paused and 3 running make 36; the 6 running ones
    // add up to 0.1 s.
    EXPECT_EQ(calls_[0].first, 36);
    EXPECT_NEAR(calls_[0].second, 0.1f, 1e-6) << "paused frames added nothing";
}

TEST_F(SchedulerTest, RemovalsAndReRegistrationDuringThePassAreSafe) {
    Node* a = runningNode();
    Node* b = runningNode();
    int bCalls = 0;
    int aCalls = 0;
    a->schedule("a", [&](float) {
        ++aCalls;
        b->unschedule("b");
        // Registering the running call-back's key again replaces it safely.
        a->schedule("a", [&](float) { ++aCalls; });
    });
    b->schedule("b", [&](float) { ++bCalls; });
    step(3);
    EXPECT_EQ(bCalls, 0) << "unscheduled before its turn in the same frame";
    // One call from the first version and one from its replacement in each of the next two frames.
    // A replacement that ran in the frame of its registration would make it 4.
    EXPECT_EQ(aCalls, 3);
    EXPECT_TRUE(a->isScheduled("a"));

    // Member functions are keyed by the method.
    struct Ticker : Node {
        int ticks = 0;
        void tick(float) {
            // Unschedules itself from inside its second tick, so five frames still give 2.
            if (++ticks == 2)
                unschedule(&Ticker::tick);
        }
    };
    auto* ticker = new Ticker();
    ticker->autoRelease();
    scene()->addChild(ticker);
    ticker->schedule(&Ticker::tick);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    step(5);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tick));
}

}  // namespace
}  // namespace engine
