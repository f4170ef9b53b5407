#pragma once

#include "engine/scene/node.h"

// Base of every enemy, boss and boss drone: a node that player bullets and the super bomb can
// hit. It sits in the battle layer's list of targets by its tag (10000 to 14000).
class Entity : public engine::Node {
public:
    // Takes a hit of `damage` points (always positive). The super bomb hits enemy planes,
    // helicopters and ground units without asking isCheck(), so every class ignores hits that
    // come when it cannot be hurt.
    virtual void underAttack(int damage) = 0;
    // True while the object may be hit or chosen as a homing target now.
    virtual bool isCheck() = 0;

protected:
    Entity() = default;
};
