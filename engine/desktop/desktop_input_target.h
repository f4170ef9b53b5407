#pragma once

namespace engine {

// What a desktop player's mouse, keys and window do, already in the game's terms: one touch in
// design points, the back key, a tilt reading, and the app's background and foreground hooks.
class DesktopInputTarget {
public:
    virtual ~DesktopInputTarget() = default;
    virtual void touchDown(float x, float y) = 0;
    virtual void touchMove(float x, float y) = 0;
    virtual void touchUp(float x, float y) = 0;
    virtual void touchCancel(float x, float y) = 0;
    virtual void backKey() = 0;
    // Acceleration in g along the portrait screen's axes (x to the right, y up).
    virtual void tilt(float ax, float ay) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // The window was closed.
    virtual void quit() = 0;
};

}  // namespace engine
