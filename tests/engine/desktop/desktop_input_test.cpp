/*
 * Feeds hand-made SDL events to a DesktopInput and compares the calls it makes on its target with
 * a list of expected text lines. A Recorder is the target and writes the lines in call order.
 * Touches are expected in design space, 480 by 800 with y growing upwards, while the events carry
 * window pixels with y growing downwards. DesktopInput keeps state between events, such as the
 * held touch and the pressed direction keys, so the order of events within a test matters.
 */
#include "engine/desktop/desktop_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Notes what reached the game as one line per call.
class Recorder : public DesktopInputTarget {
public:
    void touchDown(float x, float y) override { note("down", x, y); }
    void touchMove(float x, float y) override { note("move", x, y); }
    void touchUp(float x, float y) override { note("up", x, y); }
    void touchCancel(float x, float y) override { note("cancel", x, y); }
    void backKey() override { lines.push_back("back"); }
    void tilt(float ax, float ay) override { note("tilt", ax, ay); }
    void enterBackground() override { lines.push_back("background"); }
    void enterForeground() override { lines.push_back("foreground"); }
    void quit() override { lines.push_back("quit"); }

    std::vector<std::string> lines;

private:
    // A default stream prints a float without trailing zeros, so 240.0f is noted as "240" and 0.5f
    // as "0.5"; the expected lists rely on that spelling.
    void note(const char* what, float a, float b) {
        std::ostringstream line;
        line << what << " " << a << " " << b;
        lines.push_back(line.str());
    }
};

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event press(int x, int y) {
    return mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
}
SDL_Event release(int x, int y) {
    return mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
}

SDL_Event motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat;
    return event;
}

SDL_Event window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

class DesktopInputTest : public ::testing::Test {
protected:
    Recorder recorder_;
    // Built with recorder_, so it has to be declared after it. Until a window size is set, points
    // are only flipped: (100, 100) comes out as (100, 700).
    DesktopInput input_{recorder_, 480.0f, 800.0f};
};

TEST_F(DesktopInputTest, WindowPointsMapToDesignPointsAxisByAxis) {
    struct Case {
        int windowWidth, windowHeight;
        int x, y;
        float designX, designY;
    };
    const Case cases[] = {
        {480, 800, 0, 0, 0.0f, 800.0f},        // top left corner
        {480, 800, 240, 800, 240.0f, 0.0f},    // bottom edge
        {960, 800, 480, 200, 240.0f, 600.0f},  // twice as wide: x halves, y unchanged
        {240, 1600, 120, 400, 240.0f, 600.0f},
        {720, 400, 180, 100, 120.0f, 600.0f},  // wide and short: stretched on both axes
    };
    // In the 720x400 window x is scaled by 480/720 and y by 800/400 before the flip: (180, 100)
    // gives 120 and 800 - 200 = 600. One input_ takes all the sizes in turn, so each call must
    // fully replace the size before.
    for (const Case& c : cases) {
        input_.setWindowSize(c.windowWidth, c.windowHeight);
        EXPECT_FLOAT_EQ(input_.designX(static_cast<float>(c.x)), c.designX)
            << c.windowWidth << "x" << c.windowHeight;
        EXPECT_FLOAT_EQ(input_.designY(static_cast<float>(c.y)), c.designY)
            << c.windowWidth << "x" << c.windowHeight;
    }
}

TEST_F(DesktopInputTest, TheLeftButtonIsOneTouchInAStretchedWindow) {
    // At 960x400 x halves and y doubles before the flip, so the press at (480, 100) becomes (240,
    // 800 - 200) = (240, 600).
    input_.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 960, 400));
    input_.handle(motion(10, 10));  // hovering is not a touch
    input_.handle(press(480, 100));
    input_.handle(press(500, 100));  // a second press while held is ignored
    input_.handle(motion(240, 200));
    input_.handle(release(240, 300));
    input_.handle(motion(300, 300));
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
    EXPECT_EQ(recorder_.lines,
              (std::vector<std::string>{"down 240 600", "move 120 400", "up 120 200"}));
}

