#pragma once

// Stand-ins for the battle layer, the player's plane, the pop-ups, the pick-ups and the sound
// facade, until their owners' classes are on main. Tests reach their state through here.

namespace engine {
class Node;
}
class CGameLayer;
class CPlayerSprite;

namespace stand_in {

// A battle layer published as g_GameLayer, with empty lists and no plane.
CGameLayer* makeBattle();
// Adds a node to the battle the way the layer's routing does.
void route(CGameLayer* layer, engine::Node* node, int zOrder);
void setPlayer(CGameLayer* layer, CPlayerSprite* plane);

void setDead(CPlayerSprite* plane, bool dead);
void setShield(CPlayerSprite* plane, bool up);
// Damage the plane took, every hit counted.
int damageTaken(CPlayerSprite* plane);
int hitsTaken(CPlayerSprite* plane);

// Forgets every stand-in's state (the fixture's tear-down).
void reset();

}  // namespace stand_in
