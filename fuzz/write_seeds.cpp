// Writes the seed inputs that come from the game's own code, so that they always match this
// build's cell key and settings format: `write_seeds SEED_FOLDER` fills SEED_FOLDER/cell_reader
// and SEED_FOLDER/settings_file.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/platform/file_utils.h"
#include "engine/storage/settings_store.h"
#include "fuzz_support.h"
#include "state/global_data.h"
#include "store/column_tags.h"
#include "store/db_util.h"

namespace {

namespace fs = std::filesystem;

void writeSeed(const fs::path& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

// One seed per kind of cell the save file holds: tagged cells of the player record (empty row
// text), a plane's tagged cell with its id as row text, and plain-form cells.
void writeCellSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    const std::pair<const char*, const char*> playerCells[] = {
        {"2", column_tag::kBloodVolume},    {"40", column_tag::kGoldValue},
        {"1000", column_tag::kDollarValue}, {"1", column_tag::kCurrentPlan},
        {"-1", column_tag::kLifeValue},
    };
    int n = 0;
    for (const auto& [value, tag] : playerCells) {
        writeSeed(folder / ("player" + std::to_string(n++)),
                  DBUtil::DES_EncryptionRowsColumns(KEY, value, "", tag) + "\n\n" + tag);
    }
    writeSeed(folder / "plane",
              DBUtil::DES_EncryptionRowsColumns(KEY, "20", "3", column_tag::kSpeed) + "\n" +
                  DBUtil::DES_Encryption(KEY, "3") + "\n" + column_tag::kSpeed);
    writeSeed(folder / "plain", DBUtil::DES_Encryption(KEY, "2024-05-17"));
    writeSeed(folder / "damaged", "e0123456789ABCDEF01\n\nGdk");
}

// The settings file of a first run and of a player with some progress, whole (first byte even)
// and without its trailer (first byte odd: the target adds a fitting one).
void writeSettingsSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    engine::FileUtils::setWritablePath(fuzz::scratchFolder());
    for (const char* name : {"first_run", "progress"}) {
        engine::SettingsStore::resetShared();
        fs::remove(engine::SettingsStore::filePath());
        {
            CGlobalData state;
            if (std::string(name) == "progress") {
                state.selecteLevel(3);
                state.addScore(4321);
                state.setRewardByLevel(3);
                state.setLevelID(5);
                state.setMusicVolume(0.75f);
                state.setOption();
            }
            engine::SettingsStore::shared().flush();
        }
        std::ifstream in(engine::SettingsStore::filePath(), std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        const std::string file = whole.str();
        writeSeed(folder / (std::string(name) + "_whole"), std::string(1, '\0') + file);
        const std::size_t trailer = file.rfind("\nend ");
        writeSeed(folder / (std::string(name) + "_lines"),
                  std::string(1, '\1') + file.substr(0, trailer + 1));
    }
    engine::SettingsStore::resetShared();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_seeds SEED_FOLDER\n";
        return 2;
    }
    fuzz::quietLog();
    const fs::path root = argv[1];
    writeCellSeeds(root / "cell_reader");
    writeSettingsSeeds(root / "settings_file");
    std::error_code ignored;
    fs::remove_all(fuzz::scratchFolder(), ignored);
    return 0;
}
