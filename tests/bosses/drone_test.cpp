// The carrier's gun drone on its own: the wait, the turn and the pair, the death at exactly 0,
// the wreck that stays, its hit points and its turned hit box.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "bosses/drone.h"

namespace {

// Pivot of the drone in these tests. Player offsets, muzzle positions and hit boxes are all worked
// out from it, so moving it needs no other change, except in the hit box test, which writes out
// 240 and 500.
constexpr engine::Point kDroneAt{240, 500};

class DroneTest : public BossFixture {
protected:
    // The level is played before the drone is created because its hit points depend on it: 11000
    // at level 7, 4000 at level 16. Clearing the record last leaves out whatever was added before
    // the launch.
    CDrone* launch(int level = 7) {
        playLevel(level);
        drone_ = CDrone::createDrone();
        drone_->setPosition(kDroneAt);
        layer_->addChild(drone_, 34);
        layer_->added.clear();
        return drone_;
    }
    // Steps to the first frame of the fight (6.5 s after entering).
    void waitForFire() {
        ASSERT_TRUE(advanceUntil(7.0f, [&] { return drone_->isCheck(); }));
    }
    // Relies on the gun sprite being the drone's first child. The cast gives null if that child is
    // not a Sprite.
    engine::Sprite* gun() const {
        return dynamic_cast<engine::Sprite*>(drone_->children().front());
    }

