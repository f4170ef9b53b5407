/*
 * Clears the battles and then the planes, so one call resets both.
 */
#include "stand_in_battle.h"

namespace stand_in {

void resetBattles();
void resetPlanes();

void reset() {
    resetBattles();
    resetPlanes();
}

}  // namespace stand_in
