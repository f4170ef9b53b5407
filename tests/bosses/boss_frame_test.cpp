// The frame every boss shares, driven through the four-part boss (it has three fight stages and
// scales its hit points in the endless level).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/enemy_sprite.h"
#include "boss_fixture.h"
#include "bosses/boss_table.h"
#include "bosses/boss_three.h"

namespace {

// Checks the rules common to the bosses on the four-part one: when hits count, how a fight gives
// way to the next, the red flash, the hit points per level, the escorts and the death. Fights are
// stages 2, 4 and 6, with transitions at 3 and 5 and the death at 11. A test picks the level
// first, because the hit points depend on it, then calls enter and steps with reachStage. Tests
// that run several rows take the boss off after each one.
class BossFrameTest : public SpriteBossFixture {
protected:
    // Hides the base fixture's template of the same name, hence the qualified call. Numbers 3, 9
    // and 15 all give this boss class.
    CBossThree* enter(int number = 3) {
        boss_ = SpriteBossFixture::enter<CBossThree>(number);
        return boss_;
    }
    int hp() const { return boss_->bossFrame().hp; }
    // Every part that shows red.
    int redParts() const {
        int red = 0;
        for (engine::Node* child : boss_->children()) {
            if (child->colour() == engine::Rgb{255, 0, 0}) {
                ++red;
            }
        }
        return red;
    }