    CDrone* drone_ = nullptr;
};

TEST_F(DroneTest, WaitsUnhurtThenTurnsAndFiresEverySecond) {
    player_->setPosition(kDroneAt + engine::Point{100, -100});  // turns to 315
    launch();
    EXPECT_EQ(drone_->tag(), 14000);
    const std::uint64_t entered = now();
    // Six steps end at about 6 s, half a second before the fight. Had the hits counted, 6 x 1000
    // would leave 5000 of the 11000 points.
    for (int second = 0; second < 6; ++second) {
        advanceSeconds(1.0f);
        EXPECT_FALSE(drone_->isCheck()) << second;
        drone_->underAttack(1000);
        EXPECT_EQ(drone_->hitPoints(), 11000) << second;
        EXPECT_TRUE(gun()->colour() == engine::Rgb{}) << "no flash while waiting";
    }
    waitForFire();
    EXPECT_NEAR(secondsSince(entered), 6.5f, 1.5f * kFrame);
    advanceSeconds(0.5f);
    // The turn covers 45 degrees in half a second, 1.5 degrees a frame at 60 frames a second, so
    // 1.6 lets in one frame of turning.
    EXPECT_NEAR(drone_->rotation(), 0, 1.6f) << "the first turn starts at 7 s";
    advanceSeconds(0.25f);
    // 315 is the same direction as -45. Half of the turn is done after a quarter second, hence
    // -22.5; the long way round would be near 157.5 by now.
    EXPECT_NEAR(drone_->rotation(), -22.5f, 1.0f) << "the short way";
    EXPECT_TRUE(bullets().empty());
    advanceSeconds(0.5f);
    const std::vector<Added> pairs = bullets();
    ASSERT_EQ(pairs.size(), 2u);
    // One frame more at most for each of the three waits.
    EXPECT_NEAR(static_cast<float>(pairs[0].frame - entered) * kFrame, 7.5f, 3 * kFrame);
    expectRotation(drone_->rotation(), 315, "aimed");
    advanceSeconds(3.0f);
    // At about 10.75 s the pairs of 7.5, 8.5, 9.5 and 10.5 s are out, four pairs or eight bullets.
    ASSERT_EQ(bullets().size(), 8u);
    for (size_t i = 2; i < 8; i += 2) {
        EXPECT_NEAR(static_cast<float>(bullets()[i].frame - bullets()[i - 2].frame) * kFrame, 1.0f,
                    1.5f * kFrame);
    }
}

TEST_F(DroneTest, ThePairLeavesBothMuzzlesSpreadingEightDegrees) {
    player_->setPosition(kDroneAt + engine::Point{100, -100});
    launch();
    waitForFire();
    advanceSeconds(5.0f);
    const std::vector<Added> shots = bullets();
    ASSERT_GE(shots.size(), 8u);
    // The player stands still, so the rotation read at the end also holds for the earlier pairs.
    const float r = drone_->rotation();
    const std::vector<engine::Point> v = velocities(shots);
    std::vector<float> speeds;
    for (size_t i = 0; i < shots.size(); i += 2) {
        const Added& left = shots[i];
        const Added& right = shots[i + 1];
        // The muzzles lie 5 points either side of the pivot and 38 below it, and turn with the
        // gun. At -45 degrees the left one moves to about (263.3, 469.6).
        const engine::Point leftAt = kDroneAt + boss_frame::turnedClockwise({-5, -38}, r);
        const engine::Point rightAt = kDroneAt + boss_frame::turnedClockwise({5, -38}, r);
        EXPECT_NEAR(left.position.x, leftAt.x, 0.01f);
        EXPECT_NEAR(left.position.y, leftAt.y, 0.01f);
        EXPECT_NEAR(right.position.x, rightAt.x, 0.01f);
        EXPECT_NEAR(right.position.y, rightAt.y, 0.01f);
        EXPECT_EQ(left.zOrder, 35);
        // Clockwise from straight down is toward the left, so adding 8 sends the left shot outward
        // and subtracting 8 does the same for the right one.
        expectDirection(v[i], boss_frame::turnedClockwise({0, -1}, r + 8), "left shot");
        expectDirection(v[i + 1], boss_frame::turnedClockwise({0, -1}, r - 8), "right shot");
        EXPECT_NEAR(v[i].length(), v[i + 1].length(), 0.01f) << "one speed a pair";
        EXPECT_GE(v[i].length(), 149.9f);
        EXPECT_LT(v[i].length(), 250.1f);
        speeds.push_back(v[i].length());
    }
    EXPECT_NE(speeds.front(), speeds.back()) << "a fresh speed every pair";
}

TEST_F(DroneTest, DiesAtExactlyZeroAndStaysWreckedWhereItIs) {
    player_->setPosition(kDroneAt + engine::Point{-100, -100});
    launch();
    waitForFire();
    // This is about 8.2 s after entering, between the pair of 7.5 s and that of 8.5 s.
    advanceSeconds(1.7f);  // turned, and one pair out
    drone_->underAttack(10999);
    EXPECT_FALSE(drone_->isDead());
    EXPECT_EQ(drone_->hitPoints(), 1);
    // Far more damage than the one point left: the count must stop at 0 and not go negative.
    drone_->underAttack(5000);
    EXPECT_TRUE(drone_->isDead());
    EXPECT_EQ(drone_->hitPoints(), 0);
    EXPECT_FALSE(drone_->isCheck());
    ASSERT_NE(partShowing(drone_, "Boss07_Gun01_02.png"), nullptr);
    const float rotation = drone_->rotation();
    layer_->added.clear();
    advanceFrames(2);
    drone_->underAttack(100);  // a flash would need a fight, damage too
    EXPECT_EQ(drone_->hitPoints(), 0);
    EXPECT_TRUE(gun()->colour() == engine::Rgb{});

    // Ten seconds would have held about ten more pairs, so an empty record shows that the firing
    // ended with the death.
    advanceSeconds(10.0f);
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(drone_->parent(), layer_);
    EXPECT_EQ(drone_->position(), kDroneAt);
    EXPECT_EQ(drone_->rotation(), rotation);
    EXPECT_TRUE(drone_->isVisible());
}

TEST_F(DroneTest, AnEndlessDroneOfTheFirstBossSurvivesThreeBombsNotFour) {
    launch(16);
    ASSERT_EQ(drone_->hitPoints(), 4000);
    drone_->underAttack(1000);  // still waiting: the bomb leaves it whole
    waitForFire();
    for (int bomb = 1; bomb <= 3; ++bomb) {
        drone_->underAttack(1000);
        EXPECT_FALSE(drone_->isDead()) << bomb;
    }
    drone_->underAttack(1000);
    EXPECT_TRUE(drone_->isDead());
}

TEST_F(DroneTest, HitPointsByLevelAndEndlessCount) {
    struct Case {
        int level;
        int beaten;
        int hp;
    };
    for (const Case& c : {Case{16, 0, 4000}, Case{7, 0, 11000}, Case{16, 1, 5600},
                          Case{13, 5, 11000}, Case{16, 5, 12000}}) {
        // Raises the endless count to the one the case needs. It can't go down here, so the cases
        // are listed with their counts rising: 0, 0, 1, 5, 5. At level 16 a count adds 1600
        // points, 4000 + 5 x 1600 = 12000, while level 13 stays at 11000.
        while (data()->getEndlessNum() < c.beaten) {
            data()->resetEndlessData();
        }
        launch(c.level);
        EXPECT_EQ(drone_->hitPoints(), c.hp) << c.level << " " << c.beaten;
        drone_->removeFromParent();
    }
}

TEST_F(DroneTest, ItsHitBoxTurnsWithIt) {
    launch();
    // 27 x 50 about the pivot 38 points above its lower edge.
    expectRect(drone_->getCurBoundbox(), {240 - 13.5f, 500 - 38, 27, 50}, "unturned");
    player_->setPosition(kDroneAt + engine::Point{100, 0});  // 270: a quarter turn
    waitForFire();
    // About 7.6 s after entering, just past the end of the turn. The 38 points below the pivot now
    // reach to the right and the 12 above it to the left, so the box starts at 240 - 12 and is 50
    // wide.
    advanceSeconds(1.1f);
    expectRotation(drone_->rotation(), 270, "aimed");
    expectRect(drone_->getCurBoundbox(), {240 - 12, 500 - 13.5f, 50, 27}, "turned");
}

}  // namespace
