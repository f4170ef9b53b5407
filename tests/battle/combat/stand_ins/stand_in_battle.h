#pragma once

// A stand-in for the battle layer until its owner's class is on main. Tests reach its state
// through here.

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
// The plane that getPlayer() hands out.
void setPlayer(CGameLayer* layer, CPlayerSprite* plane);

// Forgets every battle (the fixture's tear-down).
void reset();

}  // namespace stand_in
