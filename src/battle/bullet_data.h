#pragma once

#include "engine/math/geometry.h"

// The picture of a bullet: its picture number minus 1. Its frames are "Bullet_NN_MM.png" of the
// sheet "bullet/Bullet.plist".
using BULLET_KINDS = int;

// The pictures that bring their own look to a bullet of any motion type.
namespace bullet_picture {
constexpr BULLET_KINDS kSineBall = 11;
constexpr BULLET_KINDS kCrescent = 13;
}  // namespace bullet_picture

// Motion types (BULLET_DATA::type). Any value not named here flies straight like kStraight.
namespace bullet_motion {
constexpr int kStraight = 0;
constexpr int kSpinning = 2;  // straight, the picture turning 360 degrees a second
constexpr int kSpinningToo = 3;
constexpr int kFireBall = 4;
constexpr int kHomingRocket = 5;  // enemy rockets can be shot down
constexpr int kSuperGun = 6;
constexpr int kLaser = 7;
constexpr int kThunderBall = 8;  // homes during its first 4 s of flight
constexpr int kSpread = 9;       // the spread shots of the player's guns: straight
constexpr int kSineBall = 10;    // a sideways sine, to the right first
constexpr int kSineBallMirrored = 11;
constexpr int kCrescent = 12;  // a growing drift to the right
constexpr int kCrescentMirrored = 13;
}  // namespace bullet_motion

// One bullet's parameters, copied into the bullet when it is created.
struct BULLET_DATA {
    int type = 0;        // motion type, one of bullet_motion's
    float speed = 0.0f;  // points per second along dir
    engine::Point dir;   // unit direction of flight, y up
    int damage = 0;      // handed to what the bullet hits
    float sway = 0.0f;   // sine amplitude (the sine balls) or sideways drift (the crescents)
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
