#pragma once

#include "battle/entity.h"
#include "state/records.h"

// An attack helicopter (kinds 4 and 5), tagged 13000; the battle layer adds it with z-order 31.
class CHelicopterSprite : public Entity {
public:
    // Never null.
    static CHelicopterSprite* createHeli(ENEMY_KINDS kind, FLY_DATA spawn);

    void underAttack(int damage) override;
    bool isCheck() override;
};
