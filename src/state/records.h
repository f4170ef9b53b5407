#pragma once

#include <string>

#include "engine/math/geometry.h"

// The game's shared value records and kind enumerations. Every record is a plain copyable value
// whose fields start at zero; only LEVEL_DATA owns memory (its name).

// The six player planes; the value is the plane id minus 1.
enum PLAYER_KINDS : int {
    PLAYER_PLANE_1 = 0,
    PLAYER_PLANE_2 = 1,
    PLAYER_PLANE_3 = 2,
    PLAYER_PLANE_4 = 3,
    PLAYER_PLANE_5 = 4,
    PLAYER_PLANE_6 = 5,
};

// Air enemies. Only kinds 0 to 7 are counted as appeared and destroyed in a battle.
enum ENEMY_KINDS : int {
    ENEMY_PLANE_1 = 0,
    ENEMY_PLANE_2 = 1,
    ENEMY_PLANE_3 = 2,
    ENEMY_PLANE_4 = 3,
    ENEMY_HELICOPTER_1 = 4,
    ENEMY_HELICOPTER_2 = 5,
    ENEMY_MINE_LAYER = 6,
    ENEMY_GUNSHIP = 7,  // the plane with the aimed shot at every firing tick
    ENEMY_MINE = 8,     // laid by the mine layer
};

// Ground units; the picture number is kind + 1 and the battle counters take them in pairs.
enum ARMY_KINDS : int {
    ARMY_UNIT_1 = 0,
    ARMY_UNIT_2 = 1,
    ARMY_UNIT_3 = 2,
    ARMY_UNIT_4 = 3,
    ARMY_UNIT_5 = 4,
    ARMY_UNIT_6 = 5,
    ARMY_UNIT_7 = 6,
    ARMY_UNIT_8 = 7,
};

// Entry route and entry point of an air enemy. 0 to 14 are the plane routes (start points from
// CGlobalData::getPosByFlyAttitude); 15 is not used.
enum FLYING_ATTITUDE : int {
    FLY_ROUTE_FIRST = 0,
    FLY_ROUTE_LAST = 14,
    FLY_HELICOPTER_ENTRY = 16,
    FLY_MINE_LAYER_ROUTE = 17,
    FLY_LAID_MINE_ROUTE = 18,
    FLY_GUNSHIP_ROUTE = 19,
};

enum ENEMY_WEAPON : int {
    WEAPON_AIMED_SHOT = 0,
    WEAPON_NONE = 1,
    WEAPON_FAN = 2,
    WEAPON_LAYS_MINES = 3,
    WEAPON_AIMED_EVERY_TICK = 4,
};

// Pick-up kinds. 0 asks for a random kind when an item is created, and means "empty" as the
// content of the hold slot. There is no item 10.
enum ITEM_KINDS : int {
    ITEM_RANDOM = 0,
    ITEM_EMPTY = 0,
    ITEM_FIRE_DEFAULT = 1,
    ITEM_FIRE_BALL = 2,
    ITEM_IRON_CURTAIN = 3,
    ITEM_SHIELD_TAKEN = 4,
    ITEM_TRACK_ROCKET = 5,
    ITEM_SUPER_GUN = 6,
    ITEM_WING_MAN = 7,
    ITEM_SIDE_BULLET = 8,
    ITEM_HP = 9,
    ITEM_LIFE = 11,
};

// The kind number handed to the first level's boss.
enum BOSS_KINDS : int {
    BOSS_FIRST_LEVEL = 1,
};

// Stats of one player plane kind.
struct PLAYER_DATA {
    int kind = 0;
    int spare1 = 0;
    int spare2 = 0;
    int spare3 = 0;
    int speed = 0;
    int armor = 0;
    int attack = 0;
    int bouns = 0;
    int hp = 0;
    int image = 0;  // picture number of the plane's frames, 1 to 6
};

// Stats of one air-enemy kind.
struct ENEMY_DATA {
    int kind = 0;
    int image = 0;
    int spare = 0;
    int score = 0;
    float speed = 0.0f;
    int hp = 0;
    int attack = 0;  // damage of its bullets and of ramming
};

// Stats of one ground-unit kind.
struct ARMY_DATA {
    int kind = 0;
    int image = 0;
    int score = 0;
    float speed = 0.0f;
    engine::Point dir;
    int hp = 0;
    int attack = 0;
};

// One level: ids 1 to 15 are the missions, 16 the endless mode.
struct LEVEL_DATA {
    int levelId = 0;
    std::string name;
    float mapSpeed = 0.0f;
    float bossTime = 0.0f;  // level seconds after which the boss enters
};

// One scheduled air-enemy spawn.
struct FLY_DATA {
    int attitude = 0;  // a FLYING_ATTITUDE value
    engine::Point startPos;
    float time = 0.0f;  // level seconds
    int kind = 0;       // an ENEMY_KINDS value
};

// One scheduled ground-unit spawn.
struct LAND_DATA {
    engine::Point pos;
    float time = 0.0f;  // level seconds
    int kind = 0;       // an ARMY_KINDS value
};
