#pragma once

#include <cstdlib>

// A uniform value in [0, 1). Every random number of the game comes from lrand48, so that a seed
// given to srand48 replays a whole run.
inline double randomUnit() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}
