// What every sprite boss fires in each stage, transitions and death show included: the motion,
// z-order, damage, picture and speed of its shots, by the real bullets' own records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

// A speed drawn afresh for each pass or pair (150 to 250) is never a whole number; it shows as
// this.
constexpr int kDrawn = -1;

// motion type, z-order, damage, picture (the BULLET_KINDS number), speed
using Shot = std::tuple<int, int, int, int, int>;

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

// The picture a bullet showed when it was added: "Bullet_NN_01.png" shows kind NN - 1. Rockets
// and lasers start on their look's own picture and animate their kind's frames from there.
int pictureOf(const Added& bullet) {
    int number = 0;
    return std::sscanf(bullet.picture.c_str(), "Bullet_%d_", &number) == 1 ? number - 1 : -1;
}

int speedOf(const BULLET_DATA& data) {
    return data.speed == std::floor(data.speed) ? static_cast<int>(data.speed) : kDrawn;
}

using BossShots = BossFixture;

TEST_F(BossShots, EachStageFiresItsShotsAndTheQuietOnesNone) {
    const Shot droneShot{2, 35, 22, 2, kDrawn};
    const std::vector<Case> cases = {
        {2,
         frameOf<CBossTwo>,
         {{2, 7, {{0, 30, 10, 3, 150}, {0, 30, 10, 2, 200}}},
          {3, 3, {}},
          {4, 4, {{0, 30, 10, 3, 140}, {0, 30, 30, 7, 200}}},
          {11, 3, {}}}},
        {8, frameOf<CBossTwo>, {{2, 0, {}}, {4, 4, {{0, 30, 10, 3, 140}, {0, 30, 10, 7, 200}}}}},
        {3,
         frameOf<CBossThree>,
         {{2, 3, {{0, 30, 12, 2, 150}}},
          {3, 3, {}},
          {4, 3, {{2, 30, 12, 2, 150}, {5, 31, 22, 5, 250}}},
          {5, 3, {}},
          {6, 3, {{2, 30, 12, 2, 150}, {5, 31, 22, 5, 250}}},
          {11, 3, {}}}},
        {4,
         frameOf<CBossFour>,
         {{2, 3, {{0, 30, 14, 2, 150}, {5, 35, 30, 5, 250}, {0, 35, 14, 2, 300}}},
          {3, 3, {}},
          {4, 3, {{2, 35, 14, 2, kDrawn}, {5, 31, 24, 5, 250}, {0, 35, 14, 2, 300}}},
          {11, 3, {}}}},
        {5,
         frameOf<CBossFive>,
         {{2, 6, {{0, 30, 16, 9, 150}, {5, 35, 30, 5, 250}, {7, 35, 26, 7, 150}}},
          {3, 3, {}},
          {4, 3, {{5, 31, 26, 5, 250}, {7, 35, 26, 7, 150}}},
          {5, 3, {}},
          {6, 3, {{5, 31, 26, 5, 250}, {7, 35, 26, 7, 150}}},
          {11, 3, {}}}},
        {6,
         frameOf<CBossSix>,
         {{2, 4, {{0, 30, 18, 2, 150}, {7, 31, 28, 7, 150}, {5, 35, 30, 5, 250}}},
          {3, 6, {{7, 31, 28, 7, 150}, {5, 35, 30, 5, 250}}},
          {4,
           3,
           {{7, 31, 28, 7, 150}, {5, 35, 30, 5, 250}, {5, 31, 28, 5, 250}, {0, 35, 18, 2, 300}}},
          {11, 3, {}}}},
        // The drones' pairs come with the carrier's own shots.
        {7,
         frameOf<CBossSeven>,
         {{2, 4.1f, {{0, 30, 20, 2, 150}, {7, 35, 50, 7, 300}, {5, 35, 30, 5, 400}, droneShot}},
          {3, 3, {droneShot}},
          {4, 3, {{5, 31, 30, 5, 250}, droneShot}}}},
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
            advanceSeconds(s.seconds);
            std::set<Shot> fired;
            for (const Added& b : bullets()) {
                const BULLET_DATA& data = dynamic_cast<CBullet*>(b.node.get())->getData();
                fired.insert({data.type, b.zOrder, data.damage, pictureOf(b), speedOf(data)});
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
