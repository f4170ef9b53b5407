#pragma once

#include <optional>
#include <string>
#include <vector>

// One scripted road through the launcher, as its runner (roads.py) writes it for the tools
// around the run: what the player holds before (prepared through the stores) and how the road
// ends. The file has one "key=value" line each; '#' starts a comment.
struct RoadPlan {
    std::string name;
    int level = 1;    // level id, 1 to 15 the missions, 16 the endless level
    int plane = 1;    // the plane flown, 1 to 6
    int upgrade = 5;  // its speed, armour, attack and bonus levels
    int gold = 0;     // balances, lives and HP bottles before the road
    int dollars = 0;
    int lives = 0;
    int bottles = 0;
    int unlocked = 0;                 // the highest unlocked level index before the road
    std::vector<std::string> boosts;  // bought in the pre-start pop-up: bomb, invincible,
                                      // blood, wingmen
    bool won = true;                  // the battle ends with the landing, else with the loss
    std::string leave;                // the result pop-up's button: close, next, confirm, restart
    int revives = 0;                  // revives bought for 100 gold each
    int bossesAtLeast = 0;            // endless bosses beaten, at least

    // The dollars the chosen boosts cost.
    int boostPrice() const;
    bool bought(const std::string& boost) const;
};

// The plan in the file, or nothing (and the reason in `error`).
std::optional<RoadPlan> readRoadPlan(const std::string& path, std::string* error);
