#pragma once

#include <cstdint>

#include "engine/desktop/desktop_input_target.h"
#include "engine/math/exact_fit.h"

union SDL_Event;

namespace engine {

// Turns SDL events into game input:
// - the left mouse button is the one touch: down, moves while held, up; leaving the window
//   while held cancels it;
// - Escape, Backspace, the Android back key and the mouse's back button are the back key;
// - arrow keys or WASD give a tilt reading while held;
// - minimising the window or losing focus sends the app to the background, restoring it or
//   regaining focus brings it back;
// - closing the window quits.
// Window coordinates become design points through the exact-fit mapping: each axis is
// stretched on its own, and y is turned to point up.
class DesktopInput {
public:
    // How far a held direction key tilts the "device", in g.
    static constexpr float kKeyTilt = 0.5f;

    DesktopInput(DesktopInputTarget& target, float designWidth, float designHeight);

    // The window's size in the units of its mouse events.
    void setWindowSize(int width, int height);

    // True when the event meant something to the game.
    bool handle(const SDL_Event& event);

    // Window coordinates (origin top left, y down) to design points (origin bottom left, y up).
    float designX(float windowX) const;
    float designY(float windowY) const;

    bool inBackground() const { return inBackground_; }

private:
    bool handleMouseButton(const SDL_Event& event, bool down);
    bool handleMouseMotion(const SDL_Event& event);
    bool handleKey(const SDL_Event& event, bool down);
    bool handleWindow(const SDL_Event& event);
    bool insideWindow(int x, int y) const;
    void cancelTouch();
    void goToBackground();
    void comeToForeground();
    void updateTilt();

    DesktopInputTarget& target_;
    float designWidth_;
    float designHeight_;
    int windowWidth_;
    int windowHeight_;
    ExactFit fit_;  // design points to window coordinates
    bool touching_ = false;
    float lastX_ = 0.0f;  // design point of the touch's last event
    float lastY_ = 0.0f;
    bool inBackground_ = false;
    // Held direction keys, one bit each.
    std::uint8_t heldDirections_ = 0;
    float tiltX_ = 0.0f;
    float tiltY_ = 0.0f;
};

}  // namespace engine
