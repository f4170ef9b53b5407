#pragma once

#include <optional>

#include "engine/math/geometry.h"

namespace engine {
class Node;
}

// The rotation that brings a barrel, which points straight down at rotation 0, onto `target`
// as seen from `pivot`: the target's bearing (clockwise from straight up, atan(dx / dy) moved
// into the lower half when dy < 0) plus 180. Empty when the target stands on the pivot, where
// no bearing exists.
std::optional<float> barrelRotationToward(engine::Point pivot, engine::Point target);

// Aims one gun of a boss or a drone at the player's plane: a timed turn the short way round, and
// the shot after it fires along the finished turn. The gun-turret boss, the twin guns and the
// drones share it.
class GunAim {
public:
    explicit GunAim(engine::Node* gun = nullptr) : gun_(gun) {}
    void setGun(engine::Node* gun) { gun_ = gun; }

    // Starts turning the gun over `seconds` toward the player's plane, as seen from `pivot` in
    // the battle layer's space; `owner` is the boss or drone on that layer. With no plane, or
    // the plane right on the pivot, the gun keeps its rotation.
    void lockOn(const engine::Node* owner, engine::Point pivot, float seconds = 0.5f);
    // The rotation to fire along. A turn still under way ends now: the shot comes as it ends,
    // which can be the frame of its last step.
    float fireRotation();

private:
    engine::Node* gun_;
};
