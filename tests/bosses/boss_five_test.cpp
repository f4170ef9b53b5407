// The gun-turret boss: its hit parts, the turret's aim and loop, the double-rate straight shots,
// and its hit points.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "bosses/boss_five.h"

namespace {

// Drives the gun-turret boss through its three fights (stages 2, 4 and 6) on a recording layer,
// and checks which part can be hit, where its bullets start and when they come. enterFight puts
// the boss on the layer and steps to the first fight, and winFight then empties the hit points and
// steps to the next one, so enterFight has to come first. The layer's record of added bullets
// grows until it is cleared, so a test clears it before measuring or tells the entries apart by
// their frame.
class GunTurretBoss : public SpriteBossFixture {
protected:
    CBossFive* enterFight(int level = 5, int number = 5) {
        playLevel(level);
        boss_ = enter<CBossFive>(number);
        // An EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a
        // method that returns a pointer.
        EXPECT_TRUE(reachStage(2));
        return boss_;
    }
    // Empties the fight on and waits for the next one.
    void winFight(int nextStage) {
        // Exactly what is left is taken, so the helper works at any level and in any fight without
        // knowing the boss's hit points.
        boss_->underAttack(boss_->bossFrame().hp);
        ASSERT_TRUE(reachStage(nextStage, 12.0f));
    }
    // Motion 7 is the laser. The escorts' shots are already left out by bullets(), which
    // bulletsOfMotion filters.
    std::vector<Added> lasers() const { return bulletsOfMotion(7); }

