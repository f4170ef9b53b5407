/*
 * Replaces the plane with a recorder whose state sits in a map keyed by the plane's address. Hits
 * add to a damage sum and a counter, and tests read both back through the stand_in functions.
 * Death and shield change only when a test sets them, so no amount of damage kills this plane.
 * Movement, healing and item calls do nothing.
 */
#include <map>

#include "battle/combat_tags.h"
#include "battle/player_sprite.h"
#include "stand_in_battle.h"

namespace {

struct Plane {
    bool dead = false;
    bool shield = false;
    int damage = 0;
    int hits = 0;
};

// Looking up a plane that has no entry creates a default one: alive, unshielded and unhurt.
std::map<const CPlayerSprite*, Plane>& planes() {
    static std::map<const CPlayerSprite*, Plane> all;
    return all;
}

}  // namespace

CPlayerSprite* CPlayerSprite::createPlayer(PLAYER_KINDS) {
    auto* plane = new CPlayerSprite();
    plane->setContentSize({25.0f, 27.5f});
    plane->setAnchor({0.5f, 0.5f});
    plane->setTag(combat_tag::kPlayer);
    // Assigns a fresh entry, so a plane built at the address of an earlier one does not inherit
    // its hits.
    planes()[plane] = Plane{};
    return engine::autoReleased(plane);
}

void CPlayerSprite::setTargetPoint(engine::Point) {}
void CPlayerSprite::setGravityOffset(engine::Point) {}
int CPlayerSprite::getCurState() const {
    return planes()[this].dead ? 5 : 2;
}
bool CPlayerSprite::isDead() const {
    return planes()[this].dead;
}
float CPlayerSprite::getHPPercentage() const {
    return 1.0f;
}
void CPlayerSprite::underAttack(int damage) {
    planes()[this].damage += damage;
    ++planes()[this].hits;
}
void CPlayerSprite::addHealthPoint(int) {}
void CPlayerSprite::setAutoFly() {}
void CPlayerSprite::runLand(engine::Point) {}
void CPlayerSprite::addItemKind(ITEM_KINDS) {}
void CPlayerSprite::usingHoldItem() {}
void CPlayerSprite::addItem(ITEM_KINDS) {}
bool CPlayerSprite::isExistItem(ITEM_KINDS) const {
    return false;
}
bool CPlayerSprite::isShieldTaken() const {
    return planes()[this].shield;
}
void CPlayerSprite::removeAllItem() {}
void CPlayerSprite::lostPower() {}

namespace stand_in {

void setDead(CPlayerSprite* plane, bool dead) {
    planes()[plane].dead = dead;
}
void setShield(CPlayerSprite* plane, bool up) {
    planes()[plane].shield = up;
}
int damageTaken(CPlayerSprite* plane) {
    return planes()[plane].damage;
}
int hitsTaken(CPlayerSprite* plane) {
    return planes()[plane].hits;
}
void resetPlanes() {
    planes().clear();
}

}  // namespace stand_in
