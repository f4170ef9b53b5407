/*
 * Plays frame animations on a node that logs each picture set on it, and checks the log's order,
 * the timing and what is left displayed. The fixture puts a ShowingNode in the scene and builds
 * animations from numbered frames. Each test runs an action, advances time with step() and
 * compares the log with the expected frames. Comparing by identity works because the same number
 * yields the same frame object.
 */
#include "engine/actions/frame_animation.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/render/sprite_frame.h"
#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;

// The same frame object for the same number.
SpriteFramePtr fakeFrame(int number) {
    // The map is static, so frames outlive a single test and repeated calls with one number return
    // the same pointer.
    static std::map<int, SpriteFramePtr> frames;
    // operator[] adds an empty entry for a new number, and the reference lets the code below fill
    // that entry in place.
    SpriteFramePtr& frame = frames[number];
    if (!frame) {
        frame = SpriteFrame::synthetic("frame " + std::to_string(number), 10, 10);
    }
    return frame;
}

class ShowingNode : public Node, public FrameHost {
public:
    SpriteFramePtr displayedFrame() const override { return frame_; }
    void setDisplayedFrame(SpriteFramePtr frame) override {
        frame_ = std::move(frame);
        // Logs every call, including a null frame from a restore. It copies frame_ because the
        // parameter has already been moved from.
        shown.push_back(frame_);
    }
    std::vector<SpriteFramePtr> shown;

private:
    SpriteFramePtr frame_;
};

class FrameAnimationTest : public EngineTest {
protected:
    // The scene's child list keeps the node alive once the auto-release reference is gone.
    ShowingNode* sprite() {
        auto* node = new ShowingNode();
        node->autoRelease();
        scene()->addChild(node);
        return node;
    }
    // Frames are numbered from 1, and a count of 0 gives an animation with an empty list.
    Animation* animation(int frames, float delay, bool restore) {
        std::vector<SpriteFramePtr> list;
        for (int i = 1; i <= frames; ++i)
            list.push_back(fakeFrame(i));
        return Animation::create(list, delay, restore);
    }
};

TEST_F(FrameAnimationTest, FramesFollowElapsedTimeAndAPlayLastsFramesTimesDelay) {
    // The muzzle flash: 0.015 s per frame is shorter than a 1/60 s frame, so frames are skipped.
    ShowingNode* flash = sprite();
    int endFrame = 0;
    int frame = 0;
    // The callback runs when the animation ends and copies the loop counter, so endFrame is the
    // number of the step in which that happened.
    flash->runAction(Sequence::create({Animate::create(animation(16, 0.015f, true)),
                                       CallBack::create([&] { endFrame = frame; })}));
    for (frame = 1; frame <= 30; ++frame)
        step();
    // The first step only starts the action at time zero, hence the minus one. 16 frames of 0.015
    // s make 0.24 s, or 14.4 steps of 1/60 s, rounded up to 15.
    EXPECT_EQ(endFrame - 1, 15) << "0.24 s: 14.4 frames after the first step, so the 15th";
    EXPECT_LT(flash->shown.size(), 17u) << "not all 16 pictures (and the restore) were shown";
    // The final entry is the null frame set by the restore, so the last real picture is the one
    // before it.
    EXPECT_EQ(flash->shown[flash->shown.size() - 2], fakeFrame(16)) << "the last one was";
    EXPECT_EQ(flash->shown.front(), fakeFrame(1));
    EXPECT_EQ(flash->displayedFrame(), nullptr) << "the empty sprite shows nothing again";
}

TEST_F(FrameAnimationTest, EachPassOfAForeverLoopEndsOnTheOriginalFrame) {
    ShowingNode* bullet = sprite();
    bullet->setDisplayedFrame(fakeFrame(50));
    // Setting frame 50 was logged too, so the log is emptied to hold only what the animation sets.
    bullet->shown.clear();
    bullet->runAction(RepeatForever::create(Animate::create(animation(3, 0.1f, true))));
    step(1 + 18 + 1);  // one pass (0.3 s) and the first step of the next
    std::vector<SpriteFramePtr> expected{fakeFrame(1), fakeFrame(2), fakeFrame(3), fakeFrame(50),
                                         fakeFrame(1)};
    EXPECT_EQ(bullet->shown, expected);
}

TEST_F(FrameAnimationTest, WithoutRestoreTheLastFrameStaysAndReversedPlaysBackwards) {
    ShowingNode* cap = sprite();
    Animate* opening = Animate::create(animation(3, 0.2f, false));
    cap->runAction(Sequence::create({opening, opening->reversed()}));
    // Each direction lasts 3 x 0.2 s, or 36 steps, so 100 steps cover both with room to spare.
    step(100);
    // Frame 3 appears once: the reversed run starts on the picture already displayed and must not
    // set it again.
    std::vector<SpriteFramePtr> expected{fakeFrame(1), fakeFrame(2), fakeFrame(3), fakeFrame(2),
                                         fakeFrame(1)};
    EXPECT_EQ(cap->shown, expected);
}

TEST_F(FrameAnimationTest, AnAnimationWithoutFramesTakesNoTimeAndChangesNothing) {
    ShowingNode* effect = sprite();
    bool ended = false;
    effect->runAction(Sequence::create(
        {Animate::create(animation(0, 0.066f, true)), CallBack::create([&] { ended = true; })}));
    step();
    EXPECT_TRUE(ended);
    // Even with restore requested, an animation without frames must make no setDisplayedFrame call
    // at all.
    EXPECT_TRUE(effect->shown.empty());
}

TEST_F(FrameAnimationTest, StoppedEarlyItRestoresLikeAtItsEnd) {
    ShowingNode* rocket = sprite();
    rocket->runAction(Animate::create(animation(5, 0.1f, true)));
    // Ten steps are at most a sixth of a second, well inside the 0.5 s animation, so the stop
    // really interrupts it.
    step(10);
    ASSERT_NE(rocket->displayedFrame(), nullptr);
    rocket->stopAllActions();
    EXPECT_EQ(rocket->displayedFrame(), nullptr);
}

TEST_F(FrameAnimationTest, ANodeDestroyedMidAnimationIsNotGivenItsOriginalFrameBack) {
    // Removed without clean-up and then let go, a sprite is destroyed with its animation still
    // running; nothing may call into its already destroyed sprite part.
    struct Watched : ShowingNode {
        // Both pointers lead to locals of the test, which can still be read after the node is
        // gone. They must be set before the action starts, because setDisplayedFrame reads gone on
        // every call.
        bool* gone = nullptr;
        int* latePictures = nullptr;
        ~Watched() override { *gone = true; }
        void setDisplayedFrame(SpriteFramePtr frame) override {
            if (*gone)
                ++*latePictures;
            else
                ShowingNode::setDisplayedFrame(std::move(frame));
        }
    };
    bool gone = false;
    int latePictures = 0;
    auto* explosion = new Watched();
    explosion->gone = &gone;
    explosion->latePictures = &latePictures;
    explosion->autoRelease();
    scene()->addChild(explosion);
    explosion->runAction(Animate::create(animation(5, 0.1f, true)));
    step(3);
    explosion->removeFromParent(false);
    // The node is expected to be destroyed by the end of this step, so explosion must not be used
    // afterwards and the checks read only the locals.
    step();
    EXPECT_TRUE(gone);
    EXPECT_EQ(latePictures, 0);
}

}  // namespace
}  // namespace engine