    CBossFive* boss_ = nullptr;
};

TEST_F(GunTurretBoss, EachFightIsFoughtOnOnePartWhereverTheBossStands) {
    enterFight();
    // Boss05's parts in its 400 x 283 box: the lower centre part 150 x 54 at (200, 26.885), the
    // left and right parts 150 x 150 at (96, 176.309) and (306, 176.309).
    const engine::Point at = boss_->position();
    // The boss's position is the middle of its box: the part's left edge is 200 - 75 - 200 = -75
    // from it, and its lower edge 26.885 - 27 - 141.5 = -141.615.
    expectRect(boss_->getCurBoundbox(), {at.x - 75, at.y - 141.615f, 150, 54}, "stage 2");
    advanceFrames(50);  // on patrol
    const engine::Point later = boss_->position();
    // Without a move, the next check would pass even for a hit box that stays behind when the boss
    // flies on.
    ASSERT_NE(later, at);
    expectRect(boss_->getCurBoundbox(), {later.x - 75, later.y - 141.615f, 150, 54}, "patrol");

    // More than the first fight's points, so this one hit ends it. The hit box stays in place
    // during the show, while isCheck() already says that hits no longer count.
    boss_->underAttack(15000);
    EXPECT_TRUE(boss_->getCurBoundbox().size.width > 0) << "the show runs over the hit part";
    EXPECT_FALSE(boss_->isCheck());
    ASSERT_TRUE(reachStage(4, 12.0f));
    EXPECT_EQ(boss_->position(), (engine::Point{360, 485}));
    // Left part: 360 - 200 + 96 - 75 = 181 across and 485 - 141.5 + 176.309 - 75 = 444.809 up. The
    // right part in stage 6 works out the same way from x = 120 and 306, giving 151.
    expectRect(boss_->getCurBoundbox(), {181, 444.809f, 150, 150}, "stage 4: the left part");
    EXPECT_NE(partShowing(boss_, "Boss05_Body01_02.png"), nullptr);
    EXPECT_NE(partShowing(boss_, "Boss05_Body04_02.png"), nullptr);

    winFight(6);
    EXPECT_EQ(boss_->position(), (engine::Point{120, 485}));
    expectRect(boss_->getCurBoundbox(), {151, 444.809f, 150, 150}, "stage 6: the right part");
    EXPECT_NE(partShowing(boss_, "Boss05_Body02_02.png"), nullptr);
    EXPECT_NE(partShowing(boss_, "Boss05_Body03_01.png"), nullptr);
}

TEST_F(GunTurretBoss, TheTurretAimsItsLaserAtThePlane) {
    enterFight();
    winFight(4);  // standing still at (360, 485)
    struct Case {
        engine::Point plane;
        float rotation;
        engine::Point start;
        const char* where;
    };
    // The laser starts 56 points from the boss's position toward the plane. On the diagonal that
    // is 56 x 0.7071 = 39.598 along each axis. Rotation 0 (or 360) points down, and 90 points
    // left.
    const Case cases[] = {
        {{360, 185}, 360, {360, 429}, "straight below"},
        {{460, 385}, 315, {360 + 39.598f, 485 - 39.598f}, "100 right, 100 below"},
        {{260, 485}, 90, {360 - 56, 485}, "level, to the left"},
    };
    for (const Case& c : cases) {
        player_->setPosition(c.plane);
        layer_->added.clear();
        // Lasers come a second apart, so two seconds hold at least one aimed at the new place. The
        // last one is checked, because an earlier one may still have been aimed at the old place.
        advanceSeconds(2.0f);  // the last laser was aimed after the plane moved
        const std::vector<Added> fired = lasers();
        ASSERT_FALSE(fired.empty()) << c.where;
        const Added& laser = fired.back();
        EXPECT_EQ(laser.zOrder, 35) << c.where;
        EXPECT_NEAR(laser.position.x, c.start.x, 0.01f) << c.where;
        EXPECT_NEAR(laser.position.y, c.start.y, 0.01f) << c.where;
        // Compared modulo 360, so a turret that reports 0 for straight down matches the 360 of the
        // table.
        expectRotation(laser.node->rotation(), c.rotation, c.where);
        const engine::Point v = velocities({laser})[0];
        EXPECT_NEAR(v.length(), 150, 0.5f) << c.where;
        expectDirection(v, (c.plane - boss_->position()).normalized(), c.where);
    }
}

TEST_F(GunTurretBoss, StraightShotsComeTwiceASecondFromTheFirstFrameWithSomeRockets) {
    enterFight();
    const std::uint64_t began = now();
    advanceSeconds(30.0f);
    std::vector<std::uint64_t> shots;
    for (const Added& b : bulletsOfMotion(0)) {
        EXPECT_EQ(b.zOrder, 30);
        shots.push_back(b.frame);
    }
    ASSERT_GE(shots.size(), 50u);
    // The record goes back to the boss's arrival, so this also shows that no straight shot was
    // fired during the entry.
    EXPECT_EQ(shots[0], began);
    // Half a second is 30 frames at 60 a second. One frame more is allowed for where the timer's
    // sum falls between frames.
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], 30u) << i;
        EXPECT_LE(shots[i] - shots[i - 1], 31u) << i;
    }
    // Rockets leave with a straight shot, three times in ten.
    const std::vector<Added> rockets = bulletsOfMotion(5);
    for (const Added& r : rockets) {
        EXPECT_EQ(r.zOrder, 35);
        EXPECT_NE(std::find(shots.begin(), shots.end(), r.frame), shots.end());
    }
    // About 60 shots are expected in 30 seconds, so the share of rockets can stray well away from
    // 0.3. The bounds leave room for that.
    const double share = static_cast<double>(rockets.size()) / static_cast<double>(shots.size());
    EXPECT_GT(share, 0.15);
    EXPECT_LT(share, 0.45);
}

