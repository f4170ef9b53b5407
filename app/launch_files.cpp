/*
 * Checks the script and the assets folder named at launch, and hands each problem back as text for
 * the caller to print, without logging anything itself.
 */
#include "app/launch_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/file_utils.h"

namespace vorlenk {
namespace {

// Every screen draws from the UI sheet: without it, the folder is not the game's assets.
constexpr const char* kUiSheet = "UI/UI.plist";

// Whole megabytes, zero included, read as MB: 67108864 gives "64 MB", while 1500 gives "1500
// bytes", so no limit is shown rounded.
std::string sizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMegabyte = 1024 * 1024;
    if (bytes % kMegabyte == 0) {
        return std::to_string(bytes / kMegabyte) + " MB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace

ScriptFileText readScriptFile(const std::string& path, std::uintmax_t sizeLimit) {
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file passes; it opens nothing, so a pipe
    // cannot block here.
    if (::stat(path.c_str(), &status) != 0) {
        return {std::nullopt, std::string("cannot read the script (") + std::strerror(errno) + ")"};
    }
    if (!S_ISREG(status.st_mode)) {
        return {std::nullopt, "the script is not a regular file"};
    }
    // A file of exactly sizeLimit bytes is still accepted.
    if (static_cast<std::uintmax_t>(status.st_size) > sizeLimit) {
        return {std::nullopt, "the script is larger than " + sizeText(sizeLimit)};
    }
    // Reading can still fail after these checks, as stat needs no read permission on the file
    // itself.
    std::optional<std::string> text = engine::FileUtils::readFile(path);
    if (!text) {
        return {std::nullopt, "cannot read the script"};
    }
    return {std::move(text), {}};
}

std::string assetsFolderProblem(const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return "no such assets folder";
    }
    const std::string sheet = folder + "/" + kUiSheet;
    if (::stat(sheet.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::string("not the game's assets (no ") + kUiSheet + ")";
    }
    return {};
}

}  // namespace vorlenk
