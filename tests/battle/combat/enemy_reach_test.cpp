// Where helicopters and ground units can be hit, what touching a helicopter costs, and where
// what they drop lands.

#include "enemy_fixture.h"

namespace {

class EnemyReach : public EnemyTest {
protected:
    // Steps until an item is added to the sky (at most `seconds`); its record, or null.
    const Added* droppedItem(float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            step();
            for (const Added& added : sky_->added) {
                if (dynamic_cast<CItemSprite*>(added.node.get())) {
                    return &added;
                }
            }
        }
        return nullptr;
    }
};

// Helicopters and ground units are centred on their position; the enemy planes' margin is 60.
TEST_F(EnemyReach, HelicoptersAndGroundUnitsCannotBeHitInTheTopSeventyPoints) {
    const struct {
        float y;
        bool hittable;
    } cases[] = {{729, true}, {730, false}, {731, false}, {739, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(addHelicopter(ENEMY_HELICOPTER_2, {240, c.y})->isCheck(), c.hittable)
            << "helicopter";
        EXPECT_EQ(addGroundUnit(ARMY_UNIT_1, {240, c.y})->isCheck(), c.hittable) << "ground unit";
    }
}

// Drops come six times in ten once the drop clock allows; each try is a fresh enemy.
TEST_F(EnemyReach, AHelicopterDropsWhereItIsWhenItsExplosionEnds) {
    game().upDateGameTime(10);
    const Added* item = nullptr;
    engine::RefPtr<CHelicopterSprite> made;
    for (int tries = 0; tries < 20 && !item; ++tries) {
        made = addHelicopter(ENEMY_HELICOPTER_1, {160, 800});
        stepActionTo(1.0f);  // down to (160, 560)
        made->underAttack(100000);
        item = droppedItem(5);
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->zOrder, 42);
    EXPECT_EQ(item->position, made->position());
    EXPECT_NEAR(item->position.y, 560, 1);
}

// The wreck keeps scrolling with the ground while it explodes.
TEST_F(EnemyReach, AGroundUnitDropsWhereItsWreckIsWhenTheExplosionEnds) {
    game().upDateGameTime(10);
    const Added* item = nullptr;
    engine::RefPtr<CArmySprite> made;
    for (int tries = 0; tries < 20 && !item; ++tries) {
        made = addGroundUnit(ARMY_UNIT_1, {240, 600});
        step();
        made->underAttack(100000);
        item = droppedItem(5);
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->zOrder, 42);
    EXPECT_NEAR(item->position.x, 240, 1e-3);
    EXPECT_NEAR(item->position.y, made->position().y, 110.0f / 60 + 1e-3);
    EXPECT_LT(item->position.y, 590) << "not the spawn point";
}

// Both kinds attack for 13; a contact adds a thousand, which no plane survives.
TEST_F(EnemyReach, TouchingAHelicopterCostsThePlaneItsAttackPlusAThousand) {
    for (ENEMY_KINDS kind : {ENEMY_HELICOPTER_1, ENEMY_HELICOPTER_2}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        EXPECT_EQ(addHelicopter(kind, {240, 600})->contactDamage(), 1013);
    }
}

}  // namespace
