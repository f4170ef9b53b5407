#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/node.h"

namespace engine {
class Sprite;
}  // namespace engine

// One bomb of the super-bomb volley: it rises, explodes over the battle (hitting every target
// and clearing the enemy bullets) and removes itself. The battle layer adds it with z-order 20.
//
// Its bounding box, the box the boss's hit rectangle must meet, is the bomb picture's size with
// its lower-left corner at the bomb's position.
class CSuperBomb : public engine::Node {
public:
    static CSuperBomb* createSuperBomb();

    // Builds the bomb picture and the carriers of the blasts and the halo.
    void createSprite();
    // Rises from half a screen below the bottom edge to a random point, then explodes there.
    void onEnter() override;
    // The blast, the shake of the battle, the damage to the targets and the end of every enemy
    // bullet; the bomb removes itself when its halo has grown.
    void runExplode();
    void removeSelf();

private:
    CSuperBomb() = default;
    void hitTargets();

    engine::Size winSize;
    engine::Sprite* bomb = nullptr;
    engine::Sprite* centreBlast = nullptr;
    engine::Sprite* rightBlast = nullptr;
    engine::Sprite* leftBlast = nullptr;
    engine::Sprite* halo = nullptr;
};
