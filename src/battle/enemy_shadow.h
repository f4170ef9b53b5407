#pragma once

#include "engine/base/ref_ptr.h"
#include "engine/sprites/sprite.h"

// The ground shadow of an enemy plane or a helicopter. It is a picture in the enemy's parent,
// not a child of the enemy, so that it lies under every plane; it keeps to the lower-right
// corner of the enemy's box and turns with it.
class EnemyShadow {
public:
    // Puts the shadow picture `frame` by `enemy` into the enemy's parent; nothing without one.
    void add(const engine::Node* enemy, const char* frame);
    // Keeps the shadow by the enemy as it moves and turns.
    void follow(const engine::Node* enemy);
    void remove();

private:
    engine::RefPtr<engine::Sprite> sprite_;
};
