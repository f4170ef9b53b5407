// The twin-gun boss: the fixed hit strip, the three flashing parts, the volleys, the guns that
// fight on through the transition, the second fight's rockets and rings, and its hit points.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "bosses/boss_six.h"

namespace {

// boss_ stays null until a test calls enterFight or enter, and the helpers that use it do not
// check, so one of those calls has to come first.
class TwinGunBoss : public SpriteBossFixture {
protected:
    // The level and the boss number are separate because an endless level such as 16 can host boss
    // 6. It returns once stage 2 is seen, with the first volley already on the layer.
    CBossSix* enterFight(int level = 6, int number = 6) {
        playLevel(level);
        boss_ = enter<CBossSix>(number);
        EXPECT_TRUE(reachStage(2, 10.0f));
        return boss_;
    }
    // Empties the first fight and waits for the second.
    void winFirstFight() {
        // Hitting for exactly the hit points left ends the fight whatever the level made them. The
        // assertion below leaves this helper alone, so the calling test runs on even if stage 4
        // never comes.
        boss_->underAttack(boss_->bossFrame().hp);
        ASSERT_TRUE(reachStage(4, 12.0f));
    }
    // The parts are looked up by the picture they show at the moment of the call, so this finds
    // them while they are whole, not once they have changed to wreck pictures.
    std::vector<engine::Sprite*> bodies() const {
        return {partShowing(boss_, "Boss06_Body01_01.png"),
                partShowing(boss_, "Boss06_Body02_01.png"),
                partShowing(boss_, "Boss06_Body03_01.png")};
    }
    // Gun cycles (a laser from each gun) and the extra rockets among them.
    std::pair<int, int> cyclesAndRockets() const {
        int lasers = 0;
        int rockets = 0;
        for (const Added& b : bullets()) {
            // A laser is known by motion 7. Rockets share motion 5 with those of the second fight,
            // which leave at z-order 31, so the z-order of 35 is what picks out the extra ones.
            lasers += motionOf(b) == 7 ? 1 : 0;
            rockets += motionOf(b) == 5 && b.zOrder == 35 ? 1 : 0;
        }
        // Each cycle fires two lasers, so 160 lasers make 80 cycles; the integer division drops a
        // half-finished pair.
        return {lasers / 2, rockets};
    }

    CBossSix* boss_ = nullptr;
};

TEST_F(TwinGunBoss, ShotsHitOnlyTheFixedStripWhateverTheScaleOrStage) {
    playLevel(6);
    boss_ = enter<CBossSix>(6);
    advanceSeconds(4.0f);  // still large, flying in
    // Without a scale well above 1 the next check would prove nothing: the strip must stay 400 by
    // 60 and keep its offset unscaled. From (240, 570) that offset gives 240 - 200 = 40 and 570 -
    // 61.625 = 508.375.
    ASSERT_GT(boss_->scale(), 1.5f);
    const engine::Point far = boss_->position();
    expectRect(boss_->getCurBoundbox(), {far.x - 200, far.y - 61.625f, 400, 60}, "entering");
    ASSERT_TRUE(reachStage(2, 10.0f));
    EXPECT_EQ(boss_->position(), (engine::Point{240, 570}));
    expectRect(boss_->getCurBoundbox(), {40, 508.375f, 400, 60}, "stage 2");
    winFirstFight();
    EXPECT_EQ(boss_->position(), (engine::Point{240, 570}));
    expectRect(boss_->getCurBoundbox(), {40, 508.375f, 400, 60}, "stage 4");
}

TEST_F(TwinGunBoss, ItsThreeUpperPartsFlashTogether) {
    enterFight();
    // The colour is read before the hit, so the later check compares with what the parts really
    // had.
    const engine::Rgb own = bodies()[0]->colour();
    boss_->underAttack(10);
    for (engine::Sprite* body : bodies()) {
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->colour() == (engine::Rgb{255, 0, 0}));
    }
    advanceFrames(7);
    for (engine::Sprite* body : bodies()) {
        EXPECT_TRUE(body->colour() == own);
    }
}

TEST_F(TwinGunBoss, VolleysOfFourPairsFromUnderTheWings) {
    enterFight();
    // The first volley leaves in the very frame stage 2 begins, so the current frame is the one to
    // read.
    const std::vector<Added> volley = bulletsFrom(now());
    ASSERT_EQ(volley.size(), 8u);
    const std::vector<engine::Point> v = velocities(volley);
    for (int i = 0; i < 8; ++i) {
        // Even bullets come from the left and odd ones from the right, each 58 from the boss's
        // centre at x = 240.
        const float x = i % 2 == 0 ? 182 : 298;
        EXPECT_NEAR(volley[i].position.x, x, 0.01f) << i;
        EXPECT_NEAR(volley[i].position.y, 460.55f, 0.01f) << i;
        EXPECT_EQ(volley[i].zOrder, 30) << i;
        // i / 2 is an integer division, so both bullets of a pair share a direction. Before
        // normalising, x runs -1, -1/3, 1/3, 1 over the four pairs, with y at -1.
        expectDirection(v[i], engine::Point{(i / 2) * 2.0f / 3.0f - 1.0f, -1}.normalized(), "pair");
    }
    // Four volleys 0.2 s apart, then 1.5 s of rest: 2.3 s a cycle (the first volley of the next
    // one is in).
    layer_->added.clear();
    advanceSeconds(2.35f);
    // The first volley was cleared away, so the three left in its burst and the first of the next
    // make 4 x 8 = 32.
    EXPECT_EQ(bulletsOfMotion(0).size(), 32u);
}

