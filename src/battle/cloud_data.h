#pragma once

#include "engine/math/geometry.h"

namespace engine {
class Sprite;
}

// One cloud of the battle's two cloud rows. The sprite is a child of the battle layer; the
// record only points at it. The layer fills every field before the cloud is used.
struct CLOUD_DATA {
    float speed = 0.0f;  // points per second
    engine::Sprite* sprite = nullptr;
    engine::Point dir;    // unit direction of travel
    bool active = false;  // the cloud moves only while true
};
