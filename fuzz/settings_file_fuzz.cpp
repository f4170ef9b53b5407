// The settings file as an edited or damaged file may hold it, and the game state built from it:
// options, best scores, level points and progress go into the game's arithmetic.
//
// The file ends in a line with its entry count and checksum, which random changes nearly always
// break. When the input's first byte is odd, the rest is taken as the file's lines and given a
// trailer that fits, so that the fuzzer reaches the values beyond the integrity check.
#include <cinttypes>
#include <cstdio>
#include <fstream>

#include "engine/platform/file_utils.h"
#include "engine/storage/settings_store.h"
#include "fuzz_support.h"
#include "state/global_data.h"

namespace {

std::string withTrailer(std::string body) {
    if (body.empty() || body.back() != '\n') {
        body += '\n';
    }
    std::uint32_t hash = 2166136261u;  // the store's FNV-1a
    std::size_t lines = 0;
    for (unsigned char c : body) {
        hash ^= c;
        hash *= 16777619u;
        lines += c == '\n';
    }
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %08" PRIx32 "\n", lines - 1, hash);  // less the header
    return body + end;
}

// What a battle and its result do with the stored progress (short of saving it: each save
// waits for the disk, and writing is the store's own, well-formed text).
void playWith(CGlobalData& state) {
    for (int levelId : {1, 4, 15, 16}) {
        state.selecteLevel(levelId);
        for (int kind = 0; kind < 6; ++kind) {
            state.getDataByKind(static_cast<PLAYER_KINDS>(kind));
        }
        state.getDataByKind(ENEMY_HELICOPTER_1);
        state.resetLevelScore();
        state.addAirScore(ENEMY_PLANE_1);
        state.addDesAirScore(ENEMY_PLANE_1);
        state.addScore(50);
        state.setLevelClear(true);
        state.countCurLevelReward(levelId);
        state.convertAllRewardScore();
        state.getDesPercentage();
        state.getTotalScore();
    }
    state.unlockNextLevel(state.getCurUnlockLevel() + 1);
}

void removeSettingsFiles() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratchFolder(), ignored)) {
        if (entry.path().filename().string().rfind("settings.txt", 0) == 0) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    engine::FileUtils::setWritablePath(fuzz::scratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string file = fuzz::text(data + 1, size - 1);
    if (data[0] & 1) {
        file = withTrailer(file);
    }
    std::ofstream(engine::SettingsStore::filePath(), std::ios::binary | std::ios::trunc) << file;
    engine::SettingsStore::resetShared();
    {
        CGlobalData state;
        playWith(state);
    }
    engine::SettingsStore::resetShared();
    removeSettingsFiles();
    return 0;
}