TEST_F(TwinGunBoss, EachGunAimsFromItsPivot) {
    enterFight();
    player_->setPosition(180, 200);  // straight below the left gun's pivot at (180, 570)
    layer_->added.clear();
    advanceSeconds(2.0f);
    const std::vector<Added> fired = bulletsOfMotion(7);
    ASSERT_GE(fired.size(), 2u);
    // The last two lasers are taken, left before right, because the guns have had time to turn to
    // the plane's new place by then.
    const Added& left = fired[fired.size() - 2];
    const Added& right = fired.back();
    EXPECT_NEAR(left.position.x, 180, 0.01f);
    EXPECT_NEAR(left.position.y, 514, 0.01f);
    expectRotation(left.node->rotation(), 360, "left gun");
    EXPECT_EQ(left.zOrder, 31);
    const std::vector<engine::Point> v = velocities({left, right});
    expectDirection(v[0], {0, -1}, "left laser");
    // The aim runs from the pivot, not the muzzle: (180, 200) less (300, 570) is (-120, -370), or
    // about (-0.31, -0.95) as a unit vector.
    expectDirection(v[1], (player_->position() - engine::Point{300, 570}).normalized(),
                    "right laser");
}

TEST_F(TwinGunBoss, TheGunsFightOnThroughTheTransitionAndStopAtTheDeathHit) {
    enterFight();
    boss_->underAttack(27500);
    ASSERT_EQ(stage(), 3);
    EXPECT_NE(partShowing(boss_, "Boss06_Body04_02.png"), nullptr);
    layer_->added.clear();
    advanceSeconds(3.0f);
    // Checking the stage again shows that everything counted below was fired within the
    // transition.
    ASSERT_EQ(stage(), 3);
    EXPECT_GE(bulletsOfMotion(7).size(), 4u) << "the lasers keep coming";
    EXPECT_TRUE(bulletsOfMotion(0).empty()) << "no volleys";

    ASSERT_TRUE(reachStage(4, 10.0f));
    boss_->underAttack(27500);
    EXPECT_EQ(stage(), 11);
    for (const char* wreck : {"Boss06_Body01_02.png", "Boss06_Body02_02.png",
                              "Boss06_Body03_02.png", "Boss06_Gun01_02.png"}) {
        EXPECT_NE(partShowing(boss_, wreck), nullptr) << wreck;
    }
    // Shots from before the death hit are forgotten here, so a single new one would fail the test.
    layer_->added.clear();
    advanceSeconds(3.0f);
    EXPECT_TRUE(bullets().empty());
}

TEST_F(TwinGunBoss, TheSecondFightAddsRocketsAfterOneSecondAndRingsAfterTwo) {
    enterFight();
    winFirstFight();
    const std::uint64_t began = now();
    layer_->added.clear();
    advanceSeconds(4.1f);
    std::vector<std::uint64_t> rockets, rings;
    for (const Added& b : bullets()) {
        if (motionOf(b) == 5 && b.zOrder == 31) {
            rockets.push_back(b.frame - began);
            EXPECT_EQ(b.position, boss_->position());
        } else if (motionOf(b) == 0) {
            EXPECT_EQ(b.zOrder, 35);
            EXPECT_EQ(b.position, (engine::Point{240, 570 - 9.35f}));
            rings.push_back(b.frame - began);
        }
    }
    // In 4.1 s rockets fall due at 1 s and 3 s, and the 16 ring bullets are two rings of eight.
    // The equal frames of the first and eighth bullets show that a ring leaves at once.
    ASSERT_EQ(rockets.size(), 2u);
    EXPECT_NEAR(rockets[0] * kFrame, 1.0f, 1.5f * kFrame);
    EXPECT_NEAR((rockets[1] - rockets[0]) * kFrame, 2.0f, 1.5f * kFrame);
    ASSERT_EQ(rings.size(), 16u);
    EXPECT_NEAR(rings[0] * kFrame, 2.0f, 1.5f * kFrame);
    EXPECT_EQ(rings[7], rings[0]);
}

TEST_F(TwinGunBoss, TheRepeatSendsMoreExtraRockets) {
    struct Case {
        int number;
        double low, high;
    };
    // The bands centre on 0.5 and 0.7. They are wide because the share is random over some 80
    // cycles, and they overlap, so each case is judged against its own band.
    for (const Case& c : {Case{6, 0.35, 0.65}, Case{12, 0.55, 0.85}}) {
        enterFight(c.number, c.number);
        layer_->added.clear();
        advanceSeconds(80.0f);
        const auto [cycles, rockets] = cyclesAndRockets();
        ASSERT_GE(cycles, 79) << c.number;
        const double share = static_cast<double>(rockets) / cycles;
        EXPECT_GT(share, c.low) << c.number;
        EXPECT_LT(share, c.high) << c.number;
        boss_->removeSelf();
    }
}

TEST_F(TwinGunBoss, HitPointsInTheEndlessLevelAndTheRepeat) {
    struct Case {
        int number;
        int level;
        int hp[2];
    };
    for (const Case& c : {Case{6, 16, {22000, 33000}}, Case{12, 12, {55000, 55000}}}) {
        // The endless count is raised before the boss is made, so that its hit points can depend
        // on it.
        while (data()->getEndlessNum() < 3) {
            data()->resetEndlessData();
        }
        enterFight(c.level, c.number);
        EXPECT_EQ(boss_->bossFrame().hp, c.hp[0]) << c.number;
        // The hit overshoots by 500, yet the second fight must start with its full amount, so no
        // damage carries over.
        boss_->underAttack(c.hp[0] + 500);  // the rest is lost
        EXPECT_EQ(boss_->bossFrame().hp, c.hp[1]) << c.number;
        boss_->removeSelf();
    }
}

}  // namespace
