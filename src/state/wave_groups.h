#pragma once

#include <span>

#include "state/records.h"

// The fixed shape of every battle's spawn schedules. Only the entry routes of the random air
// groups and the kinds of the ground groups are drawn anew for each build.
namespace wave_groups {

constexpr int kRandomAttitude = -1;
constexpr float kMemberSpacing = 0.5f;  // seconds between the members of an air group

struct AirGroup {
    float firstSpawn;
    float lastSpawn;
    int count;
    int kind;                // ENEMY_KINDS
    int attitude;            // FLYING_ATTITUDE, or kRandomAttitude
    engine::Point startPos;  // used when the attitude is fixed
};

struct GroundUnit {
    float time;
    float x;
};

struct GroundGroup {
    int count;
    GroundUnit units[2];
};

constexpr float kGroundSpawnY = 730.0f;
constexpr int kGroundKindCount = 8;
constexpr int kRandomAttitudeCount = 15;

std::span<const AirGroup> airGroups();
std::span<const GroundGroup> groundGroups();

}  // namespace wave_groups
