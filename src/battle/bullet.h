#pragma once

#include "battle/bullet_data.h"
#include "engine/sprites/sprite.h"

// Every bullet of either side. The creator sets its position (and may turn it) and adds it to a
// parent: in a battle the battle layer (z-order 30, 31 or 35 for enemy bullets, 40 for player
// bullets), which routes it by its tag; outside a battle any node (it then hits nothing). From
// then on it moves, tests its hits and removes itself once it has left the window.
class CBullet : public engine::Sprite {
public:
    // tag: 30000 enemy bullet, 40000 player bullet. Never null.
    static CBullet* createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind);

    // The motion type (data.type), not the picture: 5 is the homing rocket.
    int getKind() const;
    // Marks the bullet for removal; it leaves its parent in its next update.
    void removeSelf();
    // True while the bullet flies (not exploding, not being removed).
    bool isCheck() const;
    // A hit on the bullet; only enemy homing rockets are ever hit.
    void underAttack(int damage);
};