// A cancel carries the last point inside the window, not the outside one: the motion to x = -5
// gives "cancel 120 700". The touch is then over, so coming back in and releasing add nothing
// until the next press.
TEST_F(DesktopInputTest, LeavingTheWindowWhileHeldCancelsTheTouch) {
    input_.handle(press(100, 100));
    input_.handle(motion(120, 100));
    input_.handle(motion(-5, 100));  // the captured mouse is outside now
    input_.handle(motion(100, 100));
    input_.handle(release(100, 100));
    input_.handle(press(100, 100));
    input_.handle(window(SDL_WINDOWEVENT_LEAVE));
    input_.handle(press(200, 200));
    input_.handle(release(200, 900));  // released below the window
    EXPECT_EQ(recorder_.lines, (std::vector<std::string>{
                                   "down 100 700", "move 120 700", "cancel 120 700", "down 100 700",
                                   "cancel 100 700", "down 200 600", "cancel 200 600"}));
}

TEST_F(DesktopInputTest, BackKeysOncePerPress) {
    input_.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input_.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat
    input_.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    input_.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    input_.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5));
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 5, 5));
    input_.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    // The four are Escape, Backspace, SDLK_AC_BACK and the mouse's X1 button, each reported on the
    // way down; the releases, the repeat and Return add nothing.
    EXPECT_EQ(recorder_.lines, (std::vector<std::string>(4, "back")));
}

// Opposite keys held together sum to 0: Right with A gives 0.5 - 0.5, and letting go of Right
// leaves A alone at -0.5. A key-up therefore has to work from the keys still held and not simply
// reset the axis.
TEST_F(DesktopInputTest, HeldDirectionKeysTilt) {
    input_.handle(key(SDL_KEYDOWN, SDLK_RIGHT));
    input_.handle(key(SDL_KEYDOWN, SDLK_RIGHT, 1));  // repeat: same reading, nothing new
    input_.handle(key(SDL_KEYDOWN, SDLK_w));
    input_.handle(key(SDL_KEYDOWN, SDLK_a));  // left and right cancel out
    input_.handle(key(SDL_KEYUP, SDLK_RIGHT));
    input_.handle(key(SDL_KEYUP, SDLK_a));
    input_.handle(key(SDL_KEYDOWN, SDLK_DOWN));
    input_.handle(key(SDL_KEYUP, SDLK_DOWN));
    input_.handle(key(SDL_KEYUP, SDLK_w));
    EXPECT_EQ(recorder_.lines,
              (std::vector<std::string>{"tilt 0.5 0", "tilt 0.5 0.5", "tilt 0 0.5", "tilt -0.5 0.5",
                                        "tilt 0 0.5", "tilt 0 0", "tilt 0 0.5", "tilt 0 0"}));
}

// Going away first ends what is in progress: the touch is cancelled and the tilt returns to 0 0
// before the background line. Left is never released here, yet no tilt follows on return, so a key
// held while leaving is forgotten.
TEST_F(DesktopInputTest, MinimiseAndFocusLossAreOneTripToTheBackground) {
    input_.handle(key(SDL_KEYDOWN, SDLK_LEFT));
    input_.handle(press(100, 100));
    input_.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    input_.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    input_.handle(press(100, 100));  // no touches while away
    input_.handle(window(SDL_WINDOWEVENT_RESTORED));
    input_.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    input_.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    input_.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(recorder_.lines,
              (std::vector<std::string>{"tilt -0.5 0", "down 100 700", "cancel 100 700", "tilt 0 0",
                                        "background", "foreground", "background", "foreground"}));
}

TEST_F(DesktopInputTest, ClosingTheWindowCancelsTheTouchAndQuits) {
    // The touch has to be cancelled before quit is passed on, so that the game does not end with a
    // finger still down.
    input_.handle(press(100, 100));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(input_.handle(quit));
    EXPECT_EQ(recorder_.lines,
              (std::vector<std::string>{"down 100 700", "cancel 100 700", "quit"}));
}

}  // namespace
}  // namespace engine
