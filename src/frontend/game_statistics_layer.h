#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Node;
}

// The result of a battle: stars lit by the share of enemies destroyed, the run's score, the
// level's best score and the reward in gold and dollars, and the buttons that leave the battle
// (next level, restart, main menu) or open the upgrade screen over it. The battle layer tags it
// 2553 and adds it with z-order 1000 over a paused director.
//
// Building it settles the battle once, whatever is tapped later: the reward is credited to the
// save file, the level's result is recorded and, after a win, the next level becomes current
// and is unlocked. Every button that leaves the battle records the result again (a repeat
// changes nothing), so a best score made here is never lost.
class GameStatisticsLayer : public engine::ColourLayer {
public:
    static constexpr int kCloseTag = 20;
    static constexpr int kRestartTag = 21;
    static constexpr int kNextLevelTag = 22;
    static constexpr int kUpgradeTag = 23;
    static constexpr int kConfirmTag = 24;
    static constexpr int kStarCount = 5;

    // win: the level was cleared (its plane may have been lost as the boss died). Handed back
    // whatever the initialisation reports.
    static GameStatisticsLayer* create(bool win);
    // False only when the colour layer cannot be built.
    virtual bool init(bool win);

    // The reward for a base n (the level id, or the bosses beaten in the endless level) and a
    // count of lit stars: nothing without a star, 80 % of it with one to four, all of it with
    // five. Gold is 5 n, dollars 50 (n + 1).
    static int getRewardGlod(int n, int stars);
    static int getRewardDollars(int n, int stars);

    // The five buttons, by the sender's tag.
    void onMenuClick(engine::Node* sender);

private:
    void addStars(engine::Node* panel, int lit);
    void addFigures(engine::Node* panel, int gold, int dollars);
    void addButtons(engine::Node* panel);
    void creditReward(int gold, int dollars);

    void leaveForMainMenu();
    void restart();
    void playNextLevel();
    void openUpgradeScreen();

    bool isWin = false;
    int playedLevel = 0;  // the level whose result is shown; after a win the current one is next
};
