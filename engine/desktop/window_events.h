#pragma once

#include <memory>

namespace engine {

class Screen;
class DesktopInput;

// The window's events, turned into the director's input once per frame: the mouse as the
// touch, the back keys, key tilt, focus and minimising as background and foreground, all in
// design points through the exact fit of the window's current size.
class WindowEvents {
public:
    explicit WindowEvents(Screen& screen);
    ~WindowEvents();

    // Handles every waiting event; false once the window has been closed.
    bool pump();
    // True while the app is in the background (minimised or unfocused): nothing needs drawing,
    // so the caller can rest instead of spinning.
    bool inBackground() const;
    // Waits up to `milliseconds` for the next event.
    void wait(int milliseconds);

private:
    class Target;
    Screen& screen_;
    std::unique_ptr<Target> target_;
    std::unique_ptr<DesktopInput> input_;
};

}  // namespace engine
