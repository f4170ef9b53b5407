// Ramming in every level: an enemy plane that flies into the player's plane costs it the
// plane's attack as raised for the level, and its pop-ups stand where the enemy was.

#include <string>
#include <vector>

#include "battle/assess.h"
#include "battle/enemy_sprite.h"
#include "combat_fixture.h"

namespace {

class Ramming : public CombatTest {
protected:
    // A battle of the level with the plane parked at kPlaneSpot and past its protection.
    CPlayerSprite* parkedPlane(int levelId) {
        parkInBattle(levelId);
        advanceSeconds(2.05f);
        return player();
    }
    static int hitPoints(const CPlayerSprite* plane) {
        return static_cast<int>(plane->getHPPercentage() * 60 + 0.5f);
    }
    // A plane of kind 0 that stays where it is put (route 15).
    static CEnemySprite* standingEnemy(engine::Point at) {
        FLY_DATA spawn;
        spawn.attitude = 15;
        spawn.startPos = at;
        spawn.kind = ENEMY_PLANE_1;
        return CEnemySprite::createEnemy(ENEMY_PLANE_1, spawn, WEAPON_NONE);
    }
};

// An enemy plane's attack is 13 raised by 2 a level; the player's plane of kind 0 (armour 5)
// loses all of it but its armour.
TEST_F(Ramming, CostsThePlaneTheAttackRaisedByTwoALevel) {
    const struct {
        int level;
        int loss;
    } cases[] = {{1, 8}, {2, 10}, {5, 16}, {15, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        CPlayerSprite* plane = parkedPlane(c.level);
        ASSERT_EQ(hitPoints(plane), 60);
        // Under the plane, clear of its own fire.
        add(standingEnemy(plane->position() - engine::Point{0, 45}), 31);
        step();
        EXPECT_EQ(hitPoints(plane), 60 - c.loss);
    }
}

TEST_F(Ramming, ThePopUpsStandAtTheEnemysPositionAndHalfItsHeightAbove) {
    CPlayerSprite* plane = parkedPlane(3);
    const engine::Point at = plane->position() - engine::Point{0, 45};
    add(standingEnemy(at), 31);
    step();
    std::vector<CAssess*> shown = layerChildren<CAssess>();
    ASSERT_EQ(shown.size(), 2u);
    const std::string first = shown[0]->displayedFrameName();
    EXPECT_TRUE(first == "CN_Assess01.png" || first == "CN_Assess02.png") << first;
    EXPECT_EQ(shown[0]->position(), at);
    EXPECT_EQ(shown[1]->displayedFrameName(), "CN_Assess03.png");
    EXPECT_EQ(shown[1]->position(), at + engine::Point(0, 33.5f));
}

}  // namespace
