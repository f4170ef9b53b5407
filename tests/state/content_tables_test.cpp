/*
 * Checks the records that CGlobalData hands out for enemies, ground units, planes and levels. Each
 * test builds its own object, sets the level, difficulty or upgrade levels it needs, and compares
 * what it then fetches with numbers written out here. The level scales enemy hit points, level and
 * difficulty together decide those of planes, and the four upgrade levels adjust the plane rows,
 * so the setters have to run before a row is fetched. Kinds and indexes outside the tables are
 * tried as well.
 */
#include <gtest/gtest.h>

#include "state/global_data.h"
#include "state_test_folder.h"

namespace {

using ContentTables = StateTestFolder;

TEST_F(ContentTables, EnemyHitPointsGrowWithTheLevelInSinglePrecision) {
    CGlobalData data;
    // The values fit 66 x (1 + 0.2 x (level - 1)) with the fraction dropped: level 4 gives 105.6
    // and so 105, level 16 gives 66 x 4 = 264. Levels 6, 11 and 16 land on whole numbers, where an
    // error just below would cost a full point.
    const int expectedMine[16] = {66,  79,  92,  105, 118, 132, 145, 158,
                                  171, 184, 198, 211, 224, 237, 250, 264};
    for (int levelId = 1; levelId <= 16; ++levelId) {
        data.selecteLevel(levelId);
        EXPECT_EQ(data.getDataByKind(ENEMY_MINE).hp, expectedMine[levelId - 1])
            << "level " << levelId;
    }
    // The larger base grows by the same factor, 450 x 4 = 1800. Going back to level 1 must give
    // 450 again, so the scaling does not build up in the table.
    data.selecteLevel(16);
    EXPECT_EQ(data.getDataByKind(ENEMY_HELICOPTER_1).hp, 1800);
    data.selecteLevel(1);
    EXPECT_EQ(data.getDataByKind(ENEMY_HELICOPTER_1).hp, 450);
}

TEST_F(ContentTables, EnemyRowsInLevelOne) {
    CGlobalData data;
    data.selecteLevel(1);
    struct Row {
        int image, score;
        float speed;
        int hp, attack;
    };
    // The array index is the kind, but the image number does not follow it: kind 4 has image 7 and
    // kind 6 has image 5. At level 1 the growth factor is 1, so the hit points appear unscaled.
    const Row expected[9] = {
        {1, 50, 500.0f, 10, 13},  {2, 50, 500.0f, 10, 13},   {3, 50, 500.0f, 10, 13},
        {4, 50, 500.0f, 10, 13},  {7, 100, 200.0f, 450, 13}, {8, 100, 200.0f, 200, 13},
        {5, 100, 50.0f, 150, 13}, {6, 130, 150.0f, 400, 27}, {9, 50, 60.0f, 66, 20},
    };
    for (int kind = 0; kind < 9; ++kind) {
        const ENEMY_DATA row = data.getDataByKind(static_cast<ENEMY_KINDS>(kind));
        SCOPED_TRACE(kind);
        EXPECT_EQ(row.kind, kind);
        EXPECT_EQ(row.image, expected[kind].image);
        EXPECT_EQ(row.spare, 0);
        EXPECT_EQ(row.score, expected[kind].score);
        EXPECT_EQ(row.speed, expected[kind].speed);
        EXPECT_EQ(row.hp, expected[kind].hp);
        EXPECT_EQ(row.attack, expected[kind].attack);
    }
}

TEST_F(ContentTables, GroundUnitsAreHandedOutUnchanged) {
    CGlobalData data;
    // An enemy's hit points are multiplied by 3.8 at level 15. Here 200 stays 200 instead of
    // becoming 760, so the level is not applied to ground units.
    data.selecteLevel(15);
    for (int kind = 0; kind < 8; ++kind) {
        const ARMY_DATA row = data.getDataByKind(static_cast<ARMY_KINDS>(kind));
        SCOPED_TRACE(kind);
        EXPECT_EQ(row.kind, kind);
        EXPECT_EQ(row.image, kind + 1);
        EXPECT_EQ(row.score, 100);
        EXPECT_EQ(row.speed, 110.0f);
        EXPECT_EQ(row.dir, (engine::Point{0.0f, -1.0f}));
        EXPECT_EQ(row.hp, 200);
        EXPECT_EQ(row.attack, 13);
    }
}

TEST_F(ContentTables, PlaneUpgradesAreAppliedToTheRow) {
    CGlobalData data;
    data.selecteLevel(1);
    struct Case {
        int kind, speedLevel, armorLevel, attackLevel, bounsLevel;
        int speed, armor, attack, bouns;
    };
    // Both cases of kind 0 start from the table's 750: the second gives 750 + 20 x 22.5 = 1200,
    // not a sum on top of the first case's 862.
    const Case cases[] = {
        {0, 5, 5, 5, 5, 862, 5, 10, 5},  // 750 + 5 x 22.5 = 862.5, truncated
        {0, 20, 20, 20, 20, 1200, 20, 25, 20},
        {3, 6, 7, 8, 9, 887, 12, 17, 9},     // bonus replaced, not added to 3
        {5, 11, 5, 20, 5, 1004, 11, 30, 5},  // 757 + 247.5
    };
    for (const Case& c : cases) {
        data.setPlayerSpeed(c.speedLevel);
        data.setPlayerArmor(c.armorLevel);
        data.setPlayerAttack(c.attackLevel);
        data.setPlayerBouns(c.bounsLevel);
        const PLAYER_DATA row = data.getDataByKind(static_cast<PLAYER_KINDS>(c.kind));
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.speed, c.speed);
        EXPECT_EQ(row.armor, c.armor);
        EXPECT_EQ(row.attack, c.attack);
        EXPECT_EQ(row.bouns, c.bouns);
        EXPECT_EQ(row.image, c.kind + 1);
        EXPECT_EQ(row.spare1, 0);
        EXPECT_EQ(row.spare2, 1);
        EXPECT_EQ(row.spare3, 0);
    }
}

