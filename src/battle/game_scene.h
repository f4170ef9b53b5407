#pragma once

#include "engine/scene/scene.h"

// The battle scene. The battle plays the game state's current level with its selected plane,
// so callers set both before building it.
class CGameScene {
public:
    // A new scene holding a new battle layer.
    static engine::Scene* scene();
};
