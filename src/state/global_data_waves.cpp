#include "state/global_data.h"
#include "state/random_unit.h"
#include "state/wave_groups.h"

std::vector<FLY_DATA> CGlobalData::getLevelPlaneData(int /*level*/) {
    airSchedule_.clear();
    for (const wave_groups::AirGroup& group : wave_groups::airGroups()) {
        FLY_DATA entry;
        entry.kind = group.kind;
        if (group.attitude == wave_groups::kRandomAttitude) {
            // One draw for the route, and one more for the x of route 0, shared by the group.
            entry.attitude = static_cast<int>(randomUnit() * wave_groups::kRandomAttitudeCount);
            entry.startPos = getPosByFlyAttitude(entry.attitude);
        } else {
            entry.attitude = group.attitude;
            entry.startPos = group.startPos;
        }
        for (int member = 0; member < group.count; ++member) {
            entry.time =
                group.firstSpawn + wave_groups::kMemberSpacing * static_cast<float>(member);
            airSchedule_.push_back(entry);
        }
    }
    return airSchedule_;
}

std::vector<LAND_DATA> CGlobalData::getLevelLandData(int level) {
    groundSchedule_.clear();
    for (const wave_groups::GroundGroup& group : wave_groups::groundGroups()) {
        const int kind = static_cast<int>(randomUnit() * wave_groups::kGroundKindCount);
        for (int unit = 0; unit < group.count; ++unit) {
            LAND_DATA entry;
            entry.pos = engine::Point{group.units[unit].x, wave_groups::kGroundSpawnY};
            entry.time = group.units[unit].time;
            entry.kind = kind;
            groundSchedule_.push_back(entry);
        }
    }
    // Level 4 has no ground units, but its draws are made all the same so that the random
    // sequence of the rest of the battle does not depend on the level.
    if (level == 4) {
        groundSchedule_.clear();
    }
    return groundSchedule_;
}

engine::Point CGlobalData::getPosByFlyAttitude(int attitude) {
    switch (attitude) {
        case 0:
            return {static_cast<float>(120.0 + 240.0 * randomUnit()), 730.0f};
        case 1:
            return {-100.0f, 565.0f};
        case 2:
            return {580.0f, 565.0f};
        case 3:
            return {0.0f, 730.0f};
        case 4:
            return {480.0f, 730.0f};
        case 5:
        case 7:
            return {-100.0f, 365.0f};
        case 6:
        case 8:
            return {580.0f, 365.0f};
        case 9:
        case 10:
            return {240.0f, 730.0f};
        case 11:
            return {-100.0f, 0.0f};
        case 12:
            return {580.0f, 0.0f};
        case 13:
            return {580.0f, 730.0f};
        case 14:
            return {-100.0f, 730.0f};
        default:
            return {0.0f, 0.0f};
    }
}
