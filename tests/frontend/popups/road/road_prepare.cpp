// Gives the save file in the data folder named on the command line a player who has earned
// gold and dollars before, creating the file with its first-run rows when it is missing:
// road_prepare DATA_FOLDER GOLD DOLLARS.
#include <cstdio>
#include <cstdlib>

#include "engine/platform/file_utils.h"
#include "store/db_util.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER GOLD DOLLARS\n", argv[0]);
        return 2;
    }
    engine::FileUtils::setWritablePath(argv[1]);
    if (DBUtil::initDB() != 0 || DBUtil::updataDBgoldValue(std::atoi(argv[2])) != 0 ||
        DBUtil::updataDBdollarValue(std::atoi(argv[3])) != 0) {
        std::fprintf(stderr, "cannot prepare the save file in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
