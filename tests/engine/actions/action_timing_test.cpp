#include <gtest/gtest.h>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;

class ActionTimingTest : public EngineTest {
protected:
    Node* runningNode() {
        Node* node = Node::create();
        scene()->addChild(node);
        return node;
    }
    // A call-back that notes the frame (counted from 1 after the action started) it ran in.
    CallBack* mark(const std::string& name) {
        return CallBack::create([this, name] { marks_.push_back({name, frame_}); });
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            step();
        }
    }
    std::vector<int> framesOf(const std::string& name) const {
        std::vector<int> frames;
        for (const auto& [mark, frame] : marks_) {
            if (mark == name)
                frames.push_back(frame);
        }
        return frames;
    }
    std::vector<std::pair<std::string, int>> marks_;
    int frame_ = 0;
};

TEST_F(ActionTimingTest, TheFirstStepIsTimeZeroAndAMoveEndsExactlyOnItsTarget) {
    Node* node = runningNode();
    node->runAction(MoveTo::create(1.0f, {300.3f, 123.7f}));
    node->setPosition(100, 100);  // the move starts from where the node is at its first step
    run(1);
    EXPECT_EQ(node->position(), Point(100, 100));
    run(30);
    EXPECT_NEAR(node->position().x, 200.15f, 0.01f) << "linear";
    run(30);
    EXPECT_EQ(node->runningActionCount(), 1u) << "60 dts of 1/60 s sum to just under 1 s";
    run(1);
    EXPECT_EQ(node->position(), Point(300.3f, 123.7f));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTimingTest, SequencesRunInstantPartsAtOnceAndPartsBackToBack) {
    // Ten call-backs with nine 0.1 s delays: the first on the first step, the rest 0.1 s apart.
    std::vector<TimedAction*> parts;
    for (int i = 0; i < 10; ++i) {
        if (i > 0)
            parts.push_back(Delay::create(0.1f));
        parts.push_back(mark("bomb"));
    }
    runningNode()->runAction(Sequence::create(parts));
    run(70);
    std::vector<int> frames = framesOf("bomb");
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(frames.front(), 1);
    for (size_t i = 1; i < frames.size(); ++i) {
        int gap = frames[i] - frames[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap << " after call " << i;
    }
    EXPECT_NEAR(frames.back() - 1, 54, 1) << "nine delays of 0.1 s";
}

TEST_F(ActionTimingTest, ALastCallBackRunsThoughTheFloatDurationsRoundBelowTheirSum) {
    // 0.3f + 0.2f is not 0.5 exactly: the outer sequence splits its time at a ratio that may
    // leave the nested one just short of its end, whatever the frame length.
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 0.5f, 1.0f}) {
        SCOPED_TRACE(dt);
        marks_.clear();
        Node* node = runningNode();
        node->runAction(Sequence::create(
            {Delay::create(0.3f), Sequence::create({Delay::create(0.2f), mark("fired")})}));
        for (int i = 0; i < 40; ++i) {
            step(1, dt);
        }
        EXPECT_EQ(framesOf("fired").size(), 1u);
        EXPECT_EQ(node->runningActionCount(), 0u);
    }
}

TEST_F(ActionTimingTest, ASpawnLastsAsLongAsItsLongestPart) {
    // A boss entry: 3 s + 3 s + both at once (1 s and 2 s) + 0.5 s = 8.5 s.
    Node* boss = runningNode();
    boss->runAction(
        Sequence::create({Delay::create(3), Delay::create(3),
                          Spawn::create({ScaleTo::create(1, 2.0f), MoveTo::create(2, {240, 570}),
                                         mark("spawn part")}),
                          Delay::create(0.5f), mark("entry done")}));
    run(600);
    ASSERT_EQ(framesOf("entry done").size(), 1u);
    EXPECT_NEAR(framesOf("entry done")[0] - 1, 8.5f * 60, 1);
    EXPECT_NEAR(framesOf("spawn part")[0] - 1, 6.0f * 60, 1);
    EXPECT_EQ(boss->scale(), 2.0f);
    EXPECT_EQ(boss->position(), Point(240, 570));
}

