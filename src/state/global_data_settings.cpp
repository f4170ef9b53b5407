/*
 * Moves the player's options and progress between the key-value store and the fields of
 * CGlobalData. initProData puts first-run values into the store, loadProData reads the store into
 * the fields, and setOption writes the options back. initProData neither updates the fields nor
 * flushes, so a load has to follow before its values take effect. Fractions, level points and
 * level progress are brought into range while loading, so later code can use them unchecked.
 */
#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/storage/settings_store.h"
#include "state/global_data.h"
#include "state/settings_keys.h"

namespace keys = settings_keys;

namespace {

constexpr const char* kLogTag = "GameState";
constexpr int kPlaneCount = 6;
constexpr int kFirstRunUpgradeLevel = 5;
constexpr float kFirstRunMusicVolume = 0.4f;
constexpr float kFirstRunEffectsVolume = 0.5f;
constexpr float kFirstRunDifficulty = 0.0f;

// Volumes and the difficulty are fractions 0 to 1. Only an edited or damaged file holds
// anything else, and the difficulty goes straight into the hit-point arithmetic.
float loadFraction(engine::SettingsStore& store, const char* key, float firstRunValue) {
    const float value = store.getFloat(key);
    // Not-a-number needs its own test, and first: it compares false with both limits and would
    // pass the range check below. An infinity is caught there and clamped.
    if (std::isnan(value)) {
        ENGINE_LOGW(kLogTag, "stored \"%s\" is not a number; using %.1f", key, firstRunValue);
        return firstRunValue;
    }
    if (value < 0.0f || value > 1.0f) {
        ENGINE_LOGW(kLogTag, "stored \"%s\" %g is outside 0 to 1; clamped", key, value);
        return std::clamp(value, 0.0f, 1.0f);
    }
    return value;
}

}  // namespace

engine::SettingsStore& CGlobalData::settings() {
    return engine::SettingsStore::shared();
}

// A failed write is logged and not reported to the caller. The text in what completes the log
// sentence after the word "after".
void CGlobalData::flushSettings(const char* what) {
    if (!settings().flush()) {
        ENGINE_LOGW(kLogTag, "could not write the settings file after %s; kept in memory", what);
    }
}

// A level earns 0 to 3 points. The reward arithmetic multiplies the stored value, so one from an
// edited file is brought into that range rather than overflowing it.
int CGlobalData::loadLevelPoints(engine::SettingsStore& store, int levelId) {
    const int points = store.getInt(keys::levelPoint(levelId));
    if (points < 0 || points > kMaxLevelPoints) {
        ENGINE_LOGW(kLogTag, "stored points %d of level %d are outside 0 to %d; clamped", points,
                    levelId, kMaxLevelPoints);
        return std::clamp(points, 0, kMaxLevelPoints);
    }
    return points;
}

void CGlobalData::initProData() {
    engine::SettingsStore& store = settings();
    store.setInt(keys::kPlayerPoint, 0);
    // The four levels start at 5, the lowest that takeLevel accepts. loadProData does not read
    // these keys; it takes the levels from the current plane's record.
    store.setInt(keys::kPlayerSpeed, kFirstRunUpgradeLevel);
    store.setInt(keys::kPlayerArmor, kFirstRunUpgradeLevel);
    store.setInt(keys::kPlayerAttack, kFirstRunUpgradeLevel);
    store.setInt(keys::kPlayerBouns, kFirstRunUpgradeLevel);
    for (int levelId = 1; levelId <= kMissionCount; ++levelId) {
        store.setInt(keys::levelPoint(levelId), 0);
    }
    // These two keys hold the muted flags, so false means that the sound is on.
    store.setBool(keys::kMusic, false);
    store.setBool(keys::kFX, false);
    store.setBool(keys::kTouch, true);
    store.setBool(keys::kGravity, false);
    store.setBool(keys::kRun, true);
    store.setBool(keys::kDouble, false);
    store.setFloat(keys::kMusicValue, kFirstRunMusicVolume);
    store.setFloat(keys::kFXValue, kFirstRunEffectsVolume);
    store.setFloat(keys::kDifficulty, kFirstRunDifficulty);
    for (int levelId = 1; levelId <= kLevelCount; ++levelId) {
        store.setInt(keys::levelScore(levelId), 0);
    }
    // Stores whatever levelUnlock_ holds at the time of the call, as planeUnlock_ is stored below,
    // and not a fixed first-run number.
    store.setInt(keys::kLevelUnlock, levelUnlock_);
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        store.setInt(keys::planeLevelUnlock(plane), 0);
    }
    store.setInt(keys::kPlaneUnlock, planeUnlock_);
}

void CGlobalData::loadProData() {
    engine::SettingsStore& store = settings();
    playerPoints_ = store.getInt(keys::kPlayerPoint);
    // Reads the save file's records instead of the settings store. The player record and the plane
    // list are created here if nothing has asked for them before.
    loadUpgradeLevels();
    for (int levelId = 1; levelId <= kMissionCount; ++levelId) {
        levelPoints_[levelId - 1] = loadLevelPoints(store, levelId);
    }
    musicMuted_ = store.getBool(keys::kMusic);
    effectsMuted_ = store.getBool(keys::kFX);
    touchControl_ = store.getBool(keys::kTouch);
    gravityControl_ = store.getBool(keys::kGravity);
    runControl_ = store.getBool(keys::kRun);
    doubleControl_ = store.getBool(keys::kDouble);
    musicVolume_ = loadFraction(store, keys::kMusicValue, kFirstRunMusicVolume);
    effectsVolume_ = loadFraction(store, keys::kFXValue, kFirstRunEffectsVolume);
    difficulty_ = loadFraction(store, keys::kDifficulty, kFirstRunDifficulty);
    for (int levelId = 1; levelId <= kLevelCount; ++levelId) {
        // Scores are taken as stored, with no range check; computeTotalScore sums them in 64 bits
        // for that reason. totalScore_ is not updated here.
        bestScores_[levelId - 1] = store.getInt(keys::levelScore(levelId));
    }
    levelUnlock_ = store.getInt(keys::kLevelUnlock);
    // The loop below appends, so without this a second load would leave twelve entries, with the
    // old ones in front where getCurUnlockLevel looks.
    planeLevelUnlock_.clear();
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        planeLevelUnlock_.push_back(store.getInt(keys::planeLevelUnlock(plane)));
    }
    // A negative progress would lock even the first level; only a damaged or edited file
    // holds one.
    if (planeLevelUnlock_.front() < 0) {
        ENGINE_LOGW(kLogTag, "stored level progress %d is not valid; starting from level 1",
                    planeLevelUnlock_.front());
        // Only the first entry is corrected, as it is the one getCurUnlockLevel reads. The store
        // keeps its old value until setLevelID saves new progress.
        planeLevelUnlock_.front() = 0;
    }
    planeUnlock_ = store.getInt(keys::kPlaneUnlock);
}

// Puts all nine options into the store and flushes once at the end, so one file write covers them.
void CGlobalData::setOption() {
    engine::SettingsStore& store = settings();
    store.setBool(keys::kMusic, musicMuted_);
    store.setBool(keys::kFX, effectsMuted_);
    store.setBool(keys::kTouch, touchControl_);
    store.setBool(keys::kGravity, gravityControl_);
    store.setBool(keys::kRun, runControl_);
    store.setBool(keys::kDouble, doubleControl_);
    store.setFloat(keys::kMusicValue, musicVolume_);
    store.setFloat(keys::kFXValue, effectsVolume_);
    store.setFloat(keys::kDifficulty, difficulty_);
    flushSettings("saving the options");
}
