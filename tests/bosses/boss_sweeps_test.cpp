// The second fights of the four-part and five-part bosses: their sweeps pass by pass (step,
// wrap, rhythm, speed) and the side their homing rockets set off to.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss_fixture.h"
#include "bosses/boss_four.h"
#include "bosses/boss_three.h"

namespace {

struct Sweep {
    int number;
    int shotsPerPass;  // one muzzle's shots along one direction
    float gap;         // seconds between them
    int muzzles;       // bullets per shot
};

class BossSweeps : public SpriteBossFixture {
protected:
    // Brings the boss to its second fight, with what it fired before the last hit cleared (the
    // first sweep shot leaves in the frame the fight begins).
    BaseBoss* secondFight(int number) {
        playLevel(number);
        BaseBoss* boss = number == 3 ? static_cast<BaseBoss*>(enter<CBossThree>(3))
                                     : static_cast<BaseBoss*>(enter<CBossFour>(4));
        EXPECT_TRUE(reachStage(2));
        layer_->added.clear();
        boss->underAttack(number == 3 ? 8000 : 15000);
        EXPECT_TRUE(reachStage(4, 12.0f));
        return boss;
    }
    // The sweep's shots (motion 2), in the order they left.
    std::vector<Added> sweepShots() const { return bulletsOfMotion(2); }
};

// Direction k of a sweep: from 45 degrees left of straight down, turned anticlockwise.
engine::Point sweepDirection(float degrees) {
    const float a = engine::degreesToRadians(225.0f + degrees);
    return {std::cos(a), std::sin(a)};
}

TEST_F(BossSweeps, SixDirectionsEighteenDegreesApartThenAgainFromTheLeft) {
    const Sweep sweeps[] = {{3, 8, 0.1f, 1}, {4, 3, 0.2f, 2}};
    for (const Sweep& s : sweeps) {
        SCOPED_TRACE(s.number);
        ASSERT_NE(secondFight(s.number), nullptr);
        const float passSeconds = static_cast<float>(s.shotsPerPass - 1) * s.gap;
        advanceSeconds(7.5f * passSeconds);  // seven passes and a half
        const std::vector<Added> shots = sweepShots();
        const int perPass = s.shotsPerPass * s.muzzles;
        ASSERT_GE(shots.size(), static_cast<size_t>(7 * perPass));
        const std::vector<engine::Point> v = velocities(shots);
        const std::uint64_t first = shots[0].frame;
        for (int pass = 0; pass < 7; ++pass) {
            SCOPED_TRACE(pass);
            const engine::Point dir = sweepDirection(18.0f * static_cast<float>(pass % 6));
            for (int shot = 0; shot < s.shotsPerPass; ++shot) {
                for (int m = 0; m < s.muzzles; ++m) {
                    const size_t i = static_cast<size_t>(pass * perPass + shot * s.muzzles + m);
                    expectDirection(v[i], dir, "pass direction");
                    // The last shot of a pass and the first of the next share a frame.
                    const float at =
                        static_cast<float>(pass) * passSeconds + static_cast<float>(shot) * s.gap;
                    EXPECT_NEAR(static_cast<float>(shots[i].frame - first) * kFrame, at,
                                1.5f * kFrame * static_cast<float>(pass + 1))
                        << "shot " << shot;
                }
            }
        }
        clearLayer();
    }
}

TEST_F(BossSweeps, FivePartSweepSpeedsSpreadOverOneHundredFiftyToTwoHundredFifty) {
    secondFight(4);
    advanceSeconds(60.0f);  // 150 passes, one speed each
    const std::vector<engine::Point> v = velocities(sweepShots());
    ASSERT_GE(v.size(), 600u);
    float low = 1e9f, high = 0, sum = 0;
    for (size_t i = 0; i < v.size(); i += 6) {  // the first volley of each pass
        const float speed = v[i].length();
        low = std::min(low, speed);
        high = std::max(high, speed);
        sum += speed;
    }
    const float mean = sum / static_cast<float>((v.size() + 5) / 6);
    EXPECT_GE(low, 149.9f);
    EXPECT_LT(low, 158.0f);
    EXPECT_GT(high, 242.0f);
    EXPECT_LT(high, 250.1f);
    EXPECT_NEAR(mean, 200.0f, 8.0f);
}

TEST_F(BossSweeps, SecondFightRocketsSetOffToTheLeft) {
    for (int number : {3, 4}) {
        SCOPED_TRACE(number);
        BaseBoss* boss = secondFight(number);
        // Read in the frame the rocket comes, before its homing has turned it far.
        ASSERT_TRUE(advanceUntil(2.5f, [&] { return !bulletsOfMotion(5).empty(); }));
        const Added rocket = bulletsOfMotion(5).front();
        const BULLET_DATA& data = dynamic_cast<CBullet*>(rocket.node.get())->getData();
        EXPECT_LT(data.dir.x, -0.99f);
        EXPECT_NEAR(data.dir.y, 0.0f, 0.1f);
        EXPECT_EQ(rocket.position, boss->position());
        EXPECT_EQ(rocket.zOrder, 31);
        clearLayer();
    }
}

}  // namespace
