#include "state/global_data.h"

void CGlobalData::selecteLevel(int levelId) {
    if (levelId < 1 || levelId > static_cast<int>(levelTable_.size())) {
        return;
    }
    currentLevel_ = levelTable_[levelId - 1];
}

int CGlobalData::getCurUnlockLevel() const {
    return planeLevelUnlock_.empty() ? 0 : planeLevelUnlock_.front();
}

void CGlobalData::unlockNextLevel(int n) {
    if (levelUnlock_ < n) {
        levelUnlock_ = n;
    }
    const int lastIndex = static_cast<int>(levelTable_.size()) - 1;
    if (levelUnlock_ > lastIndex) {
        levelUnlock_ = lastIndex;
    }
}
