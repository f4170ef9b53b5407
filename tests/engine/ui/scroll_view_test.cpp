/*
 * Sends touches through the dispatcher to a scroll view and checks where its container ends up. A
 * drag, a fling or an animation changes the container's position, which is the offset itself, and
 * the view then tells its delegate, here a log that can answer by setting a new offset from inside
 * the call. Flings and animations advance only with director frames, so those tests step or settle
 * before they compare.
 */
#include "engine/ui/scroll_view.h"

#include <vector>

#include "engine/base/ref_ptr.h"

#include "engine/ui/menu.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ui_testing::TouchLog;

// Records every offset it is told of; can be given a reaction, like the level list's wrap.
class OffsetLog : public ScrollViewDelegate {
public:
    // The offset is logged before the reaction runs, so the list keeps the out-of-range value that
    // set off a jump.
    void onScrolled(ScrollView* view) override {
        offsets.push_back(view->contentOffset());
        if (react) {
            react(view);
        }
    }
    std::vector<Point> offsets;
    std::function<void(ScrollView*)> react;
};

// A vertical list like the level selection: view (480, 640) centred on the window, so it spans
// y 80..720, over content 2000 high; offsets run from -1360 to 0.
class ScrollViewTest : public ui_testing::UiTest {
public:
    // The container gets its position before it is handed over, because that position becomes the
    // offset; each test therefore starts at -700. The lowest offset is view height minus content
    // height, 640 - 2000 = -1360.
    ScrollViewTest() {
        below_ = TouchLog::make(0, true);
        scene_->addChild(below_);
        content_ = Node::create();
        content_->setContentSize(Size{480, 2000});
        content_->setPosition(Point{0, -700});
        view_ = ScrollView::create(Size{480, 640});
        view_->setAnchor(Point{0.5f, 0.5f});
        view_->setPosition(Point{240, 400});
        view_->setScrollContentSize(Size{480, 2000});
        view_->setContainer(content_);
        view_->setDirection(ScrollDirection::Vertical);
        view_->setDelegate(&log_);
        view_->setTouchPriority(-2000);
        scene_->addChild(view_);
    }

    // Drags by `dy` over a few frames, then lifts.
    void drag(Point from, float dy, int frames = 4) {
        down(from);
        Point at = from;
        // A frame follows each move, so the travel takes time and the lift has a speed to fling
        // with: 100 points over 4 frames is 25 a frame, or 1500 a second.
        for (int i = 0; i < frames; ++i) {
            at.y += dy / static_cast<float>(frames);
            move(at);
            step();
        }
        up(at);
    }
    // The cap of 600 frames, ten seconds, keeps endless motion from hanging the run. The step
    // after the loop runs even when the view is already at rest.
    void settle() {
        for (int i = 0; i < 600 && view_->isMoving(); ++i) {
            step();
        }
        step();
    }

    // Sits in the scene under the view and swallows at priority 0, so its record shows which
    // touches got past the view.
    TouchLog* below_ = nullptr;
    Node* content_ = nullptr;
    ScrollView* view_ = nullptr;
    OffsetLog log_;
};

TEST_F(ScrollViewTest, TheOffsetIsTheContainersPositionAndSettingUpKeepsIt) {
    EXPECT_EQ(view_->contentOffset(), (Point{0, -700}));
    EXPECT_EQ(view_->minContentOffset(), (Point{0, -1360}));
    // A new content size changes only the limit, 640 - 3000 = -2360. It neither moves the content
    // nor reports, which is why the log below holds just the offset set from code.
    view_->setScrollContentSize(Size{480, 3000});
    EXPECT_EQ(view_->contentOffset(), (Point{0, -700}));
    EXPECT_EQ(view_->minContentOffset(), (Point{0, -2360}));
    EXPECT_EQ(view_->boundingBox(), (Rect{0, 80, 480, 640}));
    view_->setContentOffset(Point{480, 0});  // from code: taken as given, not clamped
    EXPECT_EQ(content_->position(), (Point{480, 0}));
    EXPECT_EQ(log_.offsets, (std::vector<Point>{{480, 0}}));
}

