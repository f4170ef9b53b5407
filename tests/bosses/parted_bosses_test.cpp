// The four-part and five-part bosses: which part takes the hits, and their fire.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/bullet.h"
#include "boss_fixture.h"
#include "bosses/boss_four.h"
#include "bosses/boss_table.h"
#include "bosses/boss_three.h"

namespace {

using PartedBosses = SpriteBossFixture;

// Stages 2, 4 and 6 are the fights. A hit of 8000 ends each of the first two, and the boss moves
// to a new place before the next part can be hit.
TEST_F(PartedBosses, FourPartBossIsHitOnOnePartPerFightAndMovesBetweenThem) {
    playLevel(3);
    auto* boss = enter<CBossThree>(3);
    ASSERT_TRUE(reachStage(2));
    // The position is the centre of the boss, so a part's box starts at position - half the boss +
    // part centre - half the part. Here x is 96 - 262.5 + 262.5 - 85 = 11 and y is 730 - 214.5 +
    // 54.483 - 50 = 519.983.
    EXPECT_EQ(boss->position(), (engine::Point{96, 730}));
    // The lower centre part, 170 x 100 at (262.5, 54.483) of the 525 x 429 boss.
    expectRect(boss->getCurBoundbox(), {11, 519.983f, 170, 100}, "stage 2");

    boss->underAttack(8000);
    ASSERT_TRUE(reachStage(4, 12.0f));
    EXPECT_EQ(boss->position(), (engine::Point{360, 450}));
    // The left part is 150 x 170 around (115.5, 283.14) of the boss: 360 - 262.5 + 115.5 - 75 =
    // 138.
    expectRect(boss->getCurBoundbox(), {138, 433.64f, 150, 170}, "stage 4: the left part");

    boss->underAttack(8000);
    ASSERT_TRUE(reachStage(6, 12.0f));
    EXPECT_EQ(boss->position(), (engine::Point{120, 450}));
    // The right part mirrors the left one, 525 - 115.5 = 409.5 across, so x is 120 - 262.5 + 409.5
    // - 75 = 192 and the height is unchanged.
    expectRect(boss->getCurBoundbox(), {192, 433.64f, 150, 170}, "stage 6: the right part");
    // The two beaten parts show their second picture, while the part now being fought still has
    // its first.
    EXPECT_NE(partShowing(boss, "Boss03_Body02_02.png"), nullptr);
    EXPECT_NE(partShowing(boss, "Boss03_Body04_02.png"), nullptr);
    EXPECT_NE(partShowing(boss, "Boss03_Body03_01.png"), nullptr);
}

TEST_F(PartedBosses, FourPartBossFiresItsFirstFanAtOnceThenSweepsAndSendsRockets) {
    playLevel(3);
    auto* boss = enter<CBossThree>(3);
    ASSERT_TRUE(reachStage(2));
    const std::uint64_t began = now();
    const std::vector<Added> fan = bulletsFrom(began);
    ASSERT_EQ(fan.size(), 8u);
    const std::vector<engine::Point> v = velocities(fan);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(fan[i].position, (engine::Point{96, 730 - 171.6f}));
        // The sideways share runs from -0.8 to 0.8 in seven steps of 1.6 / 7. Normalising keeps
        // the outer shots at the same 150 points a second as the inner ones.
        expectDirection(v[i], engine::Point{i * 0.22857143f - 0.8f, -1}.normalized(), "fan");
        EXPECT_NEAR(v[i].length(), 150, 0.5f);
    }
    // One more fan of eight has left after a second, and nothing else has been fired in between.
    advanceSeconds(1.05f);
    EXPECT_EQ(bullets().size(), 16u);

    boss->underAttack(8000);
    ASSERT_TRUE(reachStage(4, 12.0f));
    const std::uint64_t sweepBegan = now();
    layer_->added.clear();
    advanceSeconds(2.1f);
    std::vector<Added> sweep, rockets;
    for (const Added& b : bullets()) {
        (motionOf(b) == 5 ? rockets : sweep).push_back(b);
    }
    ASSERT_EQ(rockets.size(), 1u);
    const float rocketAfter = static_cast<float>(rockets[0].frame - sweepBegan) * kFrame;
    EXPECT_GE(rocketAfter, 1.0f);
    EXPECT_LE(rocketAfter, 2.0f);
    EXPECT_EQ(rockets[0].zOrder, 31);
    // The left part's centre; eight shots per direction, the first 45 degrees left of down,
    // the next 18 degrees further toward the right.
    for (const Added& shot : sweep) {
        EXPECT_EQ(shot.position, (engine::Point{360 - 262.5f + 115.5f, 450 - 214.5f + 283.14f}));
    }
    ASSERT_GE(sweep.size(), 17u);
    // With eight shots to a direction, index 8 belongs to the second one.
    const std::vector<Added> firstOfPasses = {sweep[0], sweep[8]};
    const std::vector<engine::Point> sv = velocities(firstOfPasses);
    // Angles here run anticlockwise from the right: 225 is lower left and 270 straight down. 243
    // gives about (-0.45, -0.89), a little closer to straight down.
    const float a = engine::degreesToRadians(225.0f + 18.0f);
    expectDirection(sv[0], engine::Point{-1, -1}.normalized(), "first pass");
    expectDirection(sv[1], {std::cos(a), std::sin(a)}, "second pass");
}

