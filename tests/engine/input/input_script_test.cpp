/*
 * Checks the text format of input scripts and the path their events take into the engine. The
 * plain tests parse a script and look at the resulting events or the error. The delivery tests
 * inject events, advance the engine with step() and then read what a small test layer noted;
 * desktop input sent through DirectorInput is checked the same way.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include "engine/desktop/director_input.h"
#include "engine/support/engine_fixture.h"

namespace engine {
namespace {

using Kind = ScriptEvent::Kind;

TEST(InputScript, ReadsEveryEventKindInFrameOrder) {
    InputScript script;
    ASSERT_TRUE(
        script.parse("# a session\n"
                     "12 tap 240 400\n"
                     "\n"
                     "3 down 10.5 20   # finger down\n"
                     "3 move 11 -2\n"
                     "4 up 11 21\n"
                     "5 back\n"
                     "6 tilt -0.5 0.25\n"
                     "7 background\n"
                     "9 foreground\n"
                     "9 screenshot shots/menu.png  # after the frame is drawn\n"
                     "9 screenshot again.png\n"))
        << script.errorLine() << ": " << script.errorMessage();
    // Ordering by frame keeps the written order within one frame: the tap of frame 12 is written
    // first but comes last, while down stays before move on frame 3. Comments and the blank line
    // yield no event, which leaves 10.
    const std::vector<ScriptEvent>& events = script.events();
    ASSERT_EQ(events.size(), 10u);
    std::vector<Kind> kinds;
    for (const ScriptEvent& event : events)
        kinds.push_back(event.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Down, Kind::Move, Kind::Up, Kind::Back, Kind::Tilt,
                                        Kind::Background, Kind::Foreground, Kind::Screenshot,
                                        Kind::Screenshot, Kind::Tap}));
    EXPECT_EQ(script.screenshotsOf(9), (std::vector<std::string>{"shots/menu.png", "again.png"}));
    EXPECT_TRUE(script.screenshotsOf(12).empty());
    EXPECT_EQ(events[0].value, Point(10.5f, 20));
    EXPECT_EQ(events[1].value, Point(11, -2));
    EXPECT_EQ(events[4].value, Point(-0.5f, 0.25f));
    EXPECT_EQ(events.back().frame, 12);
    EXPECT_EQ(script.lastFrame(), 12);

    // 2147483647 is the largest frame accepted; one more, 2147483648, is among the malformed lines
    // of the next test.
    ASSERT_TRUE(script.parse("2147483647 back\n"));
    EXPECT_EQ(script.lastFrame(), InputScript::kMaxFrame);
}

TEST(InputScript, AMalformedLineIsReportedWithItsNumber) {
    const std::pair<const char*, int> cases[] = {
        {"0 tap 1 2\n1 tap 1\n", 2},
        {"x tap 1 2\n", 1},
        {"-1 tap 1 2\n", 1},
        {"1.5 back\n", 1},
        {"# ok\n\n4 jump 1 2\n", 3},
        {"0 back now\n", 1},
        {"0 tap 1 two\n", 1},
        {"0 tilt nan 0\n", 1},
        {"0 tap 1 2 3\n", 1},
        {"7\n", 1},
        {"0 move 1e99 0\n", 1},
        {"0 up 1 2\n0 TAP 1 2\n", 2},
        {"2147483648 back\n", 1},
        {"0 back\n9223372036854775807 back\n", 2},
        {"99999999999999999999 back\n", 1},
        {"3 screenshot\n", 1},
        {"3 screenshot my shot.png\n", 1},
    };
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(text);
        InputScript script;
        EXPECT_FALSE(script.parse(text));
        EXPECT_EQ(script.errorLine(), line);
        EXPECT_FALSE(script.errorMessage().empty());
        EXPECT_TRUE(script.events().empty());
    }
}

class InputScriptDelivery : public testing::EngineTest {};

TEST_F(InputScriptDelivery, EventsOfAFrameGoThroughTheDirectorsInjection) {
    struct Counter : Layer {
        int taps = 0, backs = 0;
        bool onTouchBegan(const Touch&) override { return true; }
        void onTouchEnded(const Touch&) override { ++taps; }
        void onBackKey() override { ++backs; }
    };
    auto* layer = new Counter();
    layer->init();
    layer->autoRelease();
    // The counters are read through the raw pointer after the steps, which relies on the scene
    // keeping the layer alive after autoRelease().
    scene()->addChild(layer);
    layer->registerForTouches(0, true);
    layer->setBackKeyEnabled(true);
    InputScript script;
    ASSERT_TRUE(script.parse("1 tap 5 5\n1 back\n1 screenshot x.png\n2 tap 6 6\n"));
    // Only frames 0 and 1 are injected. Frame 0 has no events and the tap of frame 2 is not
    // reached, so taps ends at 1 and not 2; the screenshot of frame 1 touches neither counter.
    for (std::int64_t frame = 0; frame < 2; ++frame) {
        script.injectFrame(frame, director());
        step();
    }
    EXPECT_EQ(layer->taps, 1);
    EXPECT_EQ(layer->backs, 1);
}

TEST_F(InputScriptDelivery, DesktopEventsTakeTheSamePath) {
    struct Counter : Layer {
        std::vector<Point> ends;
        int backs = 0;
        bool onTouchBegan(const Touch&) override { return true; }
        void onTouchEnded(const Touch& touch) override { ends.push_back(touch.location); }
        void onBackKey() override { ++backs; }
    };
    auto* layer = new Counter();
    layer->init();
    layer->autoRelease();
    scene()->addChild(layer);
    layer->registerForTouches(0, true);
    layer->setBackKeyEnabled(true);
    DirectorInput input(director());
    input.touchDown(10, 20);
    input.touchMove(11, 21);
    input.touchUp(12, 22);
    input.backKey();
    step();
    // One touch gives one end, at the point of the up call, (12, 22), and not where it began or
    // moved.
    EXPECT_EQ(layer->ends, std::vector<Point>{Point(12, 22)});
    EXPECT_EQ(layer->backs, 1);
    input.quit();
    step();
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace engine