// TouchLog notes no moves, so a drag leaves the same two entries as a tap.
TEST_F(ScrollViewTest, ItClaimsOnlyInsideItsViewAndNeverSwallows) {
    tap(Point{240, 750});  // above the view
    EXPECT_EQ(below_->seen, (std::vector<std::string>{"began", "ended"}));
    below_->seen.clear();
    drag(Point{240, 400}, 100);
    EXPECT_EQ(below_->seen, (std::vector<std::string>{"began", "ended"}));  // saw it too
    EXPECT_NE(view_->contentOffset().y, -700.0f);
}

// Offset and notification both come within the move itself, as no frame is stepped here. The
// sideways travel of 60 and then -200 is dropped, while y goes 400, 450, 430.
TEST_F(ScrollViewTest, ADragMovesTheContentAlongItsDirectionOnly) {
    down(Point{240, 400});
    move(Point{300, 450});
    EXPECT_EQ(view_->contentOffset(), (Point{0, -650}));
    EXPECT_TRUE(view_->isDragging());
    move(Point{100, 430});
    EXPECT_EQ(view_->contentOffset(), (Point{0, -670}));
    EXPECT_EQ(log_.offsets, (std::vector<Point>{{0, -650}, {0, -670}}));
    cancel(Point{100, 430});
    EXPECT_FALSE(view_->isDragging());
}

TEST_F(ScrollViewTest, AfterAFlingPastAnEndTheOffsetComesBackExactlyToTheLimit) {
    // The first drag asks for -700 + 900, which is 200 past the upper limit. The second starts at
    // 0, where the first settled, and asks for 1140 below -1360.
    for (float dy : {900.0f, -2500.0f}) {
        drag(Point{240, 400}, dy);
        settle();
        float end = dy > 0 ? 0.0f : -1360.0f;
        EXPECT_EQ(view_->contentOffset().y, end) << dy;
        EXPECT_EQ(log_.offsets.back().y, end) << dy;
    }
}

TEST_F(ScrollViewTest, DraggingCarriesOnFromWhereTheDelegateMovedTheContent) {
    // The level list's wrap: past an end, jump by half the content.
    log_.react = [](ScrollView* view) {
        Point offset = view->contentOffset();
        // Either jump lands well inside the limits, -1400 to -400 or 20 to -980, so the new offset
        // does not set off another.
        if (offset.y < -1360) {
            view->setContentOffset(Point{0, offset.y + 1000});
        } else if (offset.y > 0) {
            view->setContentOffset(Point{0, offset.y - 1000});
        }
    };
    // No frame runs between one lift and the next press, so the second drag starts from -300 and
    // crosses 0 with the finger still down.
    for (int i = 0; i < 6; ++i) {
        drag(Point{240, 200}, 400, 8);
        for (const Point& offset : log_.offsets) {
            ASSERT_GE(offset.y, -1360.0f - 400.0f);  // only the notification that jumps
        }
        EXPECT_GE(view_->contentOffset().y, -1360.0f);
        EXPECT_LE(view_->contentOffset().y, 0.0f);
    }
    settle();
    EXPECT_GE(view_->contentOffset().y, -1360.0f);
    EXPECT_LE(view_->contentOffset().y, 0.0f);
}

TEST_F(ScrollViewTest, AFlingCarriesOnAcrossTheDelegatesJumps) {
    log_.react = [](ScrollView* view) {
        Point offset = view->contentOffset();
        if (offset.y > 0) {
            view->setContentOffset(Point{0, offset.y - 1000});
        }
    };
    drag(Point{240, 100}, 600, 3);  // a quick flick upwards, lifted at -100
    size_t lifted = log_.offsets.size();
    step(30);
    int jumps = 0;
    // A fling upwards only raises the offset, so a fall of more than 500 between two entries must
    // be a jump of 1000. Reading entry i - 1 is valid because the drag has already logged some.
    for (size_t i = lifted; i < log_.offsets.size(); ++i) {
        if (log_.offsets[i].y < log_.offsets[i - 1].y - 500) {
            ++jumps;
        }
    }
    EXPECT_GE(jumps, 2);  // it slows down on the far side of each jump, not at the first
    EXPECT_TRUE(view_->isMoving());
    settle();
    EXPECT_GE(view_->contentOffset().y, -1360.0f);
    EXPECT_LE(view_->contentOffset().y, 0.0f);
}

