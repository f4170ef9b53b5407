/*
 * Drives the director from an SDL window. Each pass first updates the window size, then drains the
 * event queue into the director through DirectorInput, and then ticks, so a tick sees all input
 * that arrived before it. Closing the window only sets a flag, which the loop reads at the start
 * of its next pass.
 */
#include "engine/sprites/window_loop.h"

#include <SDL.h>

#include "engine/platform/desktop_input.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// The desktop's input, queued on the director for the next frame.
class DirectorInput : public DesktopInputTarget {
public:
    void touchDown(float x, float y) override { director().injectTouchDown({x, y}); }
    void touchMove(float x, float y) override { director().injectTouchMove({x, y}); }
    void touchUp(float x, float y) override { director().injectTouchUp({x, y}); }
    void touchCancel(float x, float y) override { director().injectTouchCancel({x, y}); }
    void backKey() override { director().injectBackKey(); }
    void tilt(float ax, float ay) override { director().injectTilt({ax, ay, 0, 0}); }
    void enterBackground() override { director().injectBackground(); }
    void enterForeground() override { director().injectForeground(); }
    void quit() override { quit_ = true; }

    bool quitAsked() const { return quit_; }

private:
    static Director& director() { return Director::shared(); }
    bool quit_ = false;
};

}  // namespace

void runWindowLoop(Screen& screen, std::optional<std::int64_t> frames) {
    Director& director = Director::shared();
    DirectorInput target;
    Size design = director.winSize();
    DesktopInput input(target, design.width, design.height);
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; };
    std::uint64_t firstFrame = director.frameCount();
    auto framesLeft = [&] {
        // Counts the director's frames from where the loop began: starting at 500 with a limit of
        // 3, it stops at 503. No limit means true each time, and a limit of 0 runs no pass.
        return !frames || director.frameCount() - firstFrame < static_cast<std::uint64_t>(*frames);
    };
    while (!target.quitAsked() && !director.hasEnded() && framesLeft()) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(screen.window(), &width, &height);
        // Done before the events are handled, so pointer positions are converted with the current
        // window size.
        input.setWindowSize(width, height);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            input.handle(event);
        }
        if (input.inBackground()) {
            director.tick(now());  // delivers the background notice; the loop then rests
            // With a null event SDL leaves what arrives in the queue, so the next pass still polls
            // it. The timeout wakes the loop at least about every 100 ms.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        double started = now();
        director.tick(started);
        if (!screen.vsync()) {
            double left = director.frameInterval() - (now() - started);
            // SDL_Delay takes whole milliseconds: with a 16.7 ms interval and a 5 ms tick, 11.7 ms
            // are left and the loop sleeps 11.
            if (left > 0.001) {
                SDL_Delay(static_cast<Uint32>(left * 1000));
            }
        }
    }
}

}  // namespace engine
