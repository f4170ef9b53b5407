#pragma once

#include "engine/scene/node.h"

// One bomb of the super-bomb volley: it rises, explodes over the battle (hitting every target
// and clearing the enemy bullets) and removes itself. The battle layer adds it with z-order 20.
class CSuperBomb : public engine::Node {
public:
    static CSuperBomb* createSuperBomb();
};
