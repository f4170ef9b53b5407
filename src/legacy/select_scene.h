#pragma once

#include "engine/scene/scene.h"

// The older plane choice's scene. Only the older screens open it.
class CSelectScene {
public:
    CSelectScene() = delete;
    // A new scene holding a new CSelectLayer.
    static engine::Scene* scene();
};
