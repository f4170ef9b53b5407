// Prints what the game's save store reads from the save file in a data folder, one "key=value"
// line each, for the damaged-save runs to compare with the values failed cells read as: the
// load result of the player's record and its six values, the planes with their usable flag and
// four levels, and the number of daily statistics rows. Usage: save_reader DATA_FOLDER.
#include <cstdio>

#include "engine/platform/file_utils.h"
#include "store/airplane_info_bean.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    engine::FileUtils::setWritablePath(argv[1]);
    UserInfoBean record;
    std::printf("record=%d\n", DBUtil::getUserInfoFromDB(&record));
    std::printf("gold=%d\ndollars=%d\nlives=%d\nbottles=%d\nplane=%s\n", record.getgoldValue(),
                record.getdollarValue(), record.getlifeValue(), record.getbloodVolume(),
                record.getcurrentPlan().c_str());
    PlaneList planes;
    DBUtil::getAllPlaneInfo(&planes);
    std::printf("planes=%zu\n", planes.size());
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const AirplaneInfoBean* plane = planes.beanAt(static_cast<int>(i));
        std::printf("plane%s=%d,%d,%d,%d,%d\n", plane->getPlaneID().c_str(), plane->getIsUserable(),
                    plane->getspeed(), plane->getdefense(), plane->getbulletAttack(),
                    plane->getSpecialWeaponAttack());
    }
    std::printf("days=%d\n", DBUtil::getEveryDayStatisticSize());
    DBUtil::closeDB();
    return 0;
}
