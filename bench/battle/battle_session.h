#pragma once

#include <string>

class CGameLayer;
class CPlayerSprite;

namespace bench {

// A headless battle built the way the game builds one: a fresh data folder with a first-run
// save file and settings, the start screen's sheets in the frame cache, lrand48 seeded, the
// plane and level chosen as the menus choose them, and the battle scene run with the director
// stepped in fixed 1/60 s frames. Nothing is drawn unless a renderer is attached to the
// director. One session at a time.
class BattleSession {
public:
    BattleSession(int levelId, long seed);
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    // Closes the pre-start pop-up with its start button and waits for the plane's entry flight.
    void start();
    // One frame of play: the pilot weaves across the lower screen and keeps every power-up
    // (fire power, fire ball, super gun, side guns, rockets, wingmen) and the iron curtain on,
    // so that the plane lives and fires all it can.
    void playFrame();

    CGameLayer* layer() const;
    // Objects the battle moves this frame: targets, enemy bullets and player bullets.
    int movingObjects() const;
    long frame() const { return frame_; }

private:
    void keepPoweredUp(CPlayerSprite* plane);

    std::string folder_;
    long frame_ = 0;
};

}  // namespace bench
