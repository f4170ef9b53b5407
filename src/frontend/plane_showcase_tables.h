#pragma once

// What the main menu shows of each plane, by plane number minus 1 (six entries, one per plane of
// the save file's first-run rows).

struct UNLOCK_CHARGE {
    int price;
    int currency;  // 1 gold, 0 dollars: only the icon beside the price; unlocking takes gold
};

inline constexpr int kShowcasePlanes = 6;

inline constexpr UNLOCK_CHARGE unlockChargs[kShowcasePlanes] = {
    {0, 0}, {200, 1}, {250, 1}, {300, 1}, {350, 1}, {400, 1},
};

// The attribute bars, out of 20. They are fixed per plane and do not follow the upgrades.
inline constexpr int sp[kShowcasePlanes] = {7, 9, 5, 6, 11, 15};  // speed
inline constexpr int hp[kShowcasePlanes] = {5, 8, 7, 9, 10, 12};  // armour
inline constexpr int fe[kShowcasePlanes] = {3, 6, 9, 7, 6, 11};   // attack
inline constexpr int sf[kShowcasePlanes] = {6, 7, 7, 8, 9, 18};   // bonus
