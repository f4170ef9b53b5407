// Where each sprite boss starts, when and where its first fight begins, and how long its first
// transition takes and where it ends.
#include <gtest/gtest.h>

#include <optional>

#include "boss_fixture.h"
#include "bosses/boss_five.h"
#include "bosses/boss_four.h"
#include "bosses/boss_seven.h"
#include "bosses/boss_six.h"
#include "bosses/boss_three.h"
#include "bosses/boss_two.h"

namespace {

struct Case {
    int number;
    const BossFrame& (*frame)(BaseBoss*);
    std::optional<engine::Point> start;  // none: it depends on the body's picture
    float startScale;
    float entrySeconds;
    engine::Point fightsAt;
    float transitionSeconds;
    std::optional<engine::Point> secondFightAt;  // none: where the first fight ended
};

using BossTimeline = BossFixture;

TEST_F(BossTimeline, EachBossEntersFightsAndChangesStageOnTime) {
    // 11 plays of the 10-frame explosion and 10 moves of 0.1 s; the propeller boss's wings
    // instead: the right one blows up after 1 s, 2 s later the pieces fly for 2 s, then 2 s.
    const float show = 11 * 0.66f + 10 * 0.1f;
    const Case cases[] = {
        {2, frameOf<CBossTwo>, {}, 0.2f, 12.5f, {144, 490}, 1 + 0.66f + 6, {}},
        {3,
         frameOf<CBossThree>,
         engine::Point{0, -429},
         1.5f,
         8.5f,
         {96, 730},
         show,
         engine::Point{360, 450}},
        {4,
         frameOf<CBossFour>,
         engine::Point{480, -290},
         1.5f,
         8.5f,
         {144, 570},
         show,
         engine::Point{240, 450}},
        {5,
         frameOf<CBossFive>,
         engine::Point{0, -283},
         1.5f,
         8.5f,
         {96, 570},
         show,
         engine::Point{360, 485}},
        {6, frameOf<CBossSix>, engine::Point{480, 1005}, 2.5f, 8.0f, {240, 570}, show, {}},
        {7, frameOf<CBossSeven>, engine::Point{240, -176}, 1.0f, 8.5f, {240, 570}, show, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        playLevel(c.number);
        BaseBoss* boss = addBoss(createBossByNumber(c.number));
        const std::uint64_t added = now();
        if (c.start) {
            EXPECT_EQ(boss->position(), *c.start);
        }
        EXPECT_EQ(boss->scale(), c.startScale);
        auto stage = [&] { return c.frame(boss).stage; };

        ASSERT_TRUE(advanceUntil(15.0f, [&] { return stage() == 2; }));
        // Each step of the entry may take a frame more than its time.
        EXPECT_NEAR(secondsSince(added), c.entrySeconds, 4 * kFrame);
        EXPECT_EQ(boss->position(), c.fightsAt);
        EXPECT_EQ(boss->scale(), 1.0f);

        boss->underAttack(c.frame(boss).hp);
        const std::uint64_t hit = now();
        const engine::Point endedAt = boss->position();
        ASSERT_TRUE(advanceUntil(12.0f, [&] { return stage() == 4; }));
        EXPECT_NEAR(secondsSince(hit), c.transitionSeconds, 0.1f);
        EXPECT_EQ(boss->position(), c.secondFightAt.value_or(endedAt));
        clearLayer();
    }
}

}  // namespace
