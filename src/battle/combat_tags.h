#pragma once

// Node tags of the battle. The battle layer routes what is added to it by these tags, and
// combat objects find each other by them.
namespace combat_tag {

constexpr int kEnemyPlane = 10000;  // enemy plane, mine layer or mine
constexpr int kGroundUnit = 11000;
constexpr int kBoss = 12000;
constexpr int kHelicopter = 13000;
constexpr int kBossDrone = 14000;
constexpr int kPlayer = 20000;
constexpr int kEnemyBullet = 30000;
constexpr int kPlayerBullet = 40000;

constexpr int kRebornLayer = 2550;
constexpr int kResultLayer = 2553;
constexpr int kBuyHpLayer = 4096;

// Tags whose nodes join the battle layer's list of targets.
constexpr bool isTarget(int tag) {
    return tag == kEnemyPlane || tag == kGroundUnit || tag == kBoss || tag == kHelicopter ||
           tag == kBossDrone;
}

}  // namespace combat_tag
