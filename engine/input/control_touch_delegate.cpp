/*
 * Remembers a control's touch priority and swallowing choice and passes them to the shared
 * dispatcher when the control starts taking touches.
 */
#include "engine/input/control_touch_delegate.h"

namespace engine {

void ControlTouchDelegate::setTouchPriority(int priority) {
    priority_ = priority;
    TouchDispatcher::shared().setPriority(this, priority);  // else taken on starting
}

void ControlTouchDelegate::startTakingTouches() {
    TouchDispatcher::shared().addDelegate(this, priority_, swallows_);
}

void ControlTouchDelegate::stopTakingTouches() {
    TouchDispatcher::shared().removeDelegate(this);
}

}  // namespace engine
