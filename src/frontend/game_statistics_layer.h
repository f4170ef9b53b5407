#pragma once

#include "engine/scene/layer.h"

// The result of a battle: stars and rewards, credited once when it is built, and the buttons
// that leave the battle. The battle layer tags it 2553 and adds it with z-order 1000 over a
// paused director. win: the player's plane was not destroyed.
class GameStatisticsLayer : public engine::ColourLayer {
public:
    static GameStatisticsLayer* create(bool win);
};