    CBossThree* boss_ = nullptr;
};

TEST_F(BossFrameTest, HitsCountOnlyInFightStagesAndOverflowIsLost) {
    playLevel(3);
    enter();
    // Each row: the stage the hit lands in, and whether it counts.
    auto hitChangesNothing = [&](const char* when) {
        // Read anew at each call, since in a transition the points are already those of the next
        // fight.
        const int before = hp();
        boss_->underAttack(50);
        EXPECT_EQ(hp(), before) << when;
        EXPECT_EQ(redParts(), 0) << when;
        EXPECT_FALSE(boss_->isCheck()) << when;
    };
    advanceSeconds(1.0f);
    ASSERT_EQ(stage(), 1);
    hitChangesNothing("entering");
    // An empty box during the entry, so nothing can touch the boss before its first fight.
    EXPECT_TRUE(boss_->getCurBoundbox().isEmpty());

    ASSERT_TRUE(reachStage(2));
    EXPECT_EQ(boss_->bossFrame().status, 6);
    boss_->underAttack(7700);
    // 8000 - 7700 = 300 are left, so the next hit of 1000 ends the fight. Were the surplus carried
    // over, the second fight would start at 7300 and not 8000.
    EXPECT_EQ(hp(), 300);
    boss_->underAttack(1000);  // 700 beyond what was left: lost
    EXPECT_EQ(stage(), 3);
    EXPECT_EQ(hp(), 8000);
    // Lets the 0.1 s flash of the emptying hit fade. A part still red from it would fail the check
    // for no red parts.
    advanceSeconds(0.2f);
    hitChangesNothing("first transition");

    ASSERT_TRUE(reachStage(4, 12.0f));
    EXPECT_TRUE(boss_->isCheck());
    boss_->underAttack(8000);
    EXPECT_EQ(stage(), 5);
    EXPECT_EQ(hp(), 9000);
    advanceSeconds(0.2f);
    hitChangesNothing("second transition");

    ASSERT_TRUE(reachStage(6, 12.0f));
    EXPECT_FALSE(data()->isLevelClear());
    // The last fight leads straight to stage 11, not to a further transition, and the status goes
    // from 6 to 7.
    boss_->underAttack(9000);
    EXPECT_EQ(stage(), 11);
    EXPECT_EQ(boss_->bossFrame().status, 7);
    advanceSeconds(0.2f);
    hitChangesNothing("dying");
}

TEST_F(BossFrameTest, TheLastStageDiesOnceAfterTheShowAndTheBossGoesASecondLater) {
    playLevel(16);
    enter();
    ASSERT_TRUE(reachStage(2));
    boss_->underAttack(8000);
    ASSERT_TRUE(reachStage(4, 12.0f));
    boss_->underAttack(8000);
    ASSERT_TRUE(reachStage(6, 12.0f));
    // The boss leaves its parent further down and is still asked for its status afterwards. This
    // reference keeps it alive until then.
    engine::RefPtr<CBossThree> held(boss_);
    boss_->underAttack(9000);
    // A second hit at once, on a boss already dying. It must not start a second death, which would
    // show as a count of 2 at the end.
    boss_->underAttack(9000);
    const std::uint64_t lastHit = now();
    // The hit alone does not count the boss as beaten; that waits for the end of the show.
    EXPECT_EQ(data()->getEndlessNum(), 0);

    // 11 plays of the 10-frame explosion with 10 moves between them, then hidden.
    ASSERT_TRUE(advanceUntil(12.0f, [&] { return data()->getEndlessNum() > 0; }));
    // 11 x 0.66 + 10 x 0.1 = 8.26 s.
    EXPECT_NEAR(secondsSince(lastHit), 11 * 0.66f + 10 * 0.1f, 0.1f);
    EXPECT_FALSE(boss_->isVisible());
    // The boss shrinks at a pace that would halve it in 10 s. The show ends sooner, at about 1 -
    // 0.5 x 0.826 = 0.59.
    EXPECT_NEAR(boss_->scale(), 1.0f - 0.5f * secondsSince(lastHit) / 10.0f, 0.01f);
    EXPECT_EQ(boss_->parent(), layer_);
    // The hidden boss stays on the layer for one more second. The extra 0.05 s covers frame
    // rounding.
    advanceSeconds(1.05f);
    EXPECT_EQ(boss_->parent(), nullptr);
    EXPECT_EQ(boss_->bossFrame().status, 9);
    advanceSeconds(2.0f);
    // Still 1 after the wait, so the death was counted once. In the endless level it does not mark
    // the level as clear either.
    EXPECT_EQ(data()->getEndlessNum(), 1);
    EXPECT_FALSE(data()->isLevelClear());
}

TEST_F(BossFrameTest, TwoHitsCloseTogetherGiveOneFlashOfATenthOfASecond) {
    playLevel(3);
    enter();
    ASSERT_TRUE(reachStage(2));
    engine::Sprite* lower = partShowing(boss_, "Boss03_Body04_01.png");
    ASSERT_NE(lower, nullptr);
    boss_->underAttack(10);
    EXPECT_TRUE(lower->colour() == (engine::Rgb{255, 0, 0}));
    // Only the part being fought on turns red, not the whole boss.
    EXPECT_EQ(redParts(), 1);
    advanceFrames(3);  // 0.05 s
    boss_->underAttack(10);
    advanceFrames(3);
    // Six frames, 0.1 s after the first hit. One frame later the red is gone, though the second
    // hit is only four frames old: a hit during a flash does not prolong it.
    EXPECT_TRUE(lower->colour() == (engine::Rgb{255, 0, 0}));
    advanceFrames(1);  // more than 0.1 s after the first hit
    EXPECT_TRUE(lower->colour() == engine::Rgb{});
    // Both hits cost their points, even though they share a flash.
    EXPECT_EQ(hp(), 7980);
}

TEST_F(BossFrameTest, EndlessHitPointsGrowByFortyPercentPerBossBeaten) {
    struct Case {
        int beaten;
        int hp;
    };
    // The growth is by the first value and not compounded: 8000 x (1 + 0.4 x 2) = 14400, where
    // compounding would give 15680. The rows must go upward, since the loop below can only raise
    // the count.
    for (const Case& c : {Case{0, 8000}, Case{1, 11200}, Case{2, 14400}, Case{5, 24000}}) {
        playLevel(16);
        while (data()->getEndlessNum() < c.beaten) {
            // Each call raises the count of beaten bosses, which is what ends the loop.
            data()->resetEndlessData();
        }
        enter();
        EXPECT_EQ(hp(), c.hp) << c.beaten;
        boss_->removeSelf();
    }
}

TEST_F(BossFrameTest, EveryStageOfTheEndlessBossScalesAndTheRepeatsNever) {
    struct Case {
        int number;
        int level;
        int hp[3];
    };
    // With one boss beaten, the endless row is 1.4 times 8000, 8000 and 9000. The repeats have
    // plain multiples, twice for number 9 and three times for number 15, although the count stands
    // at 1 for them too.
    for (const Case& c : {Case{3, 16, {11200, 11200, 12600}}, Case{9, 9, {16000, 16000, 18000}},
                          Case{15, 15, {24000, 24000, 27000}}}) {
        playLevel(c.level);
        if (data()->getEndlessNum() == 0) {
            data()->resetEndlessData();
        }
        enter(c.number);
        ASSERT_TRUE(reachStage(2)) << c.number;
        EXPECT_EQ(hp(), c.hp[0]) << c.number;
        boss_->underAttack(c.hp[0]);
        // The next fight's points are set by the emptying hit itself, so they can be read before
        // the transition is over.
        EXPECT_EQ(hp(), c.hp[1]) << c.number;
        ASSERT_TRUE(reachStage(4, 12.0f)) << c.number;
        boss_->underAttack(c.hp[1]);
        EXPECT_EQ(hp(), c.hp[2]) << c.number;
        boss_->removeSelf();
    }
}

TEST_F(BossFrameTest, EscortsComeEveryThreeSecondsFromTheStartToTheEnd) {
    playLevel(3);
    // Empties the score's counts, so that the sum at the end holds only the escorts of this run.
    data()->resetLevelScore();
    enter();
    const std::uint64_t added = now();
    advanceSeconds(20.0f);  // the entry and the start of the first fight
    ASSERT_TRUE(reachStage(2));
    boss_->underAttack(8000);  // and a transition
    advanceSeconds(5.0f);
    const std::vector<Added> planes = escorts();
    // More than 25 s at one escort every 3 s makes eight.
    ASSERT_GE(planes.size(), 8u);
    EXPECT_NEAR(static_cast<float>(planes[0].frame - added) * kFrame, 3.0f, 2 * kFrame);
    // The routes with a fixed start. The one left out starts anywhere from x = 120 up to 360 at
    // the top edge, and is tested by range below.
    const std::set<std::pair<float, float>> routeStarts = {
        {-100, 565}, {580, 565}, {0, 730}, {480, 730}, {-100, 365}, {580, 365},
        {240, 730},  {-100, 0},  {580, 0}, {580, 730}, {-100, 730}};
    for (size_t i = 0; i < planes.size(); ++i) {
        EXPECT_EQ(planes[i].zOrder, 31) << i;
        const engine::Point p = planes[i].position;
        const bool firstRoute = p.y == 730 && p.x >= 120 && p.x < 360;
        EXPECT_TRUE(firstRoute || routeStarts.count({p.x, p.y})) << p.x << "," << p.y;
        if (i > 0) {
            EXPECT_NEAR(static_cast<float>(planes[i].frame - planes[i - 1].frame) * kFrame, 3.0f,
                        2 * kFrame);
        }
    }
    int counted = 0;
    for (int kind = ENEMY_PLANE_1; kind <= ENEMY_PLANE_4; ++kind) {
        counted += data()->getAirScoreByIndex(static_cast<ENEMY_KINDS>(kind));
    }
    // An escort is entered in the score's count for its kind when it comes, shot down or not.
    EXPECT_EQ(counted, static_cast<int>(planes.size()));

    // Their weapon: at most one shot each, toward the plane, on the first firing tick, six
    // times in ten.
    std::map<std::uint64_t, int> shots;
    for (const Added& shot : addedWithTag(combat_tag::kEnemyBullet)) {
        if (shot.fromEscort) {
            // The frame stands for the escort: they come 3 s apart, so two of them do not reach
            // their first firing tick in the same frame.
            shots[shot.frame] += 1;
            const engine::Point dir = dynamic_cast<CBullet*>(shot.node.get())->getData().dir;
            const engine::Point toPlane = (player_->position() - shot.position).normalized();
            // For unit directions, a product of 0.9 is an angle of about 26 degrees.
            EXPECT_GT(dir.x * toPlane.x + dir.y * toPlane.y, 0.9f) << "aimed at the plane";
        }
    }
    EXPECT_GE(shots.size(), 1u);
    EXPECT_LT(shots.size(), planes.size());
    for (const auto& [frame, count] : shots) {
        EXPECT_EQ(count, 1) << frame;
    }
}

TEST_F(BossFrameTest, AnEscortDrawsItsKindThenItsRouteThenTheRoutesStart) {
    struct Case {
        long seed;  // lrand48's first draws from it decide the escort
        int kind;
        engine::Point start;
    };
    // Kind is the first draw times 4 and route the second times 15, both rounded down: for seed 2,
    // 0.912 x 4 = 3.6 gives 3 and 0.160 x 15 = 2.4 gives 2. Route 0 starts at x = 120 + 240 x the
    // third draw, so 0.465 gives about 231.6.
    const Case cases[] = {
        {2, 3, {580, 565}},        // draws 0.912, 0.160: route 2
        {5, 2, {480, 730}},        // 0.525, 0.309: route 4
        {6, 1, {-100, 730}},       // 0.396, 0.963: route 14
        {16, 0, {338.760f, 730}},  // 0.104, 0.027: route 0, whose start draws 0.911
        {33, 3, {231.618f, 730}},  // 0.907, 0.062: route 0, then 0.465
    };
    playLevel(3);
    for (const Case& c : cases) {
        // A new boss for each row starts the 3 s wait for the first escort afresh, so 3.5 s are
        // enough.
        enter();
        // Nothing else draws before the escort in its frame.
        ASSERT_TRUE(advanceSeededUntil(c.seed, 3.5f, [&] { return !escorts().empty(); }));
        ASSERT_EQ(escorts().size(), 1u) << c.seed;
        const Added escort = escorts().front();
        EXPECT_EQ(dynamic_cast<CEnemySprite*>(escort.node.get())->getData().kind, c.kind) << c.seed;
        EXPECT_NEAR(escort.position.x, c.start.x, 0.01f) << c.seed;
        EXPECT_EQ(escort.position.y, c.start.y) << c.seed;
        boss_->removeSelf();
        // The old escorts and bullets go too, since one that drew a number in the next escort's
        // frame would shift that escort's draws.
        clearLayer();
        layer_->added.clear();
    }
}

// Without the art's explosion frames the show is its moves alone, and the fight goes on.
TEST_F(BossFrameTest, TheShowGoesOnWithoutItsExplosionFrames) {
    struct Case {
        const char* missing;
        float show;  // from the emptying hit to the next fight
    };
    // A play stops at the first missing frame. Without the fourth it has three frames of 0.066 s,
    // so 11 x 3 x 0.066 + 1 = 3.18 s, against 8.26 s for the full show.
    const Case cases[] = {
        {"Explode03_01.png", 10 * 0.1f},                    // no frame at all: only the moves
        {"Explode03_04.png", 11 * 3 * 0.066f + 10 * 0.1f},  // three frames a play
    };
    playLevel(3);
    auto& cache = engine::SpriteFrameCache::shared();
    for (const Case& c : cases) {
        cache.removeFrameByName(c.missing);
        enter();
        ASSERT_TRUE(reachStage(2)) << c.missing;
        boss_->underAttack(8000);
        const std::uint64_t hit = now();
        ASSERT_TRUE(reachStage(4, 12.0f)) << c.missing;
        EXPECT_NEAR(secondsSince(hit), c.show, 0.1f) << c.missing;
        boss_->removeSelf();
        // The frame cache is shared, so the sheet is loaded again to give back the removed frame.
        // Each row then lacks only its own.
        ASSERT_GT(cache.addSpriteFrames("effect/Effect.plist"), 0);
    }
}

}  // namespace
