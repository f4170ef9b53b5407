#pragma once

#include "engine/scene/scene.h"

// The level selection's scene.
class CLevelScene {
public:
    // A new scene holding a new level selection.
    static engine::Scene* scene();
};
