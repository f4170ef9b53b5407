#pragma once

#include "engine/scene/layer.h"

// The revive offer shown when the player's last plane is lost: revive for 100 gold, or close
// into the lost battle's result. The battle layer tags it 2550 and adds it with z-order 2000.
class RebornLayer : public engine::ColourLayer {
public:
    static RebornLayer* create();
};
