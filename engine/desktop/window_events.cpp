#include "engine/desktop/window_events.h"

#include <SDL.h>

#include "engine/desktop/desktop_input.h"
#include "engine/desktop/director_input.h"
#include "engine/render/screen.h"
#include "engine/scene/director.h"

namespace engine {

// Desktop input, queued on the director for the next frame. Closing the window is kept for
// the caller's loop to see instead of ending the director at once.
class WindowEvents::Target : public DirectorInput {
public:
    Target() : DirectorInput(Director::shared()) {}

    void quit() override { quit_ = true; }
    bool quitAsked() const { return quit_; }

private:
    bool quit_ = false;
};

WindowEvents::WindowEvents(Screen& screen) : screen_(screen), target_(std::make_unique<Target>()) {
    Size design = Director::shared().winSize();
    input_ = std::make_unique<DesktopInput>(*target_, design.width, design.height);
}

WindowEvents::~WindowEvents() = default;

bool WindowEvents::pump() {
    if (SDL_Window* window = screen_.window()) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        input_->setWindowSize(width, height);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        input_->handle(event);
    }
    return !target_->quitAsked();
}

bool WindowEvents::inBackground() const {
    return input_->inBackground();
}

void WindowEvents::wait(int milliseconds) {
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace engine
