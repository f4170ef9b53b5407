#pragma once

#include <optional>
#include <string>

namespace engine {

// Where the app may write (its data folder) and where its read-only assets are.
// Both are set once at start-up by the launcher, before any game code runs.
class FileUtils {
public:
    // The writable folder, always ending in '/'. Created on first use if missing.
    static std::string writablePath();
    static void setWritablePath(const std::string& folder);

    // The asset root, always ending in '/'.
    static std::string assetRoot();
    static void setAssetRoot(const std::string& folder);

    // A path relative to the asset root becomes a full path; an absolute path stays as it is.
    static std::string fullPathForAsset(const std::string& relativePath);

    static bool fileExists(const std::string& path);
    static std::optional<std::string> readFile(const std::string& path);

    // Writes through a temporary file in the same folder, flushed to disk, then renamed over the
    // target: a crash leaves either the old file or the new one, never a torn one.
    static bool writeFileAtomically(const std::string& path, const std::string& contents);

    // Creates the folder and its parents; true when it exists afterwards.
    static bool makeFolders(const std::string& folder);
};

}  // namespace engine
