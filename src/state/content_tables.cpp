/*
 * Builds the plane, level, enemy and ground unit tables with their base values, and adjusts rows
 * for a battle. The builders number their rows in order, so a row's position and its kind agree.
 * The adjusting functions take their input by value and return the result, so the tables keep
 * their base values and repeated calls do not add up.
 */
#include "state/content_tables.h"

namespace content_tables {
namespace {

constexpr int kLevelCount = 16;
constexpr int kArmyKindCount = 8;

}  // namespace

std::vector<PLAYER_DATA> buildPlayerTable() {
    struct Stats {
        int speed, armor, attack, bouns;
    };
    // Order matters: the position becomes the kind, and the game state also selects planes by
    // position.
    constexpr Stats kPlanes[] = {
        {750, 0, 5, 0}, {752, 2, 6, 1}, {751, 3, 8, 1},
        {752, 5, 9, 3}, {755, 5, 8, 3}, {757, 6, 10, 6},
    };
    std::vector<PLAYER_DATA> table;
    int kind = 0;
    for (const Stats& stats : kPlanes) {
        PLAYER_DATA row;
        row.kind = kind;
        row.spare1 = 0;
        row.spare2 = 1;
        row.spare3 = 0;
        row.speed = stats.speed;
        row.armor = stats.armor;
        row.attack = stats.attack;
        row.bouns = stats.bouns;
        row.hp = 60;
        row.image = kind + 1;
        table.push_back(row);
        ++kind;
    }
    return table;
}

std::vector<LEVEL_DATA> buildLevelTable() {
    std::vector<LEVEL_DATA> table;
    for (int index = 0; index < kLevelCount; ++index) {
        LEVEL_DATA row;
        // Ids start at 1, so row 0 is level 1 and the last row, 15, gets id 16, which is
        // kEndlessLevelId.
        row.levelId = index + 1;
        row.mapSpeed = 110.0f;
        row.bossTime = 120.0f;
        table.push_back(row);
    }
    return table;
}

std::vector<ENEMY_DATA> buildEnemyTable() {
    struct Stats {
        int image, score;
        float speed;
        int hp, attack;
    };
    // The image number is listed separately because it does not follow the kind: kind 4 uses image
    // 7 and kind 6 uses image 5.
    constexpr Stats kEnemies[] = {
        {1, 50, 500.0f, 10, 13},  {2, 50, 500.0f, 10, 13},   {3, 50, 500.0f, 10, 13},
        {4, 50, 500.0f, 10, 13},  {7, 100, 200.0f, 450, 13}, {8, 100, 200.0f, 200, 13},
        {5, 100, 50.0f, 150, 13}, {6, 130, 150.0f, 400, 27}, {9, 50, 60.0f, 66, 20},
    };
    std::vector<ENEMY_DATA> table;
    int kind = 0;
    for (const Stats& stats : kEnemies) {
        ENEMY_DATA row;
        row.kind = kind++;
        row.image = stats.image;
        row.spare = 0;
        row.score = stats.score;
        row.speed = stats.speed;
        row.hp = stats.hp;
        row.attack = stats.attack;
        table.push_back(row);
    }
    return table;
}

std::vector<ARMY_DATA> buildArmyTable() {
    std::vector<ARMY_DATA> table;
    for (int kind = 0; kind < kArmyKindCount; ++kind) {
        ARMY_DATA row;
        row.kind = kind;
        row.image = kind + 1;
        row.score = 100;
        row.speed = 110.0f;
        row.dir = engine::Point{0.0f, -1.0f};
        row.hp = 200;
        row.attack = 13;
        table.push_back(row);
    }
    return table;
}

// Level 1 leaves the value unchanged. At level 2 the factor is 1.2, so 66 becomes 79.2 and is cut
// to 79.
int scaleEnemyHp(int hp, int levelId) {
    const float factor = 1.0f + 0.2f * static_cast<float>(levelId - 1);
    return static_cast<int>(static_cast<float>(hp) * factor);
}

PLAYER_DATA adjustPlayer(PLAYER_DATA row, const UpgradeLevels& levels, int levelId,
                         float difficulty) {
    if (levelId == kEndlessLevelId) {
        // Replaces the base before the difficulty cut below, so the endless mode at difficulty 1
        // gives 50 where other levels give 30.
        row.hp = 100;
    }
    row.armor += levels.armor;
    // Each level adds 22.5, and the sum is truncated: 750 with level 5 is 862.5, giving 862.
    row.speed = static_cast<int>(static_cast<float>(row.speed) +
                                 static_cast<float>(levels.speed) * 450.0f * 0.05f);
    row.attack += levels.attack;
    // Unlike the other three, this level replaces the row's value instead of adding to it.
    row.bouns = levels.bouns;
    const float hp = static_cast<float>(row.hp);
    row.hp = static_cast<int>(hp - hp * 0.5f * difficulty);
    return row;
}

}  // namespace content_tables