TEST_F(PartedBosses, FourPartBossRightPartSweepsInEightStepsAndStartsAgain) {
    playLevel(3);
    auto* boss = enter<CBossThree>(3);
    ASSERT_TRUE(reachStage(2));
    boss->underAttack(8000);
    ASSERT_TRUE(reachStage(4, 12.0f));
    boss->underAttack(8000);
    // Cleared before the stage is reached, not after, so that the shot fired in the very first
    // frame of the fight stays on record.
    layer_->added.clear();
    ASSERT_TRUE(reachStage(6, 12.0f));
    const std::uint64_t began = now();
    // Shots at 0, 0.1 and so on up to 0.9 s make ten; stopping at 0.95 s keeps clear of the
    // eleventh.
    advanceSeconds(0.95f);
    const std::vector<Added> sweep = bulletsOfMotion(2);
    ASSERT_EQ(sweep.size(), 10u);
    const std::vector<engine::Point> v = velocities(sweep);
    for (size_t i = 0; i < sweep.size(); ++i) {
        // From the right part's centre, a shot every 0.1 s, the first as the fight begins.
        EXPECT_EQ(sweep[i].position, (engine::Point{120 - 262.5f + 409.5f, 450 - 214.5f + 283.14f}))
            << i;
        EXPECT_NEAR(static_cast<float>(sweep[i].frame - began) * kFrame, 0.1f * i, 1.5f * kFrame)
            << i;
        // 45 degrees left of straight down to 45 right in seven steps, then again from the left.
        const float a = engine::degreesToRadians(225.0f + 90.0f / 7.0f * static_cast<float>(i % 8));
        expectDirection(v[i], {std::cos(a), std::sin(a)}, "sweep");
        EXPECT_NEAR(v[i].length(), 150, 0.5f) << i;
    }
}

TEST_F(PartedBosses, FivePartBossVolleysRingsAndSweeps) {
    playLevel(4);
    auto* boss = enter<CBossFour>(4);
    ASSERT_TRUE(reachStage(2, 10.0f));
    EXPECT_EQ(boss->position(), (engine::Point{144, 570}));
    // The lower centre part, 170 x 110 at (202, 58.87) of the 404 x 290 boss.
    expectRect(boss->getCurBoundbox(), {144 - 85, 570 - 145 + 58.87f - 55, 170, 110}, "stage 2");

    // The first volley leaves in the frame the fight begins: six gun shots, left and right in
    // turn, then a rocket at index 6.
    const std::vector<Added> volley = bulletsFrom(now());
    ASSERT_EQ(volley.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;  // 0.3 x the 64-point gun each way
        EXPECT_NEAR(volley[i].position.x, 144 + side * 19.2f, 0.01f) << i;
        EXPECT_EQ(volley[i].position.y, 570 - 145.0f) << i;
        EXPECT_EQ(volley[i].zOrder, 30) << i;
    }
    EXPECT_EQ(motionOf(volley[6]), 5);
    EXPECT_EQ(volley[6].zOrder, 35);
    EXPECT_EQ(volley[6].position, boss->position());

    layer_->added.clear();
    advanceSeconds(2.05f);
    int ringShots = 0;
    for (const Added& b : bullets()) {
        // The gun shots are left out by their z-order of 30, and the rocket, which shares 35 with
        // the ring, by its motion.
        ringShots += b.zOrder == 35 && motionOf(b) == 0 ? 1 : 0;
    }
    EXPECT_EQ(ringShots, 8);

    boss->underAttack(15000);
    ASSERT_TRUE(reachStage(4, 12.0f));
    EXPECT_EQ(boss->position(), (engine::Point{240, 450}));
    expectRect(boss->getCurBoundbox(), {240 - 120, 450 - 145 + 203.87f - 85, 240, 170}, "stage 4");
    layer_->added.clear();
    advanceSeconds(1.3f);
    std::vector<Added> sweep;
    for (const Added& b : bullets()) {
        if (motionOf(b) == 2) {
            sweep.push_back(b);
        }
    }
    ASSERT_GE(sweep.size(), 12u);
    const std::vector<engine::Point> v = velocities(sweep);
    float lastSpeed = -1;
    int speedChanges = 0;
    // The two side guns fire together, left one first, so neighbours in the list must match in
    // velocity. The loop's bound leaves out a last shot without a partner.
    for (size_t i = 0; i + 1 < sweep.size(); i += 2) {
        EXPECT_NEAR(sweep[i].position.x, 240 - 202 + 37.976f, 0.01f);
        EXPECT_NEAR(sweep[i + 1].position.x, 240 - 202 + 366.024f, 0.01f);
        EXPECT_NEAR(v[i].x, v[i + 1].x, 1e-3f);
        EXPECT_NEAR(v[i].y, v[i + 1].y, 1e-3f);
        const float speed = v[i].length();
        EXPECT_GE(speed, 149.9f);
        EXPECT_LT(speed, 250.1f);
        // The start value of -1 means no speed has been seen yet, so the first pair is not counted
        // as a change.
        speedChanges += lastSpeed >= 0 && std::fabs(speed - lastSpeed) > 1e-3f ? 1 : 0;
        lastSpeed = speed;
    }
    EXPECT_GE(speedChanges, 1);
    // A speed must last for about three pairs, or six shots: 12 shots allow at most 3 changes.
    EXPECT_LE(speedChanges, static_cast<int>(sweep.size() / 6) + 1);
}

