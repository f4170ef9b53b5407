// Gives the data folder of a scripted road the player its plan holds, through the game's own
// stores as the screens use them: a first run's save file and settings, then the balances, lives
// and HP bottles of the shared record, the plane unlocked and raised as the upgrade screen saves
// it, and the level progress as won missions leave it. Usage: road_prepare DATA_FOLDER PLAN.
#include <cstdio>
#include <string>

#include "engine/platform/file_utils.h"
#include "engine/storage/settings_store.h"
#include "frontend/app_delegate.h"
#include "road_plan.h"
#include "state/global_data.h"
#include "store/airplane_info_bean.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "road_prepare: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER PLAN\n", argv[0]);
        return 2;
    }
    std::string error;
    std::optional<RoadPlan> plan = readRoadPlan(argv[2], &error);
    if (!plan) {
        return fail(error);
    }
    engine::FileUtils::setWritablePath(argv[1]);
    if (!engine::FileUtils::makeFolders(argv[1])) {
        return fail(std::string("cannot make ") + argv[1]);
    }
    AppDelegate::applyEngineSettings();
    if (DBUtil::initDB() != 0) {
        return fail("cannot make the save file");
    }
    // What the main menu does before anything reads the game state.
    UserInfoBean* record = CGlobalData::shareUserInfo();
    DBUtil::getUserInfoFromDB(record);
    DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
    CGlobalData* data = CGlobalData::getSingleton();  // the first run's settings

    AirplaneInfoBean* plane = CGlobalData::shareAllPlaneInfo()->beanAt(plan->plane - 1);
    if (!plane) {
        return fail("no plane " + std::to_string(plan->plane));
    }
    int refused = record->updategoldValue(plan->gold) + record->updatedollarValue(plan->dollars) +
                  record->updatelifeValue(plan->lives) + record->updatebloodVolume(plan->bottles) +
                  record->updatecurrentPlan(std::to_string(plan->plane));
    if (plane->getIsUserable() != 1) {
        refused += plane->UnlockPlane();
    }
    data->setPlayerSpeed(plan->upgrade);
    data->setPlayerArmor(plan->upgrade);
    data->setPlayerAttack(plan->upgrade);
    data->setPlayerBouns(plan->upgrade);
    data->saveFighterConfigure(plan->plane - 1);
    data->setLevelID(static_cast<unsigned>(plan->unlocked));
    if (refused != 0 || !engine::SettingsStore::shared().flush()) {
        return fail("the stores refused part of the plan");
    }
    DBUtil::closeDB();
    return 0;
}
