/*
 * These tests cover the first level's boss, which is a timed wave of escort planes rather than a
 * target. They let its clock run and read the planes, shots and score it leaves behind, then call
 * its death directly to see how a mission and an endless level are closed.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/enemy_sprite.h"
#include "boss_fixture.h"
#include "bosses/boss.h"
#include "bosses/boss_table.h"

namespace {

using ClosingWave = BossFixture;

TEST_F(ClosingWave, SendsTwentyThreePlanesInThreeLanesThenClearsTheLevelOnce) {
    playLevel(1);
    // The counts by kind are compared with a plain 23 below, so they have to start at zero.
    data()->resetLevelScore();
    auto* boss = addBoss(dynamic_cast<CBoss*>(createBossByNumber(1)));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->tag(), combat_tag::kBoss);
    const std::uint64_t added = engine::Director::shared().frameCount();

    ASSERT_TRUE(advanceUntil(40.0f, [&] { return data()->isLevelClear(); }));
    const float clearedAfter =
        static_cast<float>(engine::Director::shared().frameCount() - added) * kFrame;
    // 3 s wait, 23 gaps of a little over 1 s, 5 s closing: each step may lose a frame.
    EXPECT_GT(clearedAfter, 31.0f);
    EXPECT_LT(clearedAfter, 31.0f + 25 * kFrame);
    EXPECT_EQ(boss->getStatus(), CBoss::kStatusFinished);
    EXPECT_EQ(boss->getStage(), 11);

    const std::vector<Added> planes = escorts();
    ASSERT_EQ(planes.size(), 23u);
    const float firstAfter = static_cast<float>(planes[0].frame - added) * kFrame;
    EXPECT_NEAR(firstAfter, 4.0f, 3 * kFrame);
    const float lanes[] = {240, 100, 380};
    for (size_t i = 0; i < planes.size(); ++i) {
        EXPECT_EQ(planes[i].position.x, lanes[i % 3]) << i;
        EXPECT_EQ(planes[i].position.y, 730.0f) << i;
        EXPECT_EQ(planes[i].zOrder, 31) << i;
        if (i > 0) {
            const float gap = static_cast<float>(planes[i].frame - planes[i - 1].frame) * kFrame;
            EXPECT_GT(gap, 1.0f) << i;
            EXPECT_LT(gap, 1.0f + 2 * kFrame) << i;
        }
    }
    // Plane 23 has index 22, and 22 % 3 = 1 is the lane at 100.
    EXPECT_EQ(planes.back().position.x, 100.0f);
    int counted = 0;
    for (int kind = ENEMY_PLANE_1; kind <= ENEMY_PLANE_4; ++kind) {
        counted += data()->getAirScoreByIndex(static_cast<ENEMY_KINDS>(kind));
    }
    // The kinds are drawn at random, so the sum over the four is fixed while each kind's share is
    // not.
    EXPECT_EQ(counted, 23);

    // It stays, sends nothing more and is never hit.
    advanceSeconds(10.0f);
    EXPECT_EQ(escorts().size(), 23u);
    EXPECT_EQ(boss->parent(), layer_);

    // Each plane has the fan weapon: ten shots at once, on its first firing tick only.
    std::map<std::uint64_t, int> fans;
    for (const Added& shot : addedWithTag(combat_tag::kEnemyBullet)) {
        EXPECT_TRUE(shot.fromEscort);
        fans[shot.frame] += 1;
    }
    // Planes come more than 1 s apart, so grouping shots by frame separates their fans: 23 frames
    // of ten shots each. A plane firing twice would add a frame.
    EXPECT_EQ(fans.size(), 23u);
    for (const auto& [frame, shots] : fans) {
        EXPECT_EQ(shots, 10) << frame;
    }
}

TEST_F(ClosingWave, IsNeverHit) {
    playLevel(1);
    auto* boss = addBoss(CBoss::createBoss(BOSS_FIRST_LEVEL));
    // The steps add up, so the hits land at 0, 5 and 25 s, before, early in and late in the wave.
    for (float seconds : {0.0f, 5.0f, 20.0f}) {
        advanceSeconds(seconds);
        EXPECT_FALSE(boss->isCheck());
        EXPECT_TRUE(boss->getCurBoundbox() == engine::Rect());
        boss->underAttack(1000);
    }
    ASSERT_TRUE(advanceUntil(40.0f, [&] { return data()->isLevelClear(); }));
    // The three hits of 1000 have neither cut the wave short nor held back its end.
    EXPECT_EQ(escorts().size(), 23u);
}

TEST_F(ClosingWave, APlanesKindFollowsItsDrawByQuarters) {
    struct Case {
        long seed;  // lrand48's first draw from it
        int kind;
    };
    // Draws 0.912, 0.654, 0.396 and 0.137: above 0.75 the first kind, then down by quarters.
    const Case cases[] = {{2, 0}, {4, 1}, {6, 2}, {8, 3}};
    playLevel(1);
    for (const Case& c : cases) {
        addBoss(CBoss::createBoss(BOSS_FIRST_LEVEL));
        // Nothing else draws before the first plane in its frame.
        ASSERT_TRUE(advanceSeededUntil(c.seed, 4.5f, [&] { return !escorts().empty(); }));
        // The next plane is a good second away, so exactly one is present when the wait ends.
        ASSERT_EQ(escorts().size(), 1u) << c.seed;
        const Added plane = escorts().front();
        EXPECT_EQ(dynamic_cast<CEnemySprite*>(plane.node.get())->getData().kind, c.kind) << c.seed;
        clearLayer();
        // The wait above ends as soon as any escort is on record, so the old plane has to be
        // forgotten before the next seed.
        layer_->added.clear();
    }
}

TEST_F(ClosingWave, DiedClearsAMissionOrCountsAnEndlessBoss) {
    struct Case {
        int level;
        bool cleared;
        int endlessCount;
    };
    // Levels 15 and 16 stand on either side of the border: the first is cleared as a mission, the
    // second adds one to the endless count instead.
    for (const Case& c : {Case{1, true, 0}, Case{15, true, 0}, Case{16, false, 1}}) {
        playLevel(c.level);
        data()->resetLevelScore();
        // The endless count may carry over from earlier play, so its growth is measured, not its
        // value.
        const int endlessBefore = data()->getEndlessNum();
        // This boss is never put on the layer, so the reference here is what keeps it alive
        // through the call.
        engine::RefPtr<CBoss> boss(CBoss::createBoss(BOSS_FIRST_LEVEL));
        boss->died();
        EXPECT_EQ(data()->isLevelClear(), c.cleared) << c.level;
        EXPECT_EQ(data()->getEndlessNum() - endlessBefore, c.endlessCount) << c.level;
        EXPECT_EQ(data()->isRefreshEndlessData(), c.endlessCount == 1) << c.level;
        EXPECT_EQ(data()->getKillBossNumber(), c.endlessCount) << c.level;
    }
}

}  // namespace
