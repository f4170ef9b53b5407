// The drone carrier: its five drones in formation, the gun that takes the hits, the salvo, the
// immune second stage that only the drones end, the drones' removal at the end, its hit points,
// and lifetimes across carrier and drones.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "bosses/boss_seven.h"
#include "bosses/drone.h"

namespace {

// Offsets from the carrier's position, in the order the drones join the layer, so drones()[i] is
// compared with kFormation[i]. With the carrier at (240, 570) the first stands at (86, 622.8) and
// the last at (240, 628.08).
const engine::Point kFormation[5] = {
    {-154, 52.8f}, {-66, 52.8f}, {66, 52.8f}, {154, 52.8f}, {0, 58.08f}};

// The tests drive the carrier by its stage number: 2 is the fight with the gun, 3 the gun's
// destruction, 4 the immune stage and 11 the death show.
class CarrierBoss : public SpriteBossFixture {
protected:
    // Level and boss number are separate because the hit points depend on both. A second launch
    // overwrites boss_.
    CBossSeven* launch(int level = 7, int number = 7) {
        playLevel(level);
        boss_ = enter<CBossSeven>(number);
        return boss_;
    }
    CBossSeven* enterFight(int level = 7, int number = 7) {
        launch(level, number);
        EXPECT_TRUE(reachStage(2, 10.0f));
        return boss_;
    }
    // The drones on the battle layer, in the order they were added.
    std::vector<CDrone*> drones() const {
        // Wrecks are found too, since they keep their tag and stay on the layer. Check isDead() to
        // tell them from fighting drones.
        std::vector<CDrone*> found;
        for (engine::Node* child : layer_->children()) {
            if (child->tag() == combat_tag::kBossDrone) {
                found.push_back(dynamic_cast<CDrone*>(child));
            }
        }
        return found;
    }
    // Destroys the first `count` drones still fighting.
    void destroyDrones(size_t count) {
        // Dead drones are skipped without being counted, so destroyDrones(4) followed by
        // destroyDrones(1) brings down all five. A failed ASSERT leaves only this helper, and the
        // calling test runs on.
        for (CDrone* drone : drones()) {
            if (count > 0 && !drone->isDead()) {
                ASSERT_TRUE(drone->isCheck());
                drone->underAttack(drone->hitPoints());
                ASSERT_TRUE(drone->isDead());
                --count;
            }
        }
        ASSERT_EQ(count, 0u);
    }

    // Not an owner: once the layer lets the carrier go, reading through it needs a RefPtr taken
    // beforehand.
    CBossSeven* boss_ = nullptr;
};

TEST_F(CarrierBoss, RisesWithFiveDronesInFormation) {
    launch();
    EXPECT_EQ(boss_->position(), (engine::Point{240, -176}));
    std::vector<CDrone*> five = drones();
    ASSERT_EQ(five.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(five[i]->position(), boss_->position() + kFormation[i]) << i;
        EXPECT_EQ(five[i]->zOrder(), 34) << i;
    }
    // Drawn above the carrier: added after it with the same z-order.
    const std::vector<engine::Node*>& children = layer_->children();
    EXPECT_LT(std::find(children.begin(), children.end(), boss_),
              std::find(children.begin(), children.end(), five[0]));

    advanceSeconds(4.25f);  // half way up
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(five[i]->position().y, boss_->position().y + kFormation[i].y, 0.01f) << i;
    }
    ASSERT_TRUE(reachStage(2, 5.0f));
    EXPECT_EQ(boss_->position(), (engine::Point{240, 570}));
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(five[i]->position(), (engine::Point{240, 570}) + kFormation[i]) << i;
    }
}