TEST_F(ActionTimingTest, RepeatForeverCarriesLeftOverTimeSoTheNextPassStartsInTheSameFrame) {
    // Eight shots in 0.7 s: shot, (0.1 s, shot) x 7. The eighth shot of a pass and the first of
    // the next leave in the same frame.
    std::vector<TimedAction*> pass{mark("shot")};
    for (int i = 0; i < 7; ++i) {
        pass.push_back(Delay::create(0.1f));
        pass.push_back(mark("shot"));
    }
    runningNode()->runAction(RepeatForever::create(Sequence::create(pass)));
    run(50);  // a pass is 0.7 s: 42 frames after the first step
    std::vector<int> frames = framesOf("shot");
    ASSERT_GE(frames.size(), 10u);
    EXPECT_NEAR(frames[7] - frames[0], 42, 1);
    EXPECT_EQ(frames[7], frames[8]) << "end of one pass and start of the next";

    // No drift over a long run: a pass of 1.5 frames fires 2 calls per 3 frames.
    marks_.clear();
    frame_ = 0;
    runningNode()->runAction(
        RepeatForever::create(Sequence::create({mark("tick"), Delay::create(0.025f)})));
    run(601);
    EXPECT_NEAR(static_cast<int>(framesOf("tick").size()), 401, 1);
}

TEST_F(ActionTimingTest, RepeatRunsItsPassesBackToBackAndLastsTheirSum) {
    Node* node = runningNode();
    auto* repeat = Repeat::create(Sequence::create({mark("volley"), Delay::create(0.2f)}), 4);
    EXPECT_NEAR(repeat->duration(), 0.8f, 1e-6);
    node->runAction(Sequence::create({repeat, mark("after")}));
    run(60);
    EXPECT_EQ(framesOf("volley").size(), 4u);
    ASSERT_EQ(framesOf("after").size(), 1u);
    EXPECT_NEAR(framesOf("after")[0] - 1, 48, 1);
}

TEST_F(ActionTimingTest, AnActionStartedDuringTheActionPassStepsInThatPass) {
    Node* turret = runningNode();
    Node* boss = runningNode();
    int turnedFrame = 0;
    boss->runAction(Sequence::create({Delay::create(0.05f), CallBack::create([&] {
                                          turret->runAction(
                                              CallBack::create([&] { turnedFrame = frame_; }));
                                      }),
                                      mark("boss")}));
    run(10);
    ASSERT_EQ(framesOf("boss").size(), 1u);
    EXPECT_EQ(turnedFrame, framesOf("boss")[0]);
}

TEST_F(ActionTimingTest, AnActionStartedDuringThePassStepsInItOnANodeAlreadyStepped) {
    // The gun runs a loop of its own from before, so it is stepped before the boss; the boss's
    // call-back turns the gun, and the turn must still take its first step in that frame (or it
    // ends a frame after the boss's loop reads the gun's rotation).
    Node* gun = runningNode();
    gun->runAction(RepeatForever::create(Delay::create(1)));
    Node* boss = runningNode();
    boss->runAction(Sequence::create({Delay::create(0.05f),
                                      CallBack::create([&] { gun->runAction(mark("gun turns")); }),
                                      mark("boss")}));
    run(10);
    ASSERT_EQ(framesOf("boss").size(), 1u);
    EXPECT_EQ(framesOf("gun turns"), framesOf("boss"));
}

TEST_F(ActionTimingTest, ActionsWaitForTheirNodeToRunAndHiddenNodesKeepTheirs) {
    RefPtr<Node> node(Node::create());
    node->runAction(Sequence::create({Delay::create(0.05f), mark("done")}));
    node->setVisible(false);
    run(20);
    EXPECT_TRUE(marks_.empty());
    scene()->addChild(node.get());
    run(4);
    EXPECT_EQ(framesOf("done"), std::vector<int>{24});
}

}  // namespace
}  // namespace engine
