#pragma once

#include <string>

// Names of the player's options and progress in the engine's key-value store. The names are
// part of the stored file: changing one loses what players have stored under it.
namespace settings_keys {

inline constexpr const char* kIsExisted = "isExisted";
inline constexpr const char* kPlayerPoint = "PlayerPoint";
inline constexpr const char* kPlayerSpeed = "PlayerSpeed";
inline constexpr const char* kPlayerArmor = "PlayerArmor";
inline constexpr const char* kPlayerAttack = "PlayerAttack";
inline constexpr const char* kPlayerBouns = "PlayerBouns";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kFX = "FX";
inline constexpr const char* kTouch = "Touch";
inline constexpr const char* kGravity = "Gravity";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kDouble = "Double";
inline constexpr const char* kMusicValue = "MusicValue";
inline constexpr const char* kFXValue = "FXValue";
inline constexpr const char* kDifficulty = "Difficulty";
inline constexpr const char* kLevelUnlock = "LevelUnlock";
inline constexpr const char* kPlaneUnlock = "PlaneUnlock";

// "Level01Point" to "Level15Point".
std::string levelPoint(int levelId);
// "Level01Score" to "Level16Score".
std::string levelScore(int levelId);
// "Plane00LevelUnlock" to "Plane05LevelUnlock".
std::string planeLevelUnlock(int planeIndex);

}  // namespace settings_keys
