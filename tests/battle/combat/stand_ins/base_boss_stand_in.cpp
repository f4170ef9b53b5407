/*
 * Gives a boss's death an empty body, so reporting it changes nothing.
 */
#include "bosses/base_boss.h"

void BaseBoss::died() {}
