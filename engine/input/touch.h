#pragma once

#include "engine/math/geometry.h"

namespace engine {

// One finger on the screen, in design points (origin at the bottom left, y up).
struct Touch {
    int id = 0;
    Point location;          // where it is now
    Point previousLocation;  // where it was at the last event
    Point startLocation;     // where it came down
};

// A reading of the accelerometer in units of g, device-portrait axes (x to the right, y up the
// screen, z out of it), and its time in seconds.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

}  // namespace engine
