#pragma once

#include <string>
#include <vector>

#include "support/after_menu_fixture.h"

class CGameLayer;
class CPlayerSprite;

// A battle built the way the game builds one, on top of what the start screen and the main menu
// leave (AfterMenuFixture: the sheets, the first-run record and plane list in the game state,
// first-run options, a recording audio backend, a fresh install's data folder, a seeded lrand48,
// the director as the launch sets it, a player's hands).
//
// openBattle() chooses the plane and the level as the menus do and runs the battle scene: the
// pre-start pop-up is then open over a paused battle, and tapStart() closes it through its start
// button.
class BattleFixture : public AfterMenuFixture {
protected:
    void SetUp() override;

    // ----- the choices the menus make before a battle -----
    // The main menu's plane choice: the stored current plane, the selection, the stored
    // settings and upgrade levels read again. Options set in memory must be stored first
    // (CGlobalData::setOption, as the settings page does) to survive it.
    static void choosePlane(int planeId);
    // Level selection's choice (1 to 15), or the main menu's endless entry (16).
    static void chooseLevel(int levelId);

    // ----- the battle -----
    // Chooses the plane and the level and replaces the running scene with a new battle scene:
    // the battle is shown with the pre-start pop-up open. Returns the battle layer.
    CGameLayer* openBattle(int levelId = 1, int planeId = 1);
    // Taps the pre-start pop-up's start button; the battle runs from that frame on.
    void tapStart();
    // Taps a boost button of the open pre-start pop-up by its picture, e.g.
    // "UI/prestart/btn_blood_normal.png".
    void tapBoost(const std::string& picture);
    // openBattle() and tapStart(), then the plane's entry flight, until it is flying.
    CGameLayer* startBattle(int levelId = 1, int planeId = 1);
    // Called once a frame, keeps the current plane under an iron curtain, renewed before it runs
    // out and given at once to a plane without one (a new plane, or the first frames of the
    // battle), so that the waves' fire cannot end a long run of the battle.
    static void keepPlaneAlive();

    // From now on every enemy plane, helicopter, ground unit and enemy bullet of the running
    // battle goes in the frame it comes (bosses and their drones stay): the waves switched off,
    // for tests of what happens around them.
    static void switchOffEnemies();

    // The battle layer of the running scene, or null.
    static CGameLayer* layer();
    static CPlayerSprite* player();
    // The battle layer's child with the tag (a pop-up: 2550 revive, 2553 result), or null.
    static engine::Node* layerChild(int tag);
    // The battle layer's own children that are a T (enemies, bosses, pop-ups, bombs).
    template <class T>
    static std::vector<T*> layerChildren() {
        std::vector<T*> found;
        if (engine::Node* battle = layerNode()) {
            for (engine::Node* child : battle->children()) {
                if (auto* typed = dynamic_cast<T*>(child)) {
                    found.push_back(typed);
                }
            }
        }
        return found;
    }

private:
    static engine::Node* layerNode();
};