// The six rows of the plane table, each adjusted by speed 6, armour 7, attack 8 and bonus 9.
TEST_F(ContentTables, EveryPlaneRowIsTheTablesRowAdjustedByTheLevels) {
    CGlobalData data;
    data.selecteLevel(1);
    data.setPlayerSpeed(6);
    data.setPlayerArmor(7);
    data.setPlayerAttack(8);
    data.setPlayerBouns(9);
    struct Row {
        int speed, armor, attack;
    };
    const Row table[6] = {{750, 0, 5}, {752, 2, 6}, {751, 3, 8},
                          {752, 5, 9}, {755, 5, 8}, {757, 6, 10}};
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        const PLAYER_DATA row = data.getDataByKind(static_cast<PLAYER_KINDS>(kind));
        EXPECT_EQ(row.kind, kind);
        EXPECT_EQ(row.speed, table[kind].speed + 135);  // 6 x 22.5
        EXPECT_EQ(row.armor, table[kind].armor + 7);
        EXPECT_EQ(row.attack, table[kind].attack + 8);
        EXPECT_EQ(row.bouns, 9);
        EXPECT_EQ(row.hp, 60);
        EXPECT_EQ(row.image, kind + 1);
    }
}

TEST_F(ContentTables, PlaneHitPointsByLevelAndDifficulty) {
    CGlobalData data;
    struct Case {
        int levelId;
        float difficulty;
        int hp;
    };
    // Difficulty takes away up to half: base x (1 - difficulty / 2), cut to a whole number. The
    // base is 60 in the mission levels tried here and 100 at level 16, so level 16 at 0.5 gives
    // 75.
    const Case cases[] = {
        {1, 0.0f, 60},  {1, 0.5f, 45},  {15, 1.0f, 30}, {16, 0.0f, 100},
        {16, 0.5f, 75}, {16, 1.0f, 50}, {7, 0.25f, 52},  // 60 - 7.5 = 52.5
    };
    for (const Case& c : cases) {
        data.selecteLevel(c.levelId);
        data.setDifficultyVolume(c.difficulty);
        EXPECT_EQ(data.getDataByKind(PLAYER_PLANE_2).hp, c.hp)
            << "level " << c.levelId << " difficulty " << c.difficulty;
    }
}

