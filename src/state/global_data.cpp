#include "state/global_data.h"

#include "engine/storage/settings_store.h"
#include "state/settings_keys.h"

namespace {

CGlobalData* instance = nullptr;

}  // namespace

CGlobalData* CGlobalData::getSingleton() {
    if (instance == nullptr) {
        instance = new CGlobalData();
    }
    return instance;
}

void CGlobalData::resetShared() {
    delete instance;
    instance = nullptr;
    dropSharedRecords();
}

CGlobalData::CGlobalData() {
    if (!settings().getBool(settings_keys::kIsExisted)) {
        initProData();
        settings().setBool(settings_keys::kIsExisted, true);
    }
    loadProData();
    computeTotalScore();

    levelTable_ = content_tables::buildLevelTable();
    playerTable_ = content_tables::buildPlayerTable();
    enemyTable_ = content_tables::buildEnemyTable();
    armyTable_ = content_tables::buildArmyTable();

    // Every road to a battle chooses the level and the plane first; until then the first of each
    // is current, so that nothing reads an unset record.
    currentLevel_ = levelTable_.front();
    setSelectedPlayerID(0);
}

void CGlobalData::setSelectedPlayerID(unsigned index) {
    if (index >= playerTable_.size()) {
        return;
    }
    selectedIndex_ = index;
    selectedPlane_ = playerTable_[index];
    selectedKind_ = selectedPlane_.kind;
}
