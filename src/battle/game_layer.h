#pragma once

#include "engine/base/object_array.h"
#include "engine/scene/layer.h"

class CBullet;
class CPlayerSprite;

// The battle: one layer that owns everything of the running battle (scenery, HUD, the player's
// plane, the bullet batches and the lists of targets and enemy bullets), runs the battle's
// state machine every frame, routes the combat nodes added to it by their tags and turns the
// player's input into steering and actions.
//
// Routing (every form of addChild ends in the three-argument one): tags 10000 to 14000 join
// targets() and become children; player bullets (40000) go into the player-bullet batch; enemy
// bullets (30000) go into targets() and become children when they are homing rockets (motion
// type 5), otherwise into enemyBullets() and the batch for their z-order (30 or 31, or 35).
class CGameLayer : public engine::Layer {
public:
    static CGameLayer* create();

    // The current plane (replaced after each lost life), or null.
    CPlayerSprite* getPlayer() const;
    // What player bullets and the super bomb can hit: entities and enemy homing rockets.
    engine::ObjectArray<engine::Node>* targets() const;
    // Every enemy bullet that is not a homing rocket.
    engine::ObjectArray<CBullet>* enemyBullets() const;

    // False until the pre-start pop-up's start button; until then the pause button, the
    // HP-bottle button and the back key do nothing.
    bool isGameStarted() const;
    void setGameStarted(bool started);

    // The pre-start pop-up closed (after it resumed the director and stored the boosts):
    // applies the boosts.
    void onPrestartClose();
    // The revive pop-up's answer: true after the player paid for a revive, false when declined.
    void reBornHandle(bool revive);
    // Pauses the battle and shows the revive or the result pop-up.
    void scoreCurLevel();

    // Keep the screen on during a battle, and let it sleep again; nothing happens without the
    // app's Java part.
    static void acquireWakeScreenLock();
    static void releaseWakeScreenLock();
};

// The live battle layer, or null: set by a battle layer's initialisation, cleared by the main
// menu when it is built and by the destruction of the layer it points at.
extern CGameLayer* g_GameLayer;
