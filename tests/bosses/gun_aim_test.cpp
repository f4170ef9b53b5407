// Aiming a gun that points down at rotation 0: the bearing rule, the timed turn the short way,
// and the two cases where the gun keeps its rotation.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "bosses/gun_aim.h"

namespace {

TEST(BarrelRotation, IsTheBearingOfTheTargetPlusAHalfTurn) {
    struct Case {
        engine::Point target;  // from the pivot
        float rotation;
        const char* where;
    };
    const Case cases[] = {
        {{0, -100}, 360, "straight below"},     {{100, -100}, 315, "lower right"},
        {{-100, -100}, 45, "lower left"},       {{100, 100}, 225, "upper right"},
        {{-100, 100}, 135, "upper left"},       {{0, 100}, 180, "straight above"},
        {{100, 0}, 270, "level, to the right"}, {{-100, 0}, 90, "level, to the left"},
    };
    const engine::Point pivot{240, 500};
    for (const Case& c : cases) {
        // Bearings run clockwise from straight up. The lower right target is at 135, and the half
        // turn for a barrel that points down makes it 315.
        const std::optional<float> rotation = barrelRotationToward(pivot, pivot + c.target);
        ASSERT_TRUE(rotation.has_value()) << c.where;
        expectRotation(*rotation, c.rotation, c.where);
    }
    // A target on the pivot has no direction, so the result is empty rather than some default
    // angle.
    EXPECT_FALSE(barrelRotationToward(pivot, pivot).has_value());
}

class GunAimTest : public BossFixture {
protected:
    // The base set-up comes first because it provides the layer used here. The gun hangs below an
    // owner that is in the layer, so its turn gets stepped.
    void SetUp() override {
        BossFixture::SetUp();
        owner_ = engine::Node::create();
        owner_->setPosition(240, 500);
        layer_->addChild(owner_, 34);
        gun_ = engine::Node::create();
        owner_->addChild(gun_);
        aim_.setGun(gun_);
    }
    void aimFrom(engine::Point planeOffset) {
        player_->setPosition(owner_->position() + planeOffset);
        aim_.lockOn(owner_, owner_->position());
    }

    engine::Node* owner_ = nullptr;
    engine::Node* gun_ = nullptr;
    GunAim aim_;
};

TEST_F(GunAimTest, TurnsTheShortWayInHalfASecond) {
    gun_->setRotation(300);
    aimFrom({-100, -100});  // 45, that is 105 degrees on clockwise
    // About half of the turn: near 350 the short way, while the long way would already have gone
    // below 300.
    advanceFrames(16);
    EXPECT_GT(gun_->rotation(), 300);
    EXPECT_LT(gun_->rotation(), 405);
    // 32 frames in all cover the 30 of half a second and the first step, which counts as time
    // zero.
    advanceFrames(16);
    expectRotation(gun_->rotation(), 45, "after the turn");
    expectRotation(aim_.fireRotation(), 45, "fired along");
}

TEST_F(GunAimTest, AShotDuringTheTurnFiresAlongItsEnd) {
    aimFrom({100, 0});  // 270, the short way is 90 anticlockwise
    advanceFrames(10);
    // Ten frames in, asking for the firing angle also puts the gun at the end of its turn, so this
    // call must come before the gun's rotation is read.
    expectRotation(aim_.fireRotation(), 270, "fired early");
    expectRotation(gun_->rotation(), 270, "the gun");
    advanceFrames(30);
    expectRotation(gun_->rotation(), 270, "and it stays");
}

TEST_F(GunAimTest, KeepsItsRotationWithNoPlaneOrThePlaneOnThePivot) {
    gun_->setRotation(30);
    aimFrom({0, 0});
    advanceFrames(40);
    EXPECT_EQ(gun_->rotation(), 30);
    // With the player out of the layer there is nothing to aim at, and the firing angle is the
    // gun's own rotation.
    layer_->removeChild(player_);
    aim_.lockOn(owner_, owner_->position());
    advanceFrames(40);
    EXPECT_EQ(gun_->rotation(), 30);
    EXPECT_EQ(aim_.fireRotation(), 30);
}

}  // namespace
