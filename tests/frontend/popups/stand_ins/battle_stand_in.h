#pragma once

#include <vector>

// What the stand-in battle layer was asked to do, until the real battle layer is on main.
struct StandInBattle {
    struct PrestartClose {
        bool directorPaused;
        bool gameStarted;
        bool blood, bomb, wingman, invincible;
    };
    static inline std::vector<PrestartClose> prestartCloses;
    static inline std::vector<bool> rebornAnswers;
    static inline bool gameStarted = false;

    static void clear() {
        prestartCloses.clear();
        rebornAnswers.clear();
        gameStarted = false;
    }
};
