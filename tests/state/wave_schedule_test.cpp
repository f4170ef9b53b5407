/*
 * Checks the spawn schedules that CGlobalData builds for air and ground units against tables
 * written out here. The schedules mix fixed times with values drawn from the shared lrand48
 * sequence, so the tests seed with srand48, build, seed again with the same number and replay the
 * expected draws through unitDraw. The number of draws is pinned as well as their results, since
 * an extra one would shift everything random that follows. Start points are also checked by
 * calling getPosByFlyAttitude directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "state/global_data.h"
#include "state_test_folder.h"

namespace {

using WaveSchedule = StateTestFolder;

// The air groups as the game's design gives them: first and last spawn, members, kind, and the
// route and start point of a single spawn (random groups draw theirs).
constexpr int kRandom = -1;
// One group: count members spaced 0.5 apart, the first at firstSpawn. With attitude kRandom the
// start stays {} and is ignored, because the replay fills in both; any other attitude is taken
// with its start as written.
struct AirGroup {
    float firstSpawn, lastSpawn;
    int count, kind, attitude;
    engine::Point start;
};
// The order of the rows is the order of the draws, so moving a random group shifts the draws of
// the groups after it. The 38 random groups bring 172 entries and the 20 single spawns one each,
// 192 in all. A row removed without lowering 58 leaves a zero-filled one at the end, which fails
// the spacing check: 0 + 0.5 x (0 - 1) is not 0.
const AirGroup kAirGroups[58] = {
    {4, 6, 5, 0, kRandom, {}},        {7, 9, 5, 0, kRandom, {}},
    {10, 10, 1, 5, 16, {160, 800}},   {11, 12, 3, 1, kRandom, {}},
    {13, 14, 3, 1, kRandom, {}},      {14, 14, 1, 6, 17, {530, 600}},
    {15, 16.5, 4, 2, kRandom, {}},    {17.5, 19, 4, 2, kRandom, {}},
    {20, 20, 1, 7, 19, {240, 900}},   {21, 23, 5, 3, kRandom, {}},
    {24, 26, 5, 3, kRandom, {}},      {26, 26, 1, 4, 16, {320, 800}},
    {27, 29, 5, 0, kRandom, {}},      {30, 32, 5, 0, kRandom, {}},
    {33, 33, 1, 5, 16, {160, 800}},   {34, 35.5, 4, 1, kRandom, {}},
    {36.5, 38, 4, 1, kRandom, {}},    {38, 38, 1, 6, 17, {530, 600}},
    {39, 41, 5, 2, kRandom, {}},      {41, 41, 1, 7, 19, {240, 900}},
    {42, 44, 5, 2, kRandom, {}},      {45, 45, 1, 4, 16, {160, 800}},
    {46, 48, 5, 3, kRandom, {}},      {49, 51, 5, 3, kRandom, {}},
    {52, 52, 1, 4, 16, {320, 800}},   {53, 54, 3, 1, kRandom, {}},
    {55, 56, 3, 1, kRandom, {}},      {56, 56, 1, 5, 16, {320, 800}},
    {57, 58.5, 4, 2, kRandom, {}},    {59.5, 61, 4, 2, kRandom, {}},
    {61, 61, 1, 6, 17, {530, 600}},   {62, 64, 5, 0, kRandom, {}},
    {65, 67, 5, 0, kRandom, {}},      {68, 68, 1, 4, 16, {160, 800}},
    {69, 71, 5, 3, kRandom, {}},      {72, 74, 5, 3, kRandom, {}},
    {75, 75, 1, 5, 16, {160, 800}},   {76, 78, 5, 2, kRandom, {}},
    {79, 81, 5, 1, kRandom, {}},      {81, 81, 1, 5, 16, {320, 800}},
    {82, 84, 5, 2, kRandom, {}},      {84, 84, 1, 6, 17, {530, 600}},
    {85, 87, 5, 2, kRandom, {}},      {88, 89, 3, 1, kRandom, {}},
    {89, 89, 1, 7, 19, {240, 900}},   {90, 91, 3, 1, kRandom, {}},
    {92, 94, 5, 3, kRandom, {}},      {94, 94, 1, 4, 16, {320, 800}},
    {95, 97, 5, 3, kRandom, {}},      {98, 100, 5, 1, kRandom, {}},
    {100, 100, 1, 4, 16, {320, 800}}, {101, 103, 5, 2, kRandom, {}},
    {103, 103, 1, 7, 19, {240, 900}}, {104, 106, 5, 3, kRandom, {}},
    {107, 109, 5, 2, kRandom, {}},    {110, 112, 5, 2, kRandom, {}},
    {113, 113, 1, 7, 19, {240, 900}}, {114, 116, 5, 3, kRandom, {}},
};

// lrand48 yields 0 to 2^31 - 1, so dividing by 2^31 gives at least 0 and less than 1. That keeps
// int(u x 15) within 0 to 14 and int(u x 8) within 0 to 7.
double unitDraw() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

// The start point of a route, route 0 at its drawn x.
engine::Point startOf(int attitude, double r) {
    switch (attitude) {
        case 0:
            return {static_cast<float>(120 + 240 * r), 730};
        case 1:
            return {-100, 565};
        case 2:
            return {580, 565};
        case 3:
            return {0, 730};
        case 4:
            return {480, 730};
        case 5:
        case 7:
            return {-100, 365};
        case 6:
        case 8:
            return {580, 365};
        case 9:
        case 10:
            return {240, 730};
        case 11:
            return {-100, 0};
        case 12:
            return {580, 0};
        case 13:
            return {580, 730};
        case 14:
            return {-100, 730};
        default:
            return {0, 0};
    }
}

TEST_F(WaveSchedule, AirScheduleHasTheFixedShape) {
    CGlobalData data;
    srand48(42);
    const std::vector<FLY_DATA> air = data.getLevelPlaneData(1);
    ASSERT_EQ(air.size(), 192u);
    EXPECT_EQ(air.front().time, 4.0f);
    EXPECT_EQ(air.back().time, 116.0f);
    EXPECT_LT(air.back().time, data.getCurLevelData().bossTime);

    std::map<int, int> perKind;
    for (std::size_t i = 0; i < air.size(); ++i) {
        ++perKind[air[i].kind];
        if (i > 0) {
            EXPECT_GE(air[i].time, air[i - 1].time) << "entry " << i;
        }
    }
    const std::map<int, int> expected = {{0, 30}, {1, 36}, {2, 56}, {3, 50},
                                         {4, 6},  {5, 5},  {6, 4},  {7, 5}};
    EXPECT_EQ(perKind, expected);
}

// Every entry against the group table, with the draws replayed in table order: one for the
// route of each random group, and one more for the x of route 0.
TEST_F(WaveSchedule, AirEntriesFollowTheGroupTableAndItsDraws) {
    CGlobalData data;
    for (long seed : {1L, 2L, 3L, 99L, 2024L}) {
        SCOPED_TRACE(seed);
        srand48(seed);
        const std::vector<FLY_DATA> air = data.getLevelPlaneData(7);
        // Reads the generator's next value after the build, a fingerprint of how many draws it
        // made; the replay must arrive at the same value.
        const long nextAfterBuild = lrand48();

        srand48(seed);
        std::size_t at = 0;
        for (const AirGroup& group : kAirGroups) {
            ASSERT_LE(at + group.count, air.size());
            int attitude = group.attitude;
            engine::Point start = group.start;
            if (group.attitude == kRandom) {
                attitude = static_cast<int>(unitDraw() * 15);
                // The route is drawn before the x, and the x only for route 0; swapping the two or
                // drawing x every time would put the rest of the replay out of step. With u = 0.5
                // the route is int(7.5) = 7, which starts at (-100, 365).
                start = startOf(attitude, attitude == 0 ? unitDraw() : 0.0);
            }
            // Guards the table itself: 17.5 + 0.5 x 3 = 19. Halves are exact in float, so plain
            // equality holds.
            EXPECT_EQ(group.firstSpawn + 0.5f * (group.count - 1), group.lastSpawn);
            for (int member = 0; member < group.count; ++member) {
                const FLY_DATA& entry = air[at + member];
                SCOPED_TRACE("entry " + std::to_string(at + member));
                EXPECT_EQ(entry.time, group.firstSpawn + 0.5f * member);
                EXPECT_EQ(entry.kind, group.kind);
                EXPECT_EQ(entry.attitude, attitude);
                // Only x can come from a draw and carry rounding, hence the tolerant comparison
                // here and exact equality for y.
                EXPECT_FLOAT_EQ(entry.startPos.x, start.x);
                EXPECT_EQ(entry.startPos.y, start.y);
            }
            at += group.count;
        }
        EXPECT_EQ(at, air.size());
        EXPECT_EQ(lrand48(), nextAfterBuild) << "the build made other draws than the table's";
    }
}

// The second build runs on from where the first left the generator, without a new seed, so its
// routes come from other draws while times and kinds stay put. Seed 11 is fixed, which keeps the
// outcome of the last check repeatable.
TEST_F(WaveSchedule, TwoBuildsDifferOnlyInTheirDraws) {
    CGlobalData data;
    srand48(11);
    const std::vector<FLY_DATA> first = data.getLevelPlaneData(1);
    const std::vector<FLY_DATA> second = data.getLevelPlaneData(1);
    ASSERT_EQ(first.size(), second.size());
    int differentRoutes = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].time, second[i].time);
        EXPECT_EQ(first[i].kind, second[i].kind);
        differentRoutes += first[i].attitude != second[i].attitude ? 1 : 0;
    }
    EXPECT_GT(differentRoutes, 0);
}

TEST_F(WaveSchedule, GroundScheduleShape) {
    CGlobalData data;
    srand48(3);
    const std::vector<LAND_DATA> ground = data.getLevelLandData(16);
    ASSERT_EQ(ground.size(), 16u);
    const float times[16] = {10, 11, 20, 21, 30, 40, 50, 51, 60, 61, 70, 71, 90, 91, 100, 101};
    const float xs[16] = {240, 360, 360, 240, 320, 320, 240, 360,
                          240, 360, 240, 360, 240, 360, 240, 360};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ground[i].time, times[i]) << i;
        EXPECT_EQ(ground[i].pos, (engine::Point{xs[i], 730.0f})) << i;
        EXPECT_GE(ground[i].kind, 0);
        EXPECT_LE(ground[i].kind, 7);
    }
    // The units of one group share their kind.
    const std::pair<int, int> pairs[] = {{0, 1},   {2, 3},   {6, 7},  {8, 9},
                                         {10, 11}, {12, 13}, {14, 15}};
    for (auto [a, b] : pairs) {
        EXPECT_EQ(ground[a].kind, ground[b].kind) << a;
    }
}

// One draw per group, kind = int(u x 8): all eight kinds, 7 included, come out.
TEST_F(WaveSchedule, GroundKindsAreDrawnOncePerGroupFromAllEightKinds) {
    CGlobalData data;
    const int groupSizes[9] = {2, 2, 1, 1, 2, 2, 2, 2, 2};
    std::set<int> seen;
    for (long seed = 1; seed <= 40; ++seed) {
        srand48(seed);
        const std::vector<LAND_DATA> ground = data.getLevelLandData(2);
        srand48(seed);
        std::size_t at = 0;
        for (int size : groupSizes) {
            const int kind = static_cast<int>(unitDraw() * 8);
            for (int unit = 0; unit < size; ++unit) {
                ASSERT_LT(at, ground.size());
                EXPECT_EQ(ground[at++].kind, kind) << "seed " << seed;
            }
            seen.insert(kind);
        }
    }
    // Forty seeds with nine groups give 360 kinds, enough to meet all eight values; the set is
    // filled from the replay, which the loop has matched to the schedule unit by unit.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Level 4 still has to consume the draws that level 1 does, so a shortcut that returns an empty
// list before drawing would change the random values that follow.
TEST_F(WaveSchedule, LevelFourHasNoGroundUnitsButUsesTheSameDraws) {
    CGlobalData data;
    srand48(77);
    EXPECT_TRUE(data.getLevelLandData(4).empty());
    const long afterLevelFour = lrand48();

    srand48(77);
    EXPECT_EQ(data.getLevelLandData(1).size(), 16u);
    EXPECT_EQ(lrand48(), afterLevelFour);
}

// Numbers outside 0 to 14, such as -1, 15, 16 and 19, give the origin. The single spawns of the
// air table use 16, 17 and 19 and bring start points of their own.
TEST(FlyAttitudeStartPoints, FixedRoutes) {
    const std::pair<int, engine::Point> cases[] = {
        {1, {-100, 565}}, {2, {580, 565}}, {3, {0, 730}},    {4, {480, 730}},   {5, {-100, 365}},
        {7, {-100, 365}}, {6, {580, 365}}, {8, {580, 365}},  {9, {240, 730}},   {10, {240, 730}},
        {11, {-100, 0}},  {12, {580, 0}},  {13, {580, 730}}, {14, {-100, 730}}, {15, {0, 0}},
        {16, {0, 0}},     {-1, {0, 0}},    {19, {0, 0}},
    };
    for (const auto& [attitude, point] : cases) {
        EXPECT_EQ(CGlobalData::getPosByFlyAttitude(attitude), point) << attitude;
    }
}

TEST(FlyAttitudeStartPoints, RouteZeroDrawsItsX) {
    srand48(1234);
    const long draw = lrand48();
    srand48(1234);
    const engine::Point point = CGlobalData::getPosByFlyAttitude(0);
    EXPECT_FLOAT_EQ(point.x, static_cast<float>(120.0 + 240.0 * (draw / 2147483648.0)));
    EXPECT_EQ(point.y, 730.0f);
    for (int i = 0; i < 1000; ++i) {
        const float x = CGlobalData::getPosByFlyAttitude(0).x;
        ASSERT_GE(x, 120.0f);
        // The upper limit is included because a draw just under 1 gives slightly less than 360 in
        // double, which can round up to 360 in float.
        ASSERT_LE(x, 360.0f);
    }
}

}  // namespace
