#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorlenk {

// A script longer than any session could need is refused rather than read into memory.
constexpr std::uintmax_t kScriptSizeLimit = 64u * 1024 * 1024;

struct ScriptFileText {
    std::optional<std::string> text;
    std::string error;  // why there is no text: "not a regular file", ...
};

// Reads the input script. Only a regular file of at most `sizeLimit` bytes is opened, so that
// a folder, a device that never ends or a pipe without a writer is refused at once.
ScriptFileText readScriptFile(const std::string& path, std::uintmax_t sizeLimit = kScriptSizeLimit);

// Empty when `folder` holds the game's assets (its UI sheet is there), else the reason.
std::string assetsFolderProblem(const std::string& folder);

}  // namespace vorlenk