TEST_F(GunTurretBoss, TheTurretFiresHalfASecondIntoEachFightAndRestsInBetween) {
    enterFight();
    struct Window {
        std::uint64_t from, to;
    };
    // The spans are only noted during the run. The lasers are sorted into them at the end, from
    // one record that is not cleared in between.
    std::vector<Window> fights, rests;
    std::uint64_t fightBegan = now();
    for (int next : {4, 6}) {
        advanceSeconds(3.0f);
        fights.push_back({fightBegan, now()});
        const std::uint64_t restBegan = now();
        winFight(next);
        fightBegan = now();
        rests.push_back({restBegan, fightBegan});
    }
    advanceSeconds(3.0f);
    fights.push_back({fightBegan, now()});
    boss_->underAttack(boss_->bossFrame().hp);
    const std::uint64_t death = now();
    // Long enough for several more lasers if the turret's loop outlived the death hit.
    advanceSeconds(5.0f);

    const std::vector<Added> fired = lasers();
    for (const Window& fight : fights) {
        std::vector<std::uint64_t> in;
        for (const Added& l : fired) {
            // Half open: the frame in which a fight begins belongs to it, and the frame reached at
            // its end does not.
            if (l.frame >= fight.from && l.frame < fight.to) {
                in.push_back(l.frame);
            }
        }
        // Lasers at 0.5, 1.5 and 2.5 s fall into the 3 s of a fight.
        ASSERT_EQ(in.size(), 3u);
        EXPECT_NEAR(static_cast<float>(in[0] - fight.from) * kFrame, 0.5f, 1.5f * kFrame);
        EXPECT_NEAR(static_cast<float>(in[1] - in[0]) * kFrame, 1.0f, 1.5f * kFrame);
    }
    for (const Added& l : fired) {
        for (const Window& rest : rests) {
            // Both ends are left out: a laser in the frame of the emptying hit came before the
            // hit, and one in the last frame would belong to the next fight.
            EXPECT_FALSE(l.frame > rest.from && l.frame < rest.to) << "a laser in a transition";
        }
        EXPECT_LE(l.frame, death) << "a laser after the death hit";
    }
}

TEST_F(GunTurretBoss, RocketPairsGoAwayFromTheSideTheBossStandsOn) {
    enterFight();
    winFight(4);
    // Drops the first fight's rockets, which have the same motion type and would spoil the count
    // of two.
    layer_->added.clear();
    advanceSeconds(2.1f);
    std::vector<Added> pair = bulletsOfMotion(5);
    ASSERT_EQ(pair.size(), 2u);
    // In stage 4 the boss stands right of the middle, so the pair starts on its left and flies
    // left. Stage 6 mirrors this, with offsets of +44 and +90.
    EXPECT_EQ(pair[0].position, (engine::Point{360 - 90, 485 + 46.695f}));
    EXPECT_EQ(pair[1].position, (engine::Point{360 - 44, 485 + 46.695f}));
    EXPECT_EQ(pair[0].zOrder, 31);
    expectDirection(velocities(pair)[0], {-1, 0}, "stage 4");

    winFight(6);
    layer_->added.clear();
    advanceSeconds(2.1f);
    pair = bulletsOfMotion(5);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0].position, (engine::Point{120 + 44, 485 + 46.695f}));
    EXPECT_EQ(pair[1].position, (engine::Point{120 + 90, 485 + 46.695f}));
    expectDirection(velocities(pair)[1], {1, 0}, "stage 6");
}

TEST_F(GunTurretBoss, HitPointsInTheEndlessLevelAndTheRepeat) {
    struct Case {
        int number;
        int level;
        int hp[3];
    };
    for (const Case& c : {Case{5, 16, {11200, 11200, 12600}}, Case{11, 11, {30000, 30000, 9000}}}) {
        // The endless row needs one beaten boss on the count. It is raised only from 0, so the
        // second row does not add another.
        if (data()->getEndlessNum() == 0) {
            data()->resetEndlessData();
        }
        enterFight(c.level, c.number);
        EXPECT_EQ(boss_->bossFrame().hp, c.hp[0]) << c.number;
        winFight(4);
        EXPECT_EQ(boss_->bossFrame().hp, c.hp[1]) << c.number;
        winFight(6);
        EXPECT_EQ(boss_->bossFrame().hp, c.hp[2]) << c.number;
        // Taken off in its last fight, before it can die, so no death of this row adds to the
        // count.
        boss_->removeSelf();
    }
}

}  // namespace