TEST_F(ContentTables, UnknownKindsGiveTheZeroRecord) {
    CGlobalData data;
    data.selecteLevel(16);
    for (int kind : {9, -1, 100}) {
        const ENEMY_DATA enemy = data.getDataByKind(static_cast<ENEMY_KINDS>(kind));
        // Kind 0 is also a real enemy kind, so it takes the zero image and hit points to tell this
        // record from a table row.
        EXPECT_EQ(enemy.kind, 0);
        EXPECT_EQ(enemy.image, 0);
        EXPECT_EQ(enemy.hp, 0);
        EXPECT_EQ(enemy.speed, 0.0f);
    }
    const ARMY_DATA army = data.getDataByKind(static_cast<ARMY_KINDS>(8));
    EXPECT_EQ(army.image, 0);
    EXPECT_EQ(army.hp, 0);
    EXPECT_EQ(army.dir, (engine::Point{0.0f, 0.0f}));

    // A plane outside the table is still adjusted: the levels alone, and the endless bonus
    // of hit points reduced by the difficulty.
    data.setPlayerSpeed(7);
    data.setPlayerArmor(8);
    data.setPlayerAttack(9);
    data.setPlayerBouns(10);
    data.setDifficultyVolume(0.5f);
    const PLAYER_DATA plane = data.getDataByKind(static_cast<PLAYER_KINDS>(6));
    EXPECT_EQ(plane.kind, 0);
    EXPECT_EQ(plane.speed, 157);  // 7 x 22.5
    EXPECT_EQ(plane.armor, 8);
    EXPECT_EQ(plane.attack, 9);
    EXPECT_EQ(plane.bouns, 10);
    // Level 16 gives 100 although the row holds 0, and difficulty 0.5 leaves 75. At level 1 the
    // row's own 0 is used.
    EXPECT_EQ(plane.hp, 75);
    EXPECT_EQ(plane.image, 0);
    data.selecteLevel(1);
    EXPECT_EQ(data.getDataByKind(static_cast<PLAYER_KINDS>(6)).hp, 0);
}

TEST_F(ContentTables, TheCurrentLevelIsHandedOutAsACopy) {
    CGlobalData data;
    data.selecteLevel(3);
    LEVEL_DATA level = data.getCurLevelData();
    level.name = "changed";
    level.levelId = 9;
    {
        LEVEL_DATA copy = level;
        EXPECT_EQ(copy.name, "changed");
    }
    EXPECT_EQ(level.name, "changed");
    // Asked again, the object still answers 3, because the edits above went into the caller's
    // copy.
    EXPECT_EQ(data.getCurLevelData().levelId, 3);
    EXPECT_EQ(data.getCurLevelData().name, "");
}

TEST_F(ContentTables, PlaneSelectionStaysInsideTheTable) {
    CGlobalData data;
    data.setSelectedPlayerID(3);
    EXPECT_EQ(data.getSelectKind(), 3);
    EXPECT_EQ(data.getSelectedPlayerIndex(), 3u);
    // The last value is what -1 becomes as an unsigned int. Starting from 3 rather than 0 shows
    // that a refused index keeps the old selection instead of resetting it.
    for (unsigned outside : {6u, 100u, 0xFFFFFFFFu}) {
        data.setSelectedPlayerID(outside);
        EXPECT_EQ(data.getSelectKind(), 3) << outside;
        EXPECT_EQ(data.getSelectedPlayerIndex(), 3u) << outside;
    }
    // Index 5 is the last of the six planes, so refusal begins exactly at 6.
    data.setSelectedPlayerID(5);
    EXPECT_EQ(data.getSelectKind(), 5);
}

}  // namespace
