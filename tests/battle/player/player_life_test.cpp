// The plane's life: entry, protection, steering, banking, damage, healing, death and landing.

#include <cmath>

#include "plane_fixture.h"
#include "store/db_util.h"

namespace plane_test {
namespace {

using PlayerLife = PlaneTest;

// Steps a plane frame by frame and checks its state, place, pictures and hit points after each
// stretch. A plane goes from entering to flying, then either through its explosion to gone or
// through auto-fly to arrived. Tests start from addPlane while the entry matters, and otherwise
// from a flyingPlane or hurtablePlane that is already past it. Steering mode, boosts and the level
// are set on the shared data, while damage, items and targets go to the plane itself. One step is
// a sixtieth of a second.
TEST_F(PlayerLife, EntersFromBelowBecomesActiveAfterOneSecondAndHurtableAfterThree) {
    CPlayerSprite* plane = addPlane();
    EXPECT_EQ(plane->tag(), combat_tag::kPlayer);
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateEntering);
    EXPECT_EQ(plane->position(), (engine::Point{240, -80}));
    EXPECT_EQ(plane->boundingBox().size, (engine::Size{25, 27.5f}));
    EXPECT_FLOAT_EQ(plane->getHPPercentage(), 1.0f);

    // The entry lasts 60 steps; 58 and then 62 sit on either side of that, so a frame of rounding
    // cannot upset the check.
    step(58);
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateEntering);
    step(4);
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateFlying);
    EXPECT_EQ(plane->position(), (engine::Point{240, 160}));

    plane->underAttack(30);  // still protected
    EXPECT_EQ(hitPoints(plane), 60);
    // 62 + 120 steps is 182, just past the 180 of the three protected seconds.
    step(120);
    // 30 is more than 5 + 9, so the armour comes off whole: 30 - 5 = 25 lost, 35 left.
    plane->underAttack(30);
    EXPECT_EQ(hitPoints(plane), 35);
    EXPECT_TRUE(plane->isVisible());
}

// Kind 0 has armour 5 after the first-run upgrade level, kind 2 armour 8.
TEST_F(PlayerLife, ArmourAbsorbsAllButThirtyPercentOfAHit) {
    // The loss is damage minus armour while the damage exceeds the armour plus 30 percent of
    // itself; otherwise it is that 30 percent, cut to a whole number.
    struct Case {
        PLAYER_KINDS kind;
        int damage;
        int loss;
    } cases[] = {
        {PLAYER_PLANE_1, 10, 5},   // 10 > 5 + 3
        {PLAYER_PLANE_3, 10, 3},   // 10 is not > 8 + 3: int(3.0)
        {PLAYER_PLANE_1, 3, 0},    // int(0.9)
        {PLAYER_PLANE_1, 62, 57},  // 62 > 5 + 18.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " damage " << c.damage);
        // A new plane for each row, so every loss is counted from the full 60.
        CPlayerSprite* plane = hurtablePlane(c.kind);
        plane->underAttack(c.damage);
        EXPECT_EQ(hitPoints(plane), 60 - c.loss);
        // Every hit flashes the frames red for 0.1 s, even one that takes nothing.
        EXPECT_EQ(bankingFrames(plane).front()->colour(), (engine::Rgb{255, 0, 0}));
        // Seven steps are 0.117 s, the first whole frame count clearly past the 0.1 s flash.
        step(7);
        EXPECT_EQ(bankingFrames(plane).front()->colour(), (engine::Rgb{255, 255, 255}));
        plane->removeFromParent();
    }
}

TEST_F(PlayerLife, ZeroHitPointsKeepFlyingAndTheNextLossDestroys) {
    CPlayerSprite* plane = hurtablePlane();
    plane->underAttack(62);  // 57 lost
    // 8 is more than 5 + 2.4, so the loss is 8 - 5 = 3, which is what the first hit left of 60.
    plane->underAttack(8);   // 3 lost: exactly 0 left
    EXPECT_EQ(hitPoints(plane), 0);
    EXPECT_FALSE(plane->isDead());

    // 6 is not more than 5 + 1.8, so the 30 percent branch applies. That single point, taken at 0,
    // is what separates a flying plane from an exploding one.
    plane->underAttack(6);  // int(1.8) = 1
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateExploding);
    EXPECT_TRUE(plane->isDead());
    EXPECT_FLOAT_EQ(plane->getHPPercentage(), 0.0f);
    EXPECT_EQ(shownFrame(plane), "");
    // It drops fire power as it goes.
    ASSERT_EQ(battle_->added.size(), 1u);
    EXPECT_EQ(battle_->added[0].zOrder, 42);

    plane->underAttack(50);  // the dead take no hits
    step(47);                // the explosion: ten frames of 0.08 s
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateExploding);
    // The explosion's 0.8 s are 48 steps: 47 end one short of it, and these three pass it with two
    // to spare.
    step(3);
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateGone);
}

