// Homing: a player rocket's choice of target and its turn, an enemy rocket's chase of the plane,
// the thunder ball's four seconds of steering.

#include <cmath>

#include "combat_fixture.h"

namespace {

class HomingTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        battle();
    }
    // A player rocket at (240, 100) flying up at 100 points per second.
    CBullet* playerRocket() {
        return add(bullet(combat_tag::kPlayerBullet, 5, {240, 100}, {0, 1}, 100, 5), 40);
    }
    FakeTarget* target(int tag, engine::Point at) {
        return add(FakeTarget::make(tag, at), tag == combat_tag::kGroundUnit ? 11 : 31);
    }
    // The turn of one update, in (-180, 180].
    float turnOfOneUpdate(CBullet* rocket) {
        const float before = rocket->rotation();
        step();
        float turn = std::fmod(rocket->rotation() - before, 360.0f);
        if (turn > 180) {
            turn -= 360;
        } else if (turn <= -180) {
            turn += 360;
        }
        return turn;
    }
};

TEST_F(HomingTest, PlayerRocketTakesTheOldestTargetThatCanBeHit) {
    FakeTarget* hidden = target(combat_tag::kEnemyPlane, {100, 500});
    hidden->hittable = false;
    FakeTarget* oldest = target(combat_tag::kEnemyPlane, {400, 300});
    target(combat_tag::kEnemyPlane, {250, 300});
    CBullet* rocket = playerRocket();
    step();
    EXPECT_EQ(rocket->getTarget(), oldest);
}

TEST_F(HomingTest, PlayerRocketTurnsByTheShareOfTheRemainingAngleTheTargetsClassGets) {
    // The target's lower-left corner (380, 280) lies 37.875 degrees right of the rocket's nose.
    const float bearing = std::atan(140.0f / 180.0f) * 57.29578f;
    const struct {
        int tag;
        float turn;  // in the first update
    } cases[] = {
        {combat_tag::kEnemyPlane, bearing * 4 / 60},
        {combat_tag::kGroundUnit, bearing * 2 / 60},
        {combat_tag::kHelicopter, bearing * 2 / 60},
        {combat_tag::kBossDrone, 0},  // locked on, but a rocket does not steer toward these
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        FakeTarget* aim = target(c.tag, {400, 300});
        CBullet* rocket = playerRocket();
        EXPECT_NEAR(turnOfOneUpdate(rocket), c.turn, 1e-3);
        EXPECT_EQ(rocket->getTarget(), aim);
        rocket->removeFromParent();
        layer_->targets()->remove(aim);
        aim->removeFromParent();
    }
}

TEST_F(HomingTest, AClosingTurnIsCutToTheAngleLeft) {
    // At 1/10 s a frame, four times the angle would overshoot: the turn is cut to it.
    target(combat_tag::kEnemyPlane, {400, 300});
    CBullet* rocket = playerRocket();
    const float bearing = std::atan(140.0f / 180.0f) * 57.29578f;
    step(1, 0.3f);
    EXPECT_NEAR(rocket->rotation(), bearing, 1e-3);
}

TEST_F(HomingTest, ANewTargetIsChosenInTheFrameTheOldOneLeaves) {
    FakeTarget* first = target(combat_tag::kEnemyPlane, {100, 300});
    FakeTarget* second = target(combat_tag::kEnemyPlane, {400, 300});
    CBullet* rocket = playerRocket();
    step();
    ASSERT_EQ(rocket->getTarget(), first);
    EXPECT_LT(rocket->rotation(), 0) << "turning left, toward the first";
    layer_->targets()->remove(first);
    first->removeFromParent();
    EXPECT_GT(turnOfOneUpdate(rocket), 0) << "already turning right, toward the second";
    EXPECT_EQ(rocket->getTarget(), second);
    // A target that can no longer be hit is given up the same way.
    FakeTarget* third = target(combat_tag::kEnemyPlane, {240, 600});
    second->hittable = false;
    step();
    EXPECT_EQ(rocket->getTarget(), third);
}

