#pragma once

#include <vector>

#include "state/records.h"

// The four fixed content tables and the arithmetic that adjusts a row when it is handed out.
namespace content_tables {

constexpr int kEndlessLevelId = 16;

std::vector<PLAYER_DATA> buildPlayerTable();
std::vector<LEVEL_DATA> buildLevelTable();
std::vector<ENEMY_DATA> buildEnemyTable();
std::vector<ARMY_DATA> buildArmyTable();

// The first row whose kind matches, or the all-zero record.
template <typename Row>
Row findRow(const std::vector<Row>& table, int kind) {
    for (const Row& row : table) {
        if (row.kind == kind) {
            return row;
        }
    }
    return Row{};
}

// Enemy hit points grow by a fifth of the base value per level after the first. Computed in
// single precision and truncated, as the balance numbers were tuned with.
int scaleEnemyHp(int hp, int levelId);

constexpr int kMinUpgradeLevel = 5;
constexpr int kMaxUpgradeLevel = 20;

// The player's upgrade levels, each kMinUpgradeLevel to kMaxUpgradeLevel.
struct UpgradeLevels {
    int speed = kMinUpgradeLevel;
    int armor = kMinUpgradeLevel;
    int attack = kMinUpgradeLevel;
    int bouns = kMinUpgradeLevel;
};

// A plane row adjusted by the upgrade levels, the level (the endless mode gives more hit points)
// and the difficulty option (0 to 1; 1 halves the hit points).
PLAYER_DATA adjustPlayer(PLAYER_DATA row, const UpgradeLevels& levels, int levelId,
                         float difficulty);

}  // namespace content_tables
