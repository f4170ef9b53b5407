#pragma once

#include <vector>

#include "battle/bullet_data.h"
#include "engine/math/geometry.h"

// The volley patterns of the six planes' own guns.
namespace player_volleys {

// One bullet of a volley: its data, its picture, and where it starts relative to the plane's
// centre, in units of the bullet's own content size.
struct Shot {
    BULLET_DATA data;
    BULLET_KINDS picture = 0;
    engine::Point offset;
};

// The bullets of one volley in creation order. `fireClock` (seconds the guns have run) drives
// the sweep of plane kind 4. An unknown plane kind or fire power gives no bullet.
std::vector<Shot> volley(int planeKind, int powerLevel, int attack, float fireClock);

}  // namespace player_volleys
