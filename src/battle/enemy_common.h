#pragma once

#include <functional>

#include "battle/bullet_data.h"
#include "engine/math/geometry.h"

class CBullet;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// What the enemy planes, helicopters and ground units do alike: find and aim at the player's
// plane, show the two score pop-ups of a kill, drop an item after the explosion, play the
// explosion.
namespace enemy_common {

// The player's plane among the children of `parent` (tag 20000), or null.
engine::Node* planeIn(const engine::Node* parent);

// The unit vector from `from` to the player's plane in `parent`; straight down when there is
// no plane to aim at.
engine::Point aimAtPlane(const engine::Node* parent, engine::Point from);

// An enemy bullet of `data` with picture `kind` at `at` (in the parent's space), added to
// `shooter`'s parent with `zOrder`; null when the shooter has no parent.
CBullet* fireBullet(const engine::Node* shooter, const BULLET_DATA& data, BULLET_KINDS kind,
                    engine::Point at, int zOrder);

// The first pop-up of a kill (kind 0 or 1 at random) at `at`, then `secondKind` at
// `at` + (0, `secondRise`); both added to `parent` with z-order 58.
void showKillPopUps(engine::Node* parent, engine::Point at, int secondKind, float secondRise);

// After an explosion: an item of a random kind at `at`, when the drop clock allows it and then
// with probability 0.6.
void maybeDropItem(engine::Node* parent, engine::Point at);

// Plays the explosion series `format` ("Explode01_%02d.png" and the like) on `host`, putting
// its empty picture back at the end, then calls `done`. The host is a child of the enemy, so
// the enemy's clean-up stops both.
void explode(engine::Sprite* host, const char* format, float frameSeconds,
             std::function<void()> done);

// True when `centre` lies strictly inside the window, below a top margin.
bool isInScene(engine::Point centre, engine::Size window, float topMargin);

}  // namespace enemy_common
