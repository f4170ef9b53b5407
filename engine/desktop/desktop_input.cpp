/*
 * Sorts SDL events by type and turns them into calls on the target, keeping just enough state to
 * make those calls consistent. A touch runs from one down to exactly one up or cancel, tracked by
 * `touching_` and the last point inside the window. Held direction keys are bits from which the
 * tilt is worked out afresh after a change. Going to the background first ends the touch and
 * levels the tilt. The window size must be current before mouse events are handled, since both the
 * mapping and the inside test use it.
 */
#include "engine/desktop/desktop_input.h"

#include <SDL.h>

namespace engine {
namespace {

// One bit each, so held keys combine: left and up together are 1 | 4 = 5. Zero is left free to
// mean "not a direction key".
enum Direction : std::uint8_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

std::uint8_t directionOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return kLeft;
        case SDLK_RIGHT:
        case SDLK_d:
            return kRight;
        case SDLK_UP:
        case SDLK_w:
            return kUp;
        case SDLK_DOWN:
        case SDLK_s:
            return kDown;
        default:
            return 0;
    }
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

}  // namespace

// Until `setWindowSize` is called the window is taken to be as large as the design. `fit_` reads
// the window members, so they must stay declared before it.
DesktopInput::DesktopInput(DesktopInputTarget& target, float designWidth, float designHeight)
    : target_(target),
      designWidth_(designWidth),
      designHeight_(designHeight),
      windowWidth_(static_cast<int>(designWidth)),
      windowHeight_(static_cast<int>(designHeight)),
      fit_(designWidth, designHeight, windowWidth_, windowHeight_) {}

void DesktopInput::setWindowSize(int width, int height) {
    // An empty size is ignored and the last usable mapping stays in force.
    if (width > 0 && height > 0) {
        windowWidth_ = width;
        windowHeight_ = height;
        fit_ = ExactFit(designWidth_, designHeight_, width, height);
    }
}

float DesktopInput::designX(float windowX) const {
    return fit_.toDesignX(windowX);
}

float DesktopInput::designY(float windowY) const {
    return fit_.toDesignY(windowY);
}

// The far edges are outside: in a window 480 wide, x runs from 0 to 479.
bool DesktopInput::insideWindow(int x, int y) const {
    return x >= 0 && y >= 0 && x < windowWidth_ && y < windowHeight_;
}

bool DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return handleMouseButton(event, true);
        case SDL_MOUSEBUTTONUP:
            return handleMouseButton(event, false);
        case SDL_MOUSEMOTION:
            return handleMouseMotion(event);
        case SDL_KEYDOWN:
            return handleKey(event, true);
        case SDL_KEYUP:
            return handleKey(event, false);
        case SDL_WINDOWEVENT:
            return handleWindow(event);
        case SDL_QUIT:
            // The target sees the touch end before it hears of the quit.
            cancelTouch();
            target_.quit();
            return true;
        default:
            return false;
    }
}

bool DesktopInput::handleMouseButton(const SDL_Event& event, bool down) {
    const SDL_MouseButtonEvent& button = event.button;
    // Acts on the press alone, but the release is claimed as well. This comes before the
    // background test, so the button works there too.
    if (button.button == SDL_BUTTON_X1) {
        if (down) {
            target_.backKey();
        }
        return true;
    }
    if (button.button != SDL_BUTTON_LEFT || inBackground_) {
        return false;
    }
    float x = designX(static_cast<float>(button.x));
    float y = designY(static_cast<float>(button.y));
    if (down) {
        // A second press during a touch is refused, which keeps downs and ups paired.
        if (touching_ || !insideWindow(button.x, button.y)) {
            return false;
        }
        touching_ = true;
        lastX_ = x;
        lastY_ = y;
        target_.touchDown(x, y);
        return true;
    }
    if (!touching_) {
        return false;  // the touch was cancelled, or began before we had focus
    }
    touching_ = false;
    // A release outside becomes a cancel at the last point inside, so the target is not given a
    // touch point beyond the design area.
    if (!insideWindow(button.x, button.y)) {
        target_.touchCancel(lastX_, lastY_);
        return true;
    }
    target_.touchUp(x, y);
    return true;
}

bool DesktopInput::handleMouseMotion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (!touching_) {
        return false;
    }
    if (!insideWindow(motion.x, motion.y)) {
        // Later motion is ignored until a new press, even if the mouse comes back with the button
        // held.
        cancelTouch();
        return true;
    }
    lastX_ = designX(static_cast<float>(motion.x));
    lastY_ = designY(static_cast<float>(motion.y));
    target_.touchMove(lastX_, lastY_);
    return true;
}

bool DesktopInput::handleKey(const SDL_Event& event, bool down) {
    SDL_Keycode key = event.key.keysym.sym;
    if (isBackKey(key)) {
        // Holding the key down counts as one press; its repeats and its release are claimed
        // without effect.
        if (down && event.key.repeat == 0) {
            target_.backKey();
        }
        return true;
    }
    std::uint8_t direction = directionOf(key);
    if (direction == 0) {
        return false;
    }
    if (down) {
        heldDirections_ |= direction;
    } else {
        heldDirections_ &= static_cast<std::uint8_t>(~direction);
    }
    // A key repeat sets a bit that is already set, so the tilt comes out the same and nothing is
    // sent.
    updateTilt();
    return true;
}

bool DesktopInput::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setWindowSize(event.window.data1, event.window.data2);
            return true;
        case SDL_WINDOWEVENT_LEAVE:
            cancelTouch();
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            goToBackground();
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            comeToForeground();
            return true;
        default:
            return false;
    }
}

// The flag drops before the target is called, and without a touch nothing happens, so several
// causes in a row give one cancel.
void DesktopInput::cancelTouch() {
    if (touching_) {
        touching_ = false;
        target_.touchCancel(lastX_, lastY_);
    }
}

void DesktopInput::goToBackground() {
    // Minimising can bring both a minimised and a focus-lost event; only the first one counts.
    // `comeToForeground` does the same for restoring.
    if (inBackground_) {
        return;
    }
    cancelTouch();
    // Key releases are not seen while the window has no focus: forget what was held.
    heldDirections_ = 0;
    // Sent before `enterBackground`, so the target goes to the background with a level reading.
    updateTilt();
    inBackground_ = true;
    target_.enterBackground();
}

void DesktopInput::comeToForeground() {
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    target_.enterForeground();
}

// Adds up the held bits, so opposite keys cancel out: left and up give (-0.5, 0.5), and adding
// right gives (0, 0.5). The target hears only of a changed reading.
void DesktopInput::updateTilt() {
    float x = 0.0f;
    float y = 0.0f;
    if (heldDirections_ & kLeft) {
        x -= kKeyTilt;
    }
    if (heldDirections_ & kRight) {
        x += kKeyTilt;
    }
    if (heldDirections_ & kUp) {
        y += kKeyTilt;
    }
    if (heldDirections_ & kDown) {
        y -= kKeyTilt;
    }
    if (x != tiltX_ || y != tiltY_) {
        tiltX_ = x;
        tiltY_ = y;
        target_.tilt(x, y);
    }
}

}  // namespace engine