TEST_F(HomingTest, WithNothingToChaseItFliesStraightAndKeepsLooking) {
    CBullet* rocket = playerRocket();
    step(10);
    EXPECT_EQ(rocket->getTarget(), nullptr);
    EXPECT_FLOAT_EQ(rocket->rotation(), 0);
    EXPECT_FLOAT_EQ(rocket->position().x, 240);
    FakeTarget* late = target(combat_tag::kEnemyPlane, {400, 400});
    EXPECT_GT(turnOfOneUpdate(rocket), 0);
    EXPECT_EQ(rocket->getTarget(), late);
}

TEST_F(HomingTest, ABossTakenAsTargetIsKeptButNotChased) {
    FakeBoss* boss = add(FakeBoss::make({300, 500, 100, 100}), 34);
    target(combat_tag::kEnemyPlane, {400, 300});
    CBullet* rocket = playerRocket();
    step(30);
    EXPECT_EQ(rocket->getTarget(), boss);
    EXPECT_FLOAT_EQ(rocket->rotation(), 0);
    EXPECT_FLOAT_EQ(rocket->position().x, 240);
}

TEST_F(HomingTest, EnemyRocketChasesAt120DegreesASecondForFourSecondsThenAt6) {
    CPlayerSprite* chased = plane();
    chased->addItem(ITEM_IRON_CURTAIN);  // the first wave's fire must not end the chase
    // Slow and far from the plane, so that it does not reach it.
    CBullet* rocket = add(bullet(combat_tag::kEnemyBullet, 5, {400, 750}, {1, 0}, 20, 5), 30);
    EXPECT_NEAR(std::fabs(turnOfOneUpdate(rocket)), 2, 1e-3);
    EXPECT_EQ(rocket->getTarget(), chased);
    step(228);
    EXPECT_NEAR(std::fabs(turnOfOneUpdate(rocket)), 2, 1e-3) << "230 frames of chase";
    step(18);
    EXPECT_NEAR(std::fabs(turnOfOneUpdate(rocket)), 0.1, 1e-3) << "250 frames of chase";
}

TEST_F(HomingTest, EnemyRocketDropsADeadPlaneAndResumesItsChaseClockLater) {
    plane();
    CBullet* rocket = add(bullet(combat_tag::kEnemyBullet, 5, {400, 750}, {1, 0}, 20, 5), 30);
    step(60);
    const CPlayerSprite* lost = player();
    killPlane();
    step();
    EXPECT_EQ(rocket->getTarget(), nullptr);
    const float heading = rocket->rotation();
    // Straight on while the plane is dead; the battle brings the next plane after the
    // explosion, and the rocket takes it in that frame.
    int frames = 0;
    for (; frames < 180; ++frames) {
        step();
        if (player() != lost) {
            break;
        }
        EXPECT_FLOAT_EQ(rocket->rotation(), heading);
    }
    EXPECT_GT(frames, 30);
    ASSERT_NE(player(), lost);
    EXPECT_EQ(rocket->getTarget(), player());
    step(168);  // 61 + 168 = 229 frames of chase
    EXPECT_NEAR(std::fabs(turnOfOneUpdate(rocket)), 2, 1e-3);
    step(18);  // 249
    EXPECT_NEAR(std::fabs(turnOfOneUpdate(rocket)), 0.1, 1e-3);
}

TEST_F(HomingTest, ThunderBallSteersForFourSecondsOnly) {
    plane()->addItem(ITEM_IRON_CURTAIN);  // the first wave's fire must not end the steering
    CBullet* ball = add(bullet(combat_tag::kEnemyBullet, 8, {400, 750}, {1, 0}, 20, 8), 30);
    EXPECT_NEAR(std::fabs(turnOfOneUpdate(ball)), 1, 1e-3);
    step(235);
    EXPECT_NEAR(std::fabs(turnOfOneUpdate(ball)), 1, 1e-3);
    step(5);
    EXPECT_FLOAT_EQ(turnOfOneUpdate(ball), 0);
}

TEST_F(HomingTest, ThunderBallWithoutALivingPlaneFliesStraight) {
    killPlane();
    CBullet* ball = add(bullet(combat_tag::kEnemyBullet, 8, {400, 750}, {1, 0}, 20, 8), 30);
    step(20);
    EXPECT_FLOAT_EQ(ball->rotation(), 180);
    EXPECT_NEAR(ball->position().x, 400 + 20 * 20 * kFrame, 1e-3);
}

}  // namespace
