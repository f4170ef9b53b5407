#pragma once

#include "engine/scene/layer.h"

// The pop-up before a battle, where boosts are bought with dollars. The battle layer adds it
// with z-order 2000 over a paused director; its start button resumes the battle.
class PrestartLayer : public engine::Layer {
public:
    // Null when initialisation fails.
    static PrestartLayer* create();
};
