#pragma once

#include "engine/math/geometry.h"

// The picture of a bullet: its picture number minus 1. Its frames are "Bullet_NN_MM.png" of the
// sheet "bullet/Bullet.plist".
using BULLET_KINDS = int;

// One bullet's parameters, copied into the bullet when it is created.
struct BULLET_DATA {
    int type = 0;        // motion type: 5 is the homing rocket, 7 the laser
    float speed = 0.0f;  // points per second along dir
    engine::Point dir;   // unit direction of flight, y up
    int damage = 0;      // handed to what the bullet hits
    float sway = 0.0f;   // sine amplitude (types 10 and 11) or sideways drift (types 12 and 13)
    int spare = 0;       // read by nothing
};

// A record of the four fields that every shooter sets.
inline BULLET_DATA bulletData(int type, float speed, engine::Point dir, int damage) {
    BULLET_DATA data;
    data.type = type;
    data.speed = speed;
    data.dir = dir;
    data.damage = damage;
    return data;
}
