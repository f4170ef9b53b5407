/*
 * Forwards each call to the matching director call at once and keeps no state, so events reach the
 * director in the order they were made.
 */
#include "engine/desktop/director_input.h"

#include "engine/scene/director.h"

namespace engine {

void DirectorInput::touchDown(float x, float y) {
    director_.injectTouchDown({x, y});
}
void DirectorInput::touchMove(float x, float y) {
    director_.injectTouchMove({x, y});
}
void DirectorInput::touchUp(float x, float y) {
    director_.injectTouchUp({x, y});
}
void DirectorInput::touchCancel(float x, float y) {
    director_.injectTouchCancel({x, y});
}
void DirectorInput::backKey() {
    director_.injectBackKey();
}
void DirectorInput::tilt(float ax, float ay) {
    director_.injectTilt(Acceleration{ax, ay, 0, 0});
}
void DirectorInput::enterBackground() {
    director_.injectBackground();
}
void DirectorInput::enterForeground() {
    director_.injectForeground();
}
// `WindowEvents::Target` overrides this to note the request for its loop instead of ending the
// director here.
void DirectorInput::quit() {
    director_.end();
}

}  // namespace engine
