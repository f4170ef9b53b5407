#pragma once

#include "engine/scene/scene.h"

// Where the upgrade screen's confirm button returns: 0 a new main menu (the screen replaced the
// main menu), 1 pop back to the battle scene under it (the result pop-up pushed it).
extern int m_type;

class UpgPage {
public:
    static engine::Scene* scene();
};
