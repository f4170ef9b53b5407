// What every sprite boss fires in each stage: the motion, z-order and damage of its shots, by
// the real bullets' own records.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "boss_fixture.h"
#include "bosses/boss_five.h"
#include "bosses/boss_four.h"
#include "bosses/boss_frame.h"
#include "bosses/boss_seven.h"
#include "bosses/boss_six.h"
#include "bosses/boss_three.h"
#include "bosses/boss_two.h"

namespace {

// motion type, z-order, damage
using Shot = std::tuple<int, int, int>;

struct StageShots {
    int stage;
    float seconds;  // how long to watch it
    std::set<Shot> shots;
};

struct Case {
    int number;
    const BossFrame& (*frame)(BaseBoss*);
    std::vector<StageShots> stages;
};

template <class Boss>
const BossFrame& frameOf(BaseBoss* boss) {
    return static_cast<Boss*>(boss)->bossFrame();
}

using BossShots = BossFixture;

TEST_F(BossShots, EachStageFiresItsShotsWithTheirDamage) {
    const Shot plainLow10{0, 30, 10};
    const std::vector<Case> cases = {
        {2, frameOf<CBossTwo>, {{2, 7, {plainLow10}}, {4, 4, {plainLow10, {0, 30, 30}}}}},
        {8, frameOf<CBossTwo>, {{2, 0, {}}, {4, 4, {plainLow10}}}},
        {3,
         frameOf<CBossThree>,
         {{2, 3, {{0, 30, 12}}},
          {4, 3, {{2, 30, 12}, {5, 31, 22}}},
          {6, 3, {{2, 30, 12}, {5, 31, 22}}}}},
        {4,
         frameOf<CBossFour>,
         {{2, 3, {{0, 30, 14}, {5, 35, 30}, {0, 35, 14}}},
          {4, 3, {{2, 35, 14}, {5, 31, 24}, {0, 35, 14}}}}},
        {5,
         frameOf<CBossFive>,
         {{2, 6, {{0, 30, 16}, {5, 35, 30}, {7, 35, 26}}},
          {4, 3, {{5, 31, 26}, {7, 35, 26}}},
          {6, 3, {{5, 31, 26}, {7, 35, 26}}}}},
        {6,
         frameOf<CBossSix>,
         {{2, 4, {{0, 30, 18}, {7, 31, 28}, {5, 35, 30}}},
          {3, 3, {{7, 31, 28}, {5, 35, 30}}},
          {4, 3, {{7, 31, 28}, {5, 35, 30}, {5, 31, 28}, {0, 35, 18}}}}},
        // The drones' pairs come with the carrier's own shots.
        {7,
         frameOf<CBossSeven>,
         {{2, 4.1f, {{0, 30, 20}, {7, 35, 50}, {5, 35, 30}, {2, 35, 22}}},
          {4, 3, {{5, 31, 30}, {2, 35, 22}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        playLevel(c.number);
        BaseBoss* boss = addBoss(createBossByNumber(c.number));
        for (const StageShots& s : c.stages) {
            SCOPED_TRACE(s.stage);
            ASSERT_TRUE(advanceUntil(25.0f, [&] { return c.frame(boss).stage >= s.stage; }));
            ASSERT_EQ(c.frame(boss).stage, s.stage);
            layer_->added.clear();
            advance(s.seconds);
            std::set<Shot> fired;
            for (const Added& b : bullets()) {
                const BULLET_DATA& data = dynamic_cast<CBullet*>(b.node.get())->getData();
                fired.insert({data.type, b.zOrder, data.damage});
            }
            EXPECT_EQ(fired, s.shots);
            if (boss_frame::isFightStage(s.stage)) {
                boss->underAttack(1000000);
            }
        }
        clearLayer();
    }
}

}  // namespace
