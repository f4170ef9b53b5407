#pragma once

#include <cmath>

#include "engine/math/geometry.h"

// The battle's angle rules. Rotations are the engine's: clockwise degrees, 0 pointing up.
namespace battle_angles {

constexpr float kDegreesPerRadian = 57.29578f;

// The rotation that points along `direction`: atan(x / y), moved into the lower half when y is
// negative, so the result lies between -90 and 270. The zero vector points up (0) rather than
// giving a rotation that is not a number.
inline float rotationToward(engine::Point direction) {
    if (direction.x == 0.0f && direction.y == 0.0f) {
        return 0.0f;
    }
    float degrees = std::atan(direction.x / direction.y) * kDegreesPerRadian;
    if (direction.y < 0.0f) {
        degrees = direction.x < 0.0f ? std::fabs(degrees) + 180.0f : 180.0f - std::fabs(degrees);
    }
    return degrees;
}

// The unit vector that a rotation points along: (sin, cos) of it.
inline engine::Point directionOf(float rotation) {
    return engine::Point{0.0f, 1.0f}.rotatedBy(-engine::degreesToRadians(rotation));
}

// `vector` turned clockwise by `degrees`, the way a node's rotation turns its content.
inline engine::Point turnedClockwise(engine::Point vector, float degrees) {
    return vector.rotatedBy(-engine::degreesToRadians(degrees));
}

}  // namespace battle_angles
