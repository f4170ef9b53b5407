#pragma once

#include "engine/input/touch_dispatcher.h"

namespace engine {

// The touch side of a control that takes touches while its node runs (menus, sliders, scroll
// views): the control starts taking touches when it enters and stops when it leaves; a
// priority set meanwhile applies at once while it takes them, else when it next starts. The
// registration ends with the control at the latest.
class ControlTouchDelegate : public TouchDelegate {
public:
    void setTouchPriority(int priority);

protected:
    ControlTouchDelegate(int priority, bool swallows) : priority_(priority), swallows_(swallows) {}
    ~ControlTouchDelegate() override = default;

    // Registers with the dispatcher (again changes nothing but priority and swallowing).
    void startTakingTouches();
    void stopTakingTouches();

private:
    int priority_;
    bool swallows_;
};

}  // namespace engine
