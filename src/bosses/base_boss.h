#pragma once

#include "battle/entity.h"
#include "engine/math/geometry.h"

// Base of every boss: an entity tagged 12000 that the battle layer adds with z-order 34.
// Player bullets and the super bomb test their own box against getCurBoundbox() while isCheck()
// is true.
class BaseBoss : public Entity {
public:
    // The current hit rectangle in the battle layer's coordinates.
    virtual engine::Rect getCurBoundbox() = 0;
    // Run once when the boss is destroyed: in the endless level the next endless wave, otherwise
    // the level is cleared.
    virtual void died();

protected:
    BaseBoss() = default;
};
