#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "state/global_data.h"
#include "state/wave_groups.h"
#include "state_test_folder.h"

namespace {

using WaveSchedule = StateTestFolder;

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

TEST_F(WaveSchedule, GroupsShareTheirRouteAndSingleSpawnsKeepTheirTableValues) {
    CGlobalData data;
    for (long seed : {1L, 2L, 3L, 99L}) {
        srand48(seed);
        const std::vector<FLY_DATA> air = data.getLevelPlaneData(7);
        std::size_t at = 0;
        for (const wave_groups::AirGroup& group : wave_groups::airGroups()) {
            const FLY_DATA& first = air[at];
            EXPECT_EQ(first.time, group.firstSpawn);
            for (int member = 0; member < group.count; ++member) {
                const FLY_DATA& entry = air[at + member];
                EXPECT_EQ(entry.attitude, first.attitude);
                EXPECT_EQ(entry.startPos, first.startPos);
                EXPECT_EQ(entry.kind, group.kind);
                EXPECT_EQ(entry.time, group.firstSpawn + 0.5f * member);
            }
            if (group.attitude == wave_groups::kRandomAttitude) {
                EXPECT_GE(first.attitude, 0);
                EXPECT_LE(first.attitude, 14);
                if (first.attitude != 0) {
                    EXPECT_EQ(first.startPos, CGlobalData::getPosByFlyAttitude(first.attitude));
                }
            }
            at += group.count;
        }
    }

    srand48(5);
    const std::vector<FLY_DATA> air = data.getLevelPlaneData(1);
    // The first helicopter, mine layer and kind-7 plane.
    EXPECT_EQ(air[10].attitude, 16);
    EXPECT_EQ(air[10].kind, 5);
    EXPECT_EQ(air[10].startPos, (engine::Point{160.0f, 800.0f}));
    EXPECT_EQ(air[10].time, 10.0f);
    EXPECT_EQ(air[17].attitude, 17);
    EXPECT_EQ(air[17].kind, 6);
    EXPECT_EQ(air[17].startPos, (engine::Point{530.0f, 600.0f}));
    EXPECT_EQ(air[17].time, 14.0f);
    EXPECT_EQ(air[26].attitude, 19);
    EXPECT_EQ(air[26].kind, 7);
    EXPECT_EQ(air[26].startPos, (engine::Point{240.0f, 900.0f}));
    EXPECT_EQ(air[26].time, 20.0f);
}

// Pins the draw order: one value per random group for the route, then one for the x of
// route 0, in table order.
TEST_F(WaveSchedule, SeededBuildGivesKnownRoutes) {
    CGlobalData data;
    srand48(1);
    const std::vector<FLY_DATA> air = data.getLevelPlaneData(1);
    EXPECT_EQ(air[0].attitude, 0);
    EXPECT_FLOAT_EQ(air[0].startPos.x, 229.078186f);
    EXPECT_EQ(air[0].startPos.y, 730.0f);
    EXPECT_EQ(air[5].attitude, 12);
    EXPECT_EQ(air[5].startPos, (engine::Point{580.0f, 0.0f}));
    EXPECT_EQ(air[11].attitude, 5);
    EXPECT_EQ(air[11].startPos, (engine::Point{-100.0f, 365.0f}));
}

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

TEST_F(WaveSchedule, LevelFourHasNoGroundUnitsButUsesTheSameDraws) {
    CGlobalData data;
    srand48(77);
    EXPECT_TRUE(data.getLevelLandData(4).empty());
    const long afterLevelFour = lrand48();

    srand48(77);
    EXPECT_EQ(data.getLevelLandData(1).size(), 16u);
    EXPECT_EQ(lrand48(), afterLevelFour);
}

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
        ASSERT_LE(x, 360.0f);
    }
}

}  // namespace
