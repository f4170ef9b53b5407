/*
 * Records a boss's defeat in the global data, which either resets the endless state or marks the
 * level clear.
 */
#include "bosses/base_boss.h"

#include "bosses/boss_frame.h"
#include "state/content_tables.h"
#include "state/global_data.h"

void BaseBoss::died() {
    CGlobalData* data = CGlobalData::getSingleton();
    if (data->getCurLevelData().levelId == content_tables::kEndlessLevelId) {
        data->resetEndlessData();
    } else {
        data->setLevelClear(true);
    }
}