TEST_F(ScrollViewTest, AnAnimatedOffsetEndsExactlyOnTargetWithinHalfASecond) {
    view_->setContentOffset(Point{0, -961.3f}, true);
    // Thirty frames make half a second; one more allows for float rounding.
    step(31);
    EXPECT_EQ(view_->contentOffset(), (Point{0, -961.3f}));
    EXPECT_FALSE(view_->isMoving());
    EXPECT_GT(log_.offsets.size(), 5u);  // told on every step
    EXPECT_EQ(log_.offsets.back(), (Point{0, -961.3f}));
}

TEST_F(ScrollViewTest, UnschedulingEverythingStopsItsOwnMotion) {
    view_->setContentOffset(Point{0, -100}, true);
    step(5);
    Point halted = view_->contentOffset();
    // Removing the scheduled step from outside must also clear the moving state, and a later
    // animation has to get its step scheduled again.
    view_->unscheduleAll();
    EXPECT_FALSE(view_->isMoving());
    step(40);
    EXPECT_EQ(view_->contentOffset(), halted);
    view_->setContentOffset(Point{0, -100}, true);  // and it can start again
    step(31);
    EXPECT_EQ(view_->contentOffset(), (Point{0, -100}));
}

// The drag has taken the offset to -600 with upward speed when the animation is set. The lift that
// follows must not replace it with a fling, or the content would not return to -700.
TEST_F(ScrollViewTest, AnAnimationSetWhileTheFingerIsDownWinsOverTheFling) {
    down(Point{240, 400});
    move(Point{240, 500});
    step();
    view_->setContentOffset(Point{0, -700}, true);  // a page snap on the touch's end
    up(Point{240, 500});
    step(40);
    EXPECT_EQ(view_->contentOffset(), (Point{0, -700}));
}

TEST_F(ScrollViewTest, ButtonsInTheContainerStillTakeTheTapAfterTheViewSawIt) {
    Menu* menu = Menu::create();
    std::vector<int> tapped;
    MenuItem* button = MenuItem::create([&](Node*) { tapped.push_back(1); });
    button->setContentSize(Size{200, 60});
    button->setPosition(Point{240, 1100});  // at world y 1100 - 700 + 80 = 480
    menu->addChild(button);
    // The offset lives in the container, so a new one has to be given the old one's position first
    // to keep the view at -700.
    menu->setPosition(content_->position());
    view_->setContainer(menu);  // a menu serves as the container
    tap(Point{240, 480});
    EXPECT_EQ(tapped, (std::vector<int>{1}));
    EXPECT_TRUE(below_->seen.empty());  // the menu swallowed it after the view
}

TEST_F(ScrollViewTest, HiddenOrLeftItTakesNoTouches) {
    view_->setVisible(false);
    drag(Point{240, 400}, 100);
    EXPECT_EQ(view_->contentOffset().y, -700.0f);
    view_->setVisible(true);
    view_->setTouchEnabled(false);
    drag(Point{240, 400}, 100);
    EXPECT_EQ(view_->contentOffset().y, -700.0f);
    view_->setTouchEnabled(true);
    // Holds a reference across the removal, so that the view is still alive when its offset is
    // read afterwards.
    RefPtr<ScrollView> keep(view_);
    view_->removeFromParent();
    drag(Point{240, 400}, 100);
    EXPECT_EQ(view_->contentOffset().y, -700.0f);
}

}  // namespace
}  // namespace engine
