/*
 * Builds the numbered settings keys, padding the number to two digits: level 7 gives
 * "Level07Point".
 */
#include "state/settings_keys.h"

#include <cstdio>

namespace settings_keys {
namespace {

std::string format(const char* pattern, int number) {
    // The longest key in use has 18 characters; snprintf would cut a longer one instead of
    // overrunning the buffer.
    char key[32];
    std::snprintf(key, sizeof key, pattern, number);
    return key;
}

}  // namespace

std::string levelPoint(int levelId) {
    return format("Level%.2dPoint", levelId);
}

std::string levelScore(int levelId) {
    return format("Level%.2dScore", levelId);
}

std::string planeLevelUnlock(int planeIndex) {
    return format("Plane%02dLevelUnlock", planeIndex);
}

}  // namespace settings_keys
