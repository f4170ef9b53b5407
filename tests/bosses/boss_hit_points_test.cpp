// The mission hit points of each fight stage of the five-part, gun-turret and twin-gun bosses,
// and the propeller boss's straight shot by class: its damage and where it leaves.
#include <gtest/gtest.h>

#include <vector>

#include "boss_fixture.h"
#include "bosses/boss_five.h"
#include "bosses/boss_four.h"
#include "bosses/boss_six.h"
#include "bosses/boss_two.h"

namespace {

class BossHitPoints : public SpriteBossFixture {
protected:
    // The hit points the boss starts each of its fights with, each fight emptied in one hit.
    template <class Boss>
    std::vector<int> fightHitPoints(int number, int fights) {
        std::vector<int> found;
        auto* boss = enter<Boss>(number);
        for (int fight = 0; fight < fights; ++fight) {
            if (!reachStage(2 + 2 * fight)) {
                ADD_FAILURE() << "fight " << fight + 1 << " never began";
                break;
            }
            found.push_back(boss->bossFrame().hp);
            boss->underAttack(boss->bossFrame().hp);
        }
        boss->removeSelf();
        clearLayer();
        return found;
    }
};

TEST_F(BossHitPoints, EachMissionFightStartsWithItsOwnHitPoints) {
    const struct {
        int level;
        std::vector<int> hp;
    } cases[] = {
        {4, {15000, 20000}},
        {5, {15000, 15000, 9000}},
        {6, {27500, 27500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        playLevel(c.level);
        const int fights = static_cast<int>(c.hp.size());
        std::vector<int> found;
        if (c.level == 4) {
            found = fightHitPoints<CBossFour>(4, fights);
        } else if (c.level == 5) {
            found = fightHitPoints<CBossFive>(5, fights);
        } else {
            found = fightHitPoints<CBossSix>(6, fights);
        }
        EXPECT_EQ(found, c.hp);
    }
}

TEST_F(BossHitPoints, PropellerStraightShotHitsHarderThanItsRepeats) {
    const struct {
        int number;
        int damage;
    } cases[] = {{2, 30}, {8, 10}, {14, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        playLevel(c.number);
        auto* boss = enter<CBossTwo>(c.number);
        const float bodyHeight = partShowing(boss, "Boss02_Base.png")->contentSize().height;
        ASSERT_TRUE(reachStage(2, 15.0f));
        boss->underAttack(boss->bossFrame().hp);
        ASSERT_TRUE(reachStage(4, 15.0f));
        layer_->added.clear();
        advanceSeconds(2.5f);  // to the top point and its three shots
        std::vector<Added> straight;
        for (const Added& b : bullets()) {
            if (velocities({b})[0].x == 0 && velocities({b})[0].y == -200) {
                straight.push_back(b);
            }
        }
        ASSERT_GE(straight.size(), 3u);
        for (const Added& shot : straight) {
            EXPECT_EQ(dynamic_cast<CBullet*>(shot.node.get())->getData().damage, c.damage);
            EXPECT_EQ(shot.zOrder, 30);
        }
        // The first three leave from the top point, (0.5 W, 0.9 H - 70), half a body below it.
        EXPECT_NEAR(straight[0].position.x, 240, 0.01f);
        EXPECT_NEAR(straight[0].position.y, 650 - 0.5f * bodyHeight, 0.01f);
        boss->removeSelf();
        clearLayer();
    }
}

}  // namespace
