/*
 * Looks up a kind's stats and fits them to the battle: player rows to upgrades, level and
 * difficulty, enemy hit points to the level, ground rows not at all. Changes are made on copies,
 * so the tables keep their values.
 */
#include "state/global_data.h"

PLAYER_DATA CGlobalData::getDataByKind(PLAYER_KINDS kind) const {
    const PLAYER_DATA row = content_tables::findRow(playerTable_, kind);
    return content_tables::adjustPlayer(row, upgrades_, currentLevel_.levelId, difficulty_);
}

ENEMY_DATA CGlobalData::getDataByKind(ENEMY_KINDS kind) const {
    ENEMY_DATA row = content_tables::findRow(enemyTable_, kind);
    row.hp = content_tables::scaleEnemyHp(row.hp, currentLevel_.levelId);
    return row;
}

ARMY_DATA CGlobalData::getDataByKind(ARMY_KINDS kind) const {
    return content_tables::findRow(armyTable_, kind);
}
