/*
 * Chooses the level being played and records the player's progress. selecteLevel takes an id
 * counted from 1, setLevelID an index counted from 0 into the same table, and only the latter also
 * stores progress.
 */
#include "engine/storage/settings_store.h"
#include "state/global_data.h"
#include "state/settings_keys.h"

void CGlobalData::selecteLevel(int levelId) {
    if (levelId < 1 || levelId > static_cast<int>(levelTable_.size())) {
        return;
    }
    currentLevel_ = levelTable_[levelId - 1];
}

void CGlobalData::setLevelID(unsigned index) {
    if (index < levelTable_.size()) {
        currentLevel_ = levelTable_[index];
    }
    const unsigned lastMissionIndex = kMissionCount - 1;
    // Progress only rises: with 3 stored, index 5 is saved and index 2 changes nothing. The
    // endless level lies past the last mission index, so it never counts.
    if (static_cast<unsigned>(getCurUnlockLevel()) < index && index <= lastMissionIndex) {
        planeLevelUnlock_.front() = static_cast<int>(index);
        settings().setInt(settings_keys::planeLevelUnlock(0), planeLevelUnlock_.front());
        flushSettings("unlocking a level");
    }
}

int CGlobalData::getCurUnlockLevel() const {
    return planeLevelUnlock_.empty() ? 0 : planeLevelUnlock_.front();
}

// Raises the value in memory without storing it, then caps it at the last table index: with 16
// levels, 20 becomes 15.
void CGlobalData::unlockNextLevel(int n) {
    if (levelUnlock_ < n) {
        levelUnlock_ = n;
    }
    const int lastIndex = static_cast<int>(levelTable_.size()) - 1;
    if (levelUnlock_ > lastIndex) {
        levelUnlock_ = lastIndex;
    }
}
