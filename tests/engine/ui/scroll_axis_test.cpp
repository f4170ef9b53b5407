#include "engine/ui/scroll_axis.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps until the axis comes to rest; returns the frames taken (or -1 after ten seconds).
int settle(ScrollAxis& axis) {
    for (int frame = 1; frame <= 600; ++frame) {
        axis.step(kFrame);
        if (!axis.moving()) {
            return frame;
        }
    }
    return -1;
}

// A drag of `total` points spread over `frames` frames, then the finger lifts.
void flick(ScrollAxis& axis, float total, int frames) {
    axis.beginDrag();
    for (int i = 0; i < frames; ++i) {
        axis.dragBy(total / static_cast<float>(frames));
        axis.step(kFrame);
    }
    axis.endDrag();
}

class ScrollAxisTest : public ::testing::Test {
protected:
    void SetUp() override { axis_.setLimits(640.0f, 2000.0f); }  // offsets -1360 to 0
    ScrollAxis axis_;
};

TEST_F(ScrollAxisTest, LimitsRunFromViewMinusContentToZero) {
    EXPECT_FLOAT_EQ(axis_.minOffset(), -1360.0f);
    axis_.setLimits(640.0f, 300.0f);  // content shorter than the view cannot move
    EXPECT_FLOAT_EQ(axis_.minOffset(), 0.0f);
}

TEST_F(ScrollAxisTest, AFlingPastALimitComesBackExactlyOntoIt) {
    struct Case {
        const char* name;
        float start;
        float drag;
        float end;
    };
    const Case cases[] = {
        {"past zero", -100.0f, 600.0f, 0.0f},
        {"past the minimum", -1200.0f, -900.0f, -1360.0f},
    };
    for (const Case& c : cases) {
        ScrollAxis axis;
        axis.setLimits(640.0f, 2000.0f);
        axis.jumpTo(c.start);
        flick(axis, c.drag, 6);
        EXPECT_GT(settle(axis), 0) << c.name;
        EXPECT_EQ(axis.offset(), c.end) << c.name;
    }
}

TEST_F(ScrollAxisTest, DragFollowsTheFingerInsideAndHalfSpeedOutside) {
    axis_.jumpTo(-50.0f);
    axis_.beginDrag();
    axis_.dragBy(30.0f);
    EXPECT_FLOAT_EQ(axis_.offset(), -20.0f);
    axis_.dragBy(60.0f);  // 20 inside, 40 beyond the limit at half speed
    EXPECT_FLOAT_EQ(axis_.offset(), 20.0f);
}

TEST_F(ScrollAxisTest, AFlingCarriesOnAndSlowsToAStop) {
    axis_.jumpTo(-600.0f);
    flick(axis_, -100.0f, 5);  // 1200 points per second
    float lifted = axis_.offset();
    int frames = settle(axis_);
    EXPECT_GT(frames, 30);
    EXPECT_LT(axis_.offset(), lifted - 100.0f);
    EXPECT_GE(axis_.offset(), axis_.minOffset());
}

TEST_F(ScrollAxisTest, AFingerThatStopsBeforeLiftingDoesNotFling) {
    axis_.jumpTo(-600.0f);
    axis_.beginDrag();
    axis_.dragBy(-100.0f);
    axis_.step(kFrame);
    for (int i = 0; i < 20; ++i) {
        axis_.step(kFrame);  // held still
    }
    axis_.endDrag();
    settle(axis_);
    EXPECT_NEAR(axis_.offset(), -700.0f, 1.0f);
}

TEST_F(ScrollAxisTest, AJumpDuringADragIsWhereTheDragCarriesOnFrom) {
    axis_.jumpTo(-100.0f);
    axis_.beginDrag();
    axis_.dragBy(-50.0f);
    axis_.jumpTo(-1000.0f);  // the owner wraps the content round
    axis_.dragBy(-50.0f);
    EXPECT_FLOAT_EQ(axis_.offset(), -1050.0f);
    EXPECT_TRUE(axis_.dragging());
}

TEST_F(ScrollAxisTest, AnAnimatedMoveEndsExactlyOnItsTargetWithinHalfASecond) {
    for (float duration : {0.3f, 0.5f, 2.0f}) {
        axis_.jumpTo(0.0f);
        axis_.animateTo(-961.7f, duration);
        int frames = settle(axis_);
        EXPECT_GT(frames, 1) << duration;
        EXPECT_LE(frames, 31) << duration;  // 0.5 s, plus one frame for float rounding
        EXPECT_EQ(axis_.offset(), -961.7f) << duration;
    }
    axis_.animateTo(-5.0f, 0.0f);  // no time: there at once
    EXPECT_EQ(axis_.offset(), -5.0f);
    EXPECT_FALSE(axis_.moving());
}

TEST_F(ScrollAxisTest, AnAnimationTakesOverFromTheFingerAndStopHaltsIt) {
    axis_.beginDrag();
    axis_.dragBy(-200.0f);
    axis_.animateTo(-480.0f);
    EXPECT_FALSE(axis_.dragging());
    axis_.endDrag();  // the lift that follows starts no fling
    for (int i = 0; i < 5; ++i) {
        axis_.step(kFrame);
    }
    float halted = axis_.offset();
    EXPECT_LT(halted, -200.0f);
    EXPECT_GT(halted, -480.0f);
    axis_.stop();
    EXPECT_FALSE(axis_.moving());
    EXPECT_FALSE(axis_.step(kFrame));
    EXPECT_EQ(axis_.offset(), halted);
}

}  // namespace
}  // namespace engine
