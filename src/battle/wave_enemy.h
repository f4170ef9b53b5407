#pragma once

#include <vector>

#include "state/records.h"

namespace engine {
class Node;
}

// The enemy an air entry of a wave sends, by the entry's kind: enemy planes 0 to 3 with the
// aimed shot, the helicopters 4 and 5, the mine layer 6 and the gunship 7 (aimed at every tick).
// Null for any other kind: no wave sends it, and the entry is only counted. The node carries
// its tag; the battle layer adds it with z-order 31.
engine::Node* createWaveEnemy(const FLY_DATA& entry);

// The air list's first entry, once the level clock has passed its time: taken off the list and
// handed to the appeared count whatever its kind, so that an entry that sends nothing does not
// hold up the ones behind it. Returns the enemy it sends, or null (nothing due, or nothing sent).
engine::Node* takeDueAirEntry(std::vector<FLY_DATA>& flyList, float levelClock);
