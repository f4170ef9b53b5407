#pragma once

#include "engine/scene/scene.h"

// The main menu's scene.
class CMainUIScene {
public:
    // A new scene holding a new main menu (tag 1000).
    static engine::Scene* scene();
};
