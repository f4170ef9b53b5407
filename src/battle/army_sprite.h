#pragma once

#include "battle/entity.h"
#include "state/records.h"

// A ground unit, tagged 11000; the battle layer adds it with z-order 11, under the planes. It
// scrolls with the map.
class CArmySprite : public Entity {
public:
    // Never null.
    static CArmySprite* createArmy(ARMY_KINDS kind, LAND_DATA spawn);

    void underAttack(int damage) override;
    bool isCheck() override;
};
