#pragma once

#include "engine/scene/scene.h"

// The older mission set-up's scene. Only the older level list opens it.
class CMissionScene {
public:
    CMissionScene() = delete;
    // A new scene holding a new CMissionLayer.
    static engine::Scene* scene();
};