TEST_F(PartedBosses, FivePartBossCarriesItsRingAndRocketTimersIntoTheSecondFight) {
    playLevel(4);
    auto* boss = enter<CBossFour>(4);
    ASSERT_TRUE(reachStage(2, 10.0f));
    layer_->added.clear();
    // The ring and the volley's rocket both leave from the boss with z-order 35.
    auto lastOf = [&](int motion) {
        // Zero means no such bullet. The list is walked to its end, so the latest match is kept.
        std::uint64_t last = 0;
        for (const Added& b : bullets()) {
            last = b.zOrder == 35 && motionOf(b) == motion ? b.frame : last;
        }
        return last;
    };
    ASSERT_TRUE(advanceUntil(2.5f, [&] { return lastOf(0) != 0; }));
    advanceSeconds(1.6f);
    // What each timer still had to run when the fight ended.
    const float ringLeft = 2.0f - secondsSince(lastOf(0));
    // Both timers run 2 s. The ring left about 1.6 s ago and has some 0.4 s to go. With no rocket
    // on record the result would be far below zero, and the next check would stop the test.
    const float rocketLeft = 2.0f - secondsSince(lastOf(5));
    ASSERT_GT(rocketLeft, 1.2f) << "the timers must differ from a fresh start";
    // Hit in the same frame as the readings above, so neither timer runs on before the fight ends.
    boss->underAttack(15000);
    ASSERT_TRUE(reachStage(4, 12.0f));
    const std::uint64_t began = now();
    layer_->added.clear();
    advanceSeconds(2.5f);
    std::uint64_t ring = 0;
    std::uint64_t rocket = 0;
    for (const Added& b : bullets()) {
        // Takes the first ring shot and the first rocket of the new fight. The rocket now has
        // z-order 31 instead of 35.
        if (ring == 0 && b.zOrder == 35 && motionOf(b) == 0) {
            ring = b.frame;
        } else if (rocket == 0 && b.zOrder == 31 && motionOf(b) == 5) {
            rocket = b.frame;
        }
    }
    ASSERT_NE(ring, 0u);
    ASSERT_NE(rocket, 0u);
    // The ring is due after about 0.4 s; a timer started afresh would bring it at about 2 s, far
    // outside the 2.5 frames allowed.
    EXPECT_NEAR(static_cast<float>(ring - began) * kFrame, ringLeft, 2.5f * kFrame);
    EXPECT_NEAR(static_cast<float>(rocket - began) * kFrame, rocketLeft, 2.5f * kFrame);
}

TEST_F(PartedBosses, FivePartBossHitPointsInTheEndlessLevelAndItsRepeat) {
    struct Case {
        int number;
        int level;
        int hp[2];
    };
    for (const Case& c : {Case{4, 16, {14000, 21000}}, Case{10, 10, {30000, 40000}}}) {
        playLevel(c.level);
        if (data()->getEndlessNum() == 0) {
            data()->resetEndlessData();
        }
        auto* boss = enter<CBossFour>(c.number);
        EXPECT_EQ(boss->bossFrame().hp, c.hp[0]) << c.number;
        ASSERT_TRUE(reachStage(2, 10.0f));
        // Damage equal to the first fight's hit points ends it, and the frame holds the second
        // fight's points straight away, with no step in between.
        boss->underAttack(c.hp[0]);
        EXPECT_EQ(boss->bossFrame().hp, c.hp[1]) << c.number;
        boss->removeSelf();
    }
}

}  // namespace
