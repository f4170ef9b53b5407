#pragma once

#include "engine/sprites/sprite.h"
#include "state/records.h"

// A pick-up item. The creator places it where something died and adds it to the battle layer
// with z-order 42; it drifts, bounces off the window's sides, shrinks, expires, and gives its
// effect to the player's plane when the two touch.
class CItemSprite : public engine::Sprite {
public:
    // kind 0 draws a random kind. Never null.
    static CItemSprite* createItem(ITEM_KINDS kind);
};
