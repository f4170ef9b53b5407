/*
 * Holds the spawn tables from which CGlobalData builds a battle's air and ground schedules. An air
 * row states its timing twice, as first spawn with size and as last spawn, and a compile-time
 * check compares the two. The spans handed out refer to constants that live as long as the
 * program, so callers may keep them.
 */
#include "state/wave_groups.h"

#include <array>

namespace wave_groups {
namespace {

constexpr int R = kRandomAttitude;
// Fills the start point of rows with a random route. It is never read there, since
// getPosByFlyAttitude supplies the point once the route is drawn.
constexpr engine::Point kNoPoint{0.0f, 0.0f};
constexpr engine::Point kHeliLeft{160.0f, 800.0f};
constexpr engine::Point kHeliRight{320.0f, 800.0f};
constexpr engine::Point kMineLayer{530.0f, 600.0f};
constexpr engine::Point kGunship{240.0f, 900.0f};

// first, last, count, kind, attitude, start point
constexpr std::array<AirGroup, 58> kAirGroups = {{
    {4, 6, 5, 0, R, kNoPoint},        {7, 9, 5, 0, R, kNoPoint},
    {10, 10, 1, 5, 16, kHeliLeft},    {11, 12, 3, 1, R, kNoPoint},
    {13, 14, 3, 1, R, kNoPoint},      {14, 14, 1, 6, 17, kMineLayer},
    {15, 16.5f, 4, 2, R, kNoPoint},   {17.5f, 19, 4, 2, R, kNoPoint},
    {20, 20, 1, 7, 19, kGunship},     {21, 23, 5, 3, R, kNoPoint},
    {24, 26, 5, 3, R, kNoPoint},      {26, 26, 1, 4, 16, kHeliRight},
    {27, 29, 5, 0, R, kNoPoint},      {30, 32, 5, 0, R, kNoPoint},
    {33, 33, 1, 5, 16, kHeliLeft},    {34, 35.5f, 4, 1, R, kNoPoint},
    {36.5f, 38, 4, 1, R, kNoPoint},   {38, 38, 1, 6, 17, kMineLayer},
    {39, 41, 5, 2, R, kNoPoint},      {41, 41, 1, 7, 19, kGunship},
    {42, 44, 5, 2, R, kNoPoint},      {45, 45, 1, 4, 16, kHeliLeft},
    {46, 48, 5, 3, R, kNoPoint},      {49, 51, 5, 3, R, kNoPoint},
    {52, 52, 1, 4, 16, kHeliRight},   {53, 54, 3, 1, R, kNoPoint},
    {55, 56, 3, 1, R, kNoPoint},      {56, 56, 1, 5, 16, kHeliRight},
    {57, 58.5f, 4, 2, R, kNoPoint},   {59.5f, 61, 4, 2, R, kNoPoint},
    {61, 61, 1, 6, 17, kMineLayer},   {62, 64, 5, 0, R, kNoPoint},
    {65, 67, 5, 0, R, kNoPoint},      {68, 68, 1, 4, 16, kHeliLeft},
    {69, 71, 5, 3, R, kNoPoint},      {72, 74, 5, 3, R, kNoPoint},
    {75, 75, 1, 5, 16, kHeliLeft},    {76, 78, 5, 2, R, kNoPoint},
    {79, 81, 5, 1, R, kNoPoint},      {81, 81, 1, 5, 16, kHeliRight},
    {82, 84, 5, 2, R, kNoPoint},      {84, 84, 1, 6, 17, kMineLayer},
    {85, 87, 5, 2, R, kNoPoint},      {88, 89, 3, 1, R, kNoPoint},
    {89, 89, 1, 7, 19, kGunship},     {90, 91, 3, 1, R, kNoPoint},
    {92, 94, 5, 3, R, kNoPoint},      {94, 94, 1, 4, 16, kHeliRight},
    {95, 97, 5, 3, R, kNoPoint},      {98, 100, 5, 1, R, kNoPoint},
    {100, 100, 1, 4, 16, kHeliRight}, {101, 103, 5, 2, R, kNoPoint},
    {103, 103, 1, 7, 19, kGunship},   {104, 106, 5, 3, R, kNoPoint},
    {107, 109, 5, 2, R, kNoPoint},    {110, 112, 5, 2, R, kNoPoint},
    {113, 113, 1, 7, 19, kGunship},   {114, 116, 5, 3, R, kNoPoint},
}};

// Each group's last spawn must follow from its first spawn and its size: a slip in one row of
// the table stops the build.
constexpr bool groupsAreConsistent() {
    for (const AirGroup& group : kAirGroups) {
        // Five members from second 4 must end at 4 + 0.5 * 4 = 6. The exact comparison works
        // because the times and the spacing are multiples of one half, which a float holds
        // exactly; a spacing of 0.3 could fail by rounding. A zeroed row, left when the array size
        // exceeds the rows given, fails too: 0 - 0.5 is not 0.
        if (group.firstSpawn + kMemberSpacing * static_cast<float>(group.count - 1) !=
            group.lastSpawn) {
            return false;
        }
        // A random route and more than one member go together: single planes need a fixed route
        // and start point, groups must not have one.
        if ((group.attitude == kRandomAttitude) != (group.count > 1)) {
            return false;
        }
    }
    return true;
}
static_assert(groupsAreConsistent());

// The count tells how many of the two units are used; the empty second unit of a single row is
// never reached. No build check covers this table, so count and units must be matched by hand.
constexpr std::array<GroundGroup, 9> kGroundGroups = {{
    {2, {{10, 240}, {11, 360}}},
    {2, {{20, 360}, {21, 240}}},
    {1, {{30, 320}, {}}},
    {1, {{40, 320}, {}}},
    {2, {{50, 240}, {51, 360}}},
    {2, {{60, 240}, {61, 360}}},
    {2, {{70, 240}, {71, 360}}},
    {2, {{90, 240}, {91, 360}}},
    {2, {{100, 240}, {101, 360}}},
}};

}  // namespace

// No row starts before the previous one ends, so the schedule appended from them is in time order
// without sorting. The build check does not test this, so a new row has to be put in its place by
// time.
std::span<const AirGroup> airGroups() {
    return kAirGroups;
}

std::span<const GroundGroup> groundGroups() {
    return kGroundGroups;
}

}  // namespace wave_groups
