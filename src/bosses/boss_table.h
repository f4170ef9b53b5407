#pragma once

class BaseBoss;

// The boss of a boss number, built and tagged, not yet added: 1 the first level's closing wave,
// 2 to 7 the six sprite bosses, 8 to 15 their harder repeats. Null for any other number.
BaseBoss* createBossByNumber(int number);