TEST_F(PlayerLife, ProtectionsCancelAHitWithoutAFlash) {
    struct Case {
        const char* name;
        std::function<void(PlaneTest&, CGlobalData*, CPlayerSprite*&)> arrange;
    } cases[] = {
        {"invincibility boost",
         [](PlaneTest&, CGlobalData* data, CPlayerSprite*&) { data->setUseInvincible(true); }},
        {"level cleared",
         [](PlaneTest&, CGlobalData* data, CPlayerSprite*&) { data->setLevelClear(true); }},
        {"iron curtain", [](PlaneTest&, CGlobalData*,
                            CPlayerSprite*& plane) { plane->addItem(ITEM_IRON_CURTAIN); }},
        {"auto-fly", [](PlaneTest&, CGlobalData*, CPlayerSprite*& plane) { plane->setAutoFly(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two cases put their flag in the shared data, which outlives the plane of a
        // case. A flag still set would cancel the later hits too and hide a protection that does
        // not work.
        data_->resetLevelScore();
        CPlayerSprite* plane = hurtablePlane();
        c.arrange(*this, data_, plane);
        // The colour is compared with the one just before the hit and not with white, so a
        // protection may tint the frames itself.
        const engine::Rgb before = bankingFrames(plane).front()->colour();
        // Without protection this hit would take 40 - 5 = 35.
        plane->underAttack(40);
        EXPECT_EQ(hitPoints(plane), 60);
        EXPECT_EQ(bankingFrames(plane).front()->colour(), before);
        plane->removeFromParent();
    }
}

TEST_F(PlayerLife, HealingAddsTheBonusShareUpToTheMaximum) {
    CPlayerSprite* plane = hurtablePlane();  // bonus level 5
    plane->underAttack(62);                  // 3 left
    // The bonus here is a quarter of the points, cut to a whole number: 3 + 10 + 2 = 15.
    plane->addHealthPoint(10);               // 10 + int(2.5)
    EXPECT_EQ(hitPoints(plane), 15);
    plane->addHealthPoint(20);  // 20 + 5
    EXPECT_EQ(hitPoints(plane), 40);
    // 40 + 25 would make 65; the maximum of 60 cuts it off.
    plane->addHealthPoint(20);
    EXPECT_EQ(hitPoints(plane), 60);
}

TEST_F(PlayerLife, TouchSteeringHoldsStillUntilATouchAndReachesCloseTargetsExactly) {
    CPlayerSprite* plane = addPlane();
    plane->setTargetPoint({50, 600});  // during the entry flight: ignored
    step(62);
    // The target given during the entry must not be kept for later either: half a second into
    // flight the plane has not moved.
    step(30);
    EXPECT_EQ(plane->position(), (engine::Point{240, 160}));

    // The target is about 0.56 points away, less than one frame's travel, so the plane must land
    // on it and not overshoot.
    plane->setTargetPoint({240.5f, 160.25f});
    step();
    EXPECT_EQ(plane->position(), (engine::Point{240.5f, 160.25f}));

    // Speed 862 points a second: 14.37 points a frame toward a far target.
    plane->setTargetPoint({240.5f, 700});
    step();
    EXPECT_NEAR(plane->position().y, 160.25f + 862.0f / 60.0f, 0.01f);
    EXPECT_FLOAT_EQ(plane->position().x, 240.5f);
}

TEST_F(PlayerLife, TiltSteeringIsClampedToTheBattleArea) {
    data_->setGravityControl(true);
    CPlayerSprite* plane = flyingPlane();
    plane->setGravityOffset({-1, -1});
    step(60);
    // The box is 25 by 27.5, so the centre stops 12.5 and 13.75 short of the edges. The two
    // corners tested put those edges at x 0 and 480 and at y 75 and 730.
    EXPECT_EQ(plane->position(), (engine::Point{12.5f, 88.75f}));
    plane->setGravityOffset({1, 1});
    step(60);
    EXPECT_EQ(plane->position(), (engine::Point{467.5f, 716.25f}));
}

TEST_F(PlayerLife, BanksOneFrameEveryTenthOfASecondAndLevelsOut) {
    data_->setGravityControl(true);
    CPlayerSprite* plane = flyingPlane();
    step(60);  // the entry flight's banking time is spent levelling
    ASSERT_EQ(bankingFrames(plane).size(), 9u);
    EXPECT_EQ(shownFrame(plane), "PC_Plane01_0005.png");

    plane->setGravityOffset({0.3f, 0});
    // Picture 5 of the nine is level. Leaning right climbs one picture every six steps, and the
    // repeated 9 shows that it stops at the last.
    const char* expected[] = {"PC_Plane01_0006.png", "PC_Plane01_0007.png", "PC_Plane01_0008.png",
                              "PC_Plane01_0009.png", "PC_Plane01_0009.png"};
    for (const char* frame : expected) {
        step(6);
        EXPECT_EQ(shownFrame(plane), frame);
    }
    plane->setGravityOffset({0, 0});
    // Four pictures back from 9 to 5 at six steps each make 24.
    step(24);
    EXPECT_EQ(shownFrame(plane), "PC_Plane01_0005.png");
}

TEST_F(PlayerLife, UnreadableStoredPlaneFallsBackToTheSelectedPlanesPictures) {
    ASSERT_EQ(DBUtil::execSql("UPDATE userInfo SET currentPlan = 'tampered'"), 0);
    // The unreadable value has to reach the shared user info before the plane is made, or the
    // fallback would not be tried.
    DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo());
    CPlayerSprite* plane = addPlane(PLAYER_PLANE_3);
    EXPECT_EQ(shownFrame(plane), "PC_Plane03_0005.png");

    // With no pictures at all the plane still flies, fights and dies.
    for (int i = 1; i <= 9; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "PC_Plane03_%04d.png", i);
        engine::SpriteFrameCache::shared().removeFrameByName(name);
    }
    CPlayerSprite* bare = addPlane(PLAYER_PLANE_3);
    EXPECT_TRUE(bankingFrames(bare).empty());
    step(182);
    bare->setTargetPoint({300, 300});
    // Armour 8 leaves a loss of 192, far beyond 60; the 60 steps that follow outlast the 0.8 s
    // explosion.
    bare->underAttack(200);
    step(60);
    EXPECT_EQ(bare->getCurState(), CPlayerSprite::kStateGone);
    // The frame cache is shared by the whole process, so the nine pictures removed above are
    // loaded again for later tests.
    engine::SpriteFrameCache::shared().addSpriteFrames("player/Player.plist");
}

TEST_F(PlayerLife, AutoFlyEndsAtTheLevelEndPoint) {
    CPlayerSprite* plane = flyingPlane();
    plane->addItem(ITEM_SHIELD_TAKEN);
    plane->setTargetPoint({100, 500});
    // (100, 500) is about 368 points off, 0.43 s at 862 points a second, so the plane is standing
    // there when auto-fly begins.
    step(60);
    plane->setAutoFly();
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateAutoFly);
    EXPECT_FALSE(plane->isShieldTaken());
    plane->setTargetPoint({400, 400});  // ignored from now on
    step(10);
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateAutoFly);
    step(30);
    EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateArrived);
    EXPECT_EQ(plane->position(), (engine::Point{240, 160}));
    EXPECT_FALSE(plane->isDead());
}

TEST_F(PlayerLife, LandsAndShrinksOnAnAirportElseFliesOffTheTop) {
    struct Case {
        int level;
        bool lands;
    } cases[] = {{5, true}, {1, true}, {4, false}, {16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data_->selecteLevel(c.level);
        CPlayerSprite* plane = flyingPlane();
        plane->setAutoFly();
        // The plane is already at the level end point, so two steps are allowed for auto-fly to
        // end before the landing starts.
        step(2);
        plane->runLand({200, 300});
        seconds(1.6f);
        if (c.lands) {
            EXPECT_EQ(plane->position(), (engine::Point{200, 300}));
            EXPECT_FLOAT_EQ(plane->scale(), 0.5f);
        } else {
            // Without an airport the landing point plays no part: x stays at 240 and the scale is
            // untouched.
            EXPECT_EQ(plane->position(), (engine::Point{240, 827.5f}));
            EXPECT_FLOAT_EQ(plane->scale(), 1.0f);
        }
        EXPECT_EQ(plane->getCurState(), CPlayerSprite::kStateArrived);
        plane->removeFromParent();
    }
}

}  // namespace
}  // namespace plane_test
