#pragma once

#include "engine/desktop/desktop_input_target.h"

namespace engine {

class Director;

// Hands a desktop player's mouse, keys and window events to the director's input injection, so
// they reach the game exactly as scripted or device input does. Closing the window ends the
// director.
class DirectorInput : public DesktopInputTarget {
public:
    explicit DirectorInput(Director& director) : director_(director) {}

    void touchDown(float x, float y) override;
    void touchMove(float x, float y) override;
    void touchUp(float x, float y) override;
    void touchCancel(float x, float y) override;
    void backKey() override;
    void tilt(float ax, float ay) override;
    void enterBackground() override;
    void enterForeground() override;
    void quit() override;

private:
    Director& director_;
};

}  // namespace engine