TEST_F(CarrierBoss, TheSalvoComesEveryTwoSecondsFromUnderTheGun) {
    enterFight();
    const std::uint64_t began = now();
    // The gun's centre is (240, 405.968), and taking half of 90 by 70 from it puts the box's lower
    // left corner at (195, 370.968).
    expectRect(boss_->getCurBoundbox(), {240 - 45, 570 - 176 + 11.968f - 35, 90, 70}, "the gun");
    layer_->added.clear();
    // Long enough for the salvos at 2 s and 4 s, too short for a third at 6 s.
    advanceSeconds(4.1f);
    std::vector<Added> fan, laser, rocket;
    for (const Added& b : bullets()) {
        // The drones' shots share z-order 35 with the laser and the rocket, so those two are told
        // apart by their starting points, and shots from elsewhere are dropped.
        if (b.zOrder == 30) {  // the drones' pairs fly above the carrier
            fan.push_back(b);
        } else if (b.position == engine::Point{240, 374}) {
            laser.push_back(b);
        } else if (b.position == engine::Point{240, 570}) {
            rocket.push_back(b);
        }
    }
    // Two salvos of eight fan shots, one laser and one rocket. Hence fan[0] and fan[7] are the
    // edges of the first salvo and fan[8] opens the second.
    ASSERT_EQ(fan.size(), 16u);
    ASSERT_EQ(laser.size(), 2u);
    ASSERT_EQ(rocket.size(), 2u);
    EXPECT_NEAR(static_cast<float>(fan[0].frame - began) * kFrame, 2.0f, 1.5f * kFrame);
    EXPECT_EQ(laser[0].frame, fan[0].frame);
    EXPECT_EQ(rocket[0].frame, fan[0].frame);
    EXPECT_NEAR(static_cast<float>(fan[8].frame - fan[0].frame) * kFrame, 2.0f, 1.5f * kFrame);
    const std::vector<engine::Point> v = velocities({fan[0], fan[7], laser[0], rocket[0]});
    EXPECT_EQ(fan[0].position, (engine::Point{240, 394}));
    expectDirection(v[0], engine::Point{-0.8f, -1}.normalized(), "fan, first");
    expectDirection(v[1], engine::Point{0.8f, -1}.normalized(), "fan, last");
    expectDirection(v[2], {0, -1}, "laser");
    EXPECT_NEAR(v[2].length(), 300, 0.5f);
    EXPECT_EQ(motionOf(laser[0]), 7);
    EXPECT_EQ(laser[0].zOrder, 35);
    EXPECT_EQ(motionOf(rocket[0]), 5);
    EXPECT_EQ(rocket[0].zOrder, 35);
}

TEST_F(CarrierBoss, OnlyTheFifthDroneEndsTheImmuneStage) {
    enterFight();
    destroyDrones(4);
    // Exactly the gun's hit points in level 7, so one hit ends stage 2.
    boss_->underAttack(10000);
    ASSERT_EQ(stage(), 3);
    EXPECT_FALSE(boss_->children()[1]->isVisible()) << "the gun is blown away";
    ASSERT_TRUE(reachStage(4, 12.0f));
    const std::uint64_t began = now();

    EXPECT_TRUE(boss_->isCheck());
    // The carrier still counts as a target here, but its box is empty, so there is nothing for a
    // shot to overlap.
    EXPECT_TRUE(boss_->getCurBoundbox().isEmpty());
    layer_->added.clear();
    for (int i = 0; i < 5; ++i) {
        // The hit points are already 0, so these hits show that neither damage nor an empty count
        // ends the stage while a drone lives.
        boss_->underAttack(100000);
        advanceSeconds(1.0f);
    }
    EXPECT_EQ(stage(), 4);
    EXPECT_EQ(boss_->bossFrame().hp, 0);
    // Five seconds hold the rockets of 2 s and 4 s. The last drone's pairs have motion 2 and are
    // not picked up.
    const std::vector<Added> rockets = bulletsOfMotion(5);
    ASSERT_EQ(rockets.size(), 2u);
    EXPECT_NEAR(static_cast<float>(rockets[0].frame - began) * kFrame, 2.0f, 1.5f * kFrame);
    EXPECT_EQ(rockets[0].zOrder, 31);
    expectDirection(velocities(rockets)[0], {-1, 0}, "to the left");

    destroyDrones(1);
    // The carrier gets one frame to notice that its last drone is gone.
    advanceFrames();
    EXPECT_EQ(stage(), 11);
    EXPECT_EQ(boss_->bossFrame().status, 7);
    EXPECT_FALSE(boss_->isCheck());
}

TEST_F(CarrierBoss, DronesDestroyedFirstEndTheFightAsSoonAsTheGunIsGone) {
    enterFight();
    destroyDrones(5);
    advanceSeconds(2.0f);
    EXPECT_EQ(stage(), 2) << "the gun still fights";
    boss_->underAttack(10000);
    // Waiting for any stage other than 3 stops at the first frame after it. Had stage 4 lasted
    // beyond that frame, the next check would see 4 instead of 11.
    ASSERT_TRUE(advanceUntil(12.0f, [&] { return stage() != 3; }));
    EXPECT_EQ(stage(), 11) << "in the first frame of stage 4";
}

