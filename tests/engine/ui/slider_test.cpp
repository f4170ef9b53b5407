/*
 * Presses and drags a slider through the touch dispatcher and compares the values its handler was
 * told of. A touch's x along the track becomes a fraction, then a value in the range; the handler
 * runs only if that value changed. Values set from code take the same limits but skip the handler,
 * so a handler may itself set the value.
 */
#include "engine/ui/slider.h"

#include <vector>

#include "ui_fixture.h"

namespace engine {
namespace {

using ui_testing::TouchLog;

// A 200 x 20 track centred at (240, 400): x 140..340 is 0..1; the thumb is 30 x 30.
class SliderTest : public ui_testing::UiTest {
public:
    SliderTest() {
        below_ = TouchLog::make(0, true);
        scene_->addChild(below_);
        // The slider hangs under a page of its own, so a test can hide it through its parent.
        page_ = Node::create();
        scene_->addChild(page_);
        slider_ = Slider::create(box(200, 20), box(200, 20), box(30, 30));
        slider_->setPosition(Point{240, 400});
        slider_->setValue(0.4f);
        slider_->setHandler([this](Node* sender, SliderEvent) {
            // Logged before the refusal, so the list shows what the finger asked for and not the
            // restored 0.4.
            changes_.push_back(static_cast<Slider*>(sender)->value());
            if (refuse_) {
                static_cast<Slider*>(sender)->setValue(0.4f);  // a muted volume goes back
            }
        });
        page_->addChild(slider_);
    }

    TouchLog* below_ = nullptr;
    Node* page_ = nullptr;
    Slider* slider_ = nullptr;
    std::vector<float> changes_;
    bool refuse_ = false;
};

TEST_F(SliderTest, SettingTheValueFromCodeReportsNothing) {
    EXPECT_FLOAT_EQ(slider_->value(), 0.4f);
    slider_->setValue(2.0f);
    EXPECT_FLOAT_EQ(slider_->value(), 1.0f);
    slider_->setValue(-1.0f);
    EXPECT_FLOAT_EQ(slider_->value(), 0.0f);
    // Comparisons with NAN are false, so a plain clamp could let it through; here the value stays
    // 0.
    slider_->setValue(NAN);
    EXPECT_FLOAT_EQ(slider_->value(), 0.0f);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(SliderTest, PressingAndDraggingMoveTheValueAndReportEachChange) {
    // (190 - 140) / 200 = 0.25, and x 290 gives 0.75. At x 400 the fraction would be 1.3 and is
    // held at 1.
    down(Point{190, 400});  // a quarter along: the thumb jumps there
    move(Point{190, 410});  // no change along the track: nothing reported
    move(Point{290, 430});  // off the track vertically, still dragging
    move(Point{400, 400});  // past the end
    up(Point{400, 400});
    EXPECT_EQ(changes_, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_TRUE(below_->seen.empty());  // swallowed
    EXPECT_FLOAT_EQ(slider_->thumb()->position().x, 200.0f);
    EXPECT_FLOAT_EQ(slider_->progress()->scaleX(), 1.0f);
}

TEST_F(SliderTest, TheRangeMapsOntoTheTrack) {
    slider_->setMinimumValue(10.0f);
    slider_->setMaximumValue(20.0f);
    // The old value of 0.4 lies below the new minimum and is raised to it. The tap then gives 10 +
    // 0.75 * 10 = 17.5, with the thumb at 0.75 * 200 = 150.
    EXPECT_FLOAT_EQ(slider_->value(), 10.0f);
    tap(Point{290, 400});
    EXPECT_EQ(changes_, (std::vector<float>{17.5f}));
    EXPECT_FLOAT_EQ(slider_->thumb()->position().x, 150.0f);
}

TEST_F(SliderTest, DisabledHiddenOrMissedItTakesNoTouch) {
    slider_->setEnabled(false);
    tap(Point{190, 400});
    slider_->setEnabled(true);
    page_->setVisible(false);
    tap(Point{190, 400});
    page_->setVisible(true);
    tap(Point{240, 440});  // above the thumb's reach
    EXPECT_TRUE(changes_.empty());
    EXPECT_FLOAT_EQ(slider_->value(), 0.4f);
    // Three taps, each seen below as a press and a lift.
    EXPECT_EQ(below_->seen.size(), 6u);
}

TEST_F(SliderTest, ADragStopsMovingTheValueOnceTheSliderIsDisabled) {
    down(Point{190, 400});
    slider_->setEnabled(false);  // another finger muted the sound
    move(Point{300, 400});
    up(Point{300, 400});
    EXPECT_EQ(changes_, (std::vector<float>{0.25f}));
}

// If setValue reported, the handler would call itself without end. The move is compared with the
// restored 0.4, so 0.75 counts as a change.
TEST_F(SliderTest, PuttingTheValueBackFromTheHandlerIsNotANewChange) {
    refuse_ = true;
    down(Point{190, 400});
    move(Point{290, 400});
    up(Point{290, 400});
    EXPECT_EQ(changes_, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_FLOAT_EQ(slider_->value(), 0.4f);
}

}  // namespace
}  // namespace engine
