#pragma once

#include "battle/entity.h"
#include "state/records.h"

// An enemy plane, the mine layer or a mine, tagged 10000. It starts at the spawn record's
// startPos, flies the route of its attitude, fires its weapon, and on death scores, counts the
// kill, shows its pop-ups and may drop an item. Callers add it to the battle layer with
// z-order 31 (laid mines 30).
class CEnemySprite : public Entity {
public:
    // spawn.kind must equal kind. Never null.
    static CEnemySprite* createEnemy(ENEMY_KINDS kind, FLY_DATA spawn, ENEMY_WEAPON weapon);

    void underAttack(int damage) override;
    bool isCheck() override;
};