TEST_F(CarrierBoss, TheWrecksStayUntilTheShowEndsThenGoWithTheCarrier) {
    enterFight();
    // These references keep the carrier and the drones alive after the layer drops them, so that
    // parent() and status can still be read below.
    engine::RefPtr<CBossSeven> held(boss_);
    std::vector<engine::RefPtr<CDrone>> five;
    for (CDrone* drone : drones()) {
        five.emplace_back(drone);
    }
    destroyDrones(5);
    boss_->underAttack(10000);
    ASSERT_TRUE(reachStage(11, 12.0f));
    const std::uint64_t dying = now();
    const engine::Point at = boss_->position();
    ASSERT_TRUE(advanceUntil(10.0f, [&] { return data()->isLevelClear(); }));
    // Eleven spans of 0.66 s and ten gaps of 0.1 s make 8.26 s.
    EXPECT_NEAR(secondsSince(dying), 11 * 0.66f + 10 * 0.1f, 0.1f);
    EXPECT_EQ(boss_->scale(), 1.0f) << "the carrier never shrinks";
    EXPECT_EQ(boss_->position(), at);
    EXPECT_FALSE(boss_->isVisible());
    for (const engine::RefPtr<CDrone>& drone : five) {
        EXPECT_EQ(drone->parent(), nullptr);
    }
    EXPECT_TRUE(drones().empty());
    // The order at the end: the drones are already gone when the level counts as clear, while the
    // hidden carrier stays on the layer for up to 1.1 s more.
    EXPECT_EQ(boss_->parent(), layer_);
    advanceSeconds(1.1f);
    EXPECT_EQ(boss_->parent(), nullptr);
    EXPECT_EQ(boss_->bossFrame().status, 9);
}

TEST_F(CarrierBoss, TheWrecksAreShownDuringTheDeathShow) {
    enterFight();
    destroyDrones(5);
    boss_->underAttack(10000);
    ASSERT_TRUE(reachStage(11, 12.0f));
    // Well inside the show of 8.26 s, before the wrecks are removed.
    advanceSeconds(4.0f);
    ASSERT_EQ(drones().size(), 5u);
    for (CDrone* drone : drones()) {
        EXPECT_TRUE(drone->isVisible());
        EXPECT_NE(partShowing(drone, "Boss07_Gun01_02.png"), nullptr);
    }
}

TEST_F(CarrierBoss, GunHitPointsByLevelAndEndlessCount) {
    struct Case {
        int number;
        int level;
        int beaten;
        int hp;
    };
    // In level 16 the hit points grow with the endless count, from 4000 at 0 to 12000 at 5. The
    // case with 0 has to come first, because the loop below can raise the count but never lower
    // it.
    for (const Case& c : {Case{7, 16, 0, 4000}, Case{7, 16, 5, 12000}, Case{7, 7, 5, 10000},
                          Case{13, 13, 5, 20000}}) {
        while (data()->getEndlessNum() < c.beaten) {
            data()->resetEndlessData();
        }
        launch(c.level, c.number);
        EXPECT_EQ(boss_->bossFrame().hp, c.hp) << c.number << " in " << c.level;
        clearLayer();
    }
}

TEST_F(CarrierBoss, NeitherSideLeftBehindTouchesFreedMemory) {
    // A wreck the layer let go of early: the carrier still asks it and removes it safely.
    enterFight();
    destroyDrones(1);
    // The first drone on the layer is the one just destroyed, so this removes a wreck and leaves
    // four fighting drones for the next destroyDrones call.
    layer_->removeChild(drones().front());
    advanceSeconds(1.0f);
    destroyDrones(4);
    boss_->underAttack(10000);
    ASSERT_TRUE(reachStage(11, 12.0f));
    ASSERT_TRUE(advanceUntil(10.0f, [&] { return data()->isLevelClear(); }));
    advanceSeconds(2.0f);

    // The carrier leaves with the drones alive, then the whole battle goes.
    clearLayer();
    launch();
    ASSERT_TRUE(reachStage(2, 10.0f));
    boss_->removeFromParent();
    advanceSeconds(2.0f);
    // The drones are children of the layer, not of the carrier, so they outlive it and go on
    // fighting.
    EXPECT_EQ(drones().size(), 5u);
    EXPECT_FALSE(drones().front()->isDead());
    launch();
    // The rise takes about 8.5 s, so the reset comes with the carrier in its fight and all its
    // drones alive.
    advanceSeconds(9.0f);
    engine::Director::shared().reset();
}

}  // namespace
