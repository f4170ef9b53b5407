#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/node.h"
#include "state/records.h"

// The player's plane: a node tagged 20000 that the battle layer adds with z-order 42 at the
// start and after each lost life. Its pictures are children; its guns and items run from its
// own per-frame update.
//
// States (getCurState): 0 built, 1 entry flight, 2 flying, 3 auto-fly to the level-end point,
// 4 at that point, 5 exploding, 6 gone (the battle layer then removes it).
class CPlayerSprite : public engine::Node {
public:
    // Never null.
    static CPlayerSprite* createPlayer(PLAYER_KINDS kind);

    // Steering: the touch target (taken only while flying) and the last tilt reading.
    void setTargetPoint(engine::Point target);
    void setGravityOffset(engine::Point offset);

    int getCurState() const;
    // Exploding or gone.
    bool isDead() const;
    // Hit points over their maximum, 0 to 1.
    float getHPPercentage() const;

    void underAttack(int damage);
    // Heals n plus the bonus share, up to the maximum.
    void addHealthPoint(int n);

    // Level end: fly to the level-end point, ending every item.
    void setAutoFly();
    // The final flight onto the landing point (or off the screen, by level).
    void runLand(engine::Point landingPoint);

    // Items: a pick-up taken (it may go to the hold slot), the held item used, an item started
    // or renewed at once.
    void addItemKind(ITEM_KINDS kind);
    void usingHoldItem();
    void addItem(ITEM_KINDS kind);
    bool isExistItem(ITEM_KINDS kind) const;
    bool isShieldTaken() const;
    void removeAllItem();
    // Drops the plane's items where it is (it is being destroyed).
    void lostPower();
};
