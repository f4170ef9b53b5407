#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

// The app's key-value settings: options, scores and progress. Typed reads and writes by text
// key; an absent key reads as the fallback (false, 0 or 0.0 by default) and nothing fails.
// A read after a write sees the written value at once; flush() puts pending changes on disk.
//
// The values live in one file of ours in the writable folder, loaded on first use and replaced
// atomically on every flush (temporary file, flushed to disk, renamed), so a crash leaves either
// the old file or the new one. A missing file is an empty store. A damaged file is kept aside
// under another name, logged, and the store starts empty.
class SettingsStore {
public:
    static SettingsStore& shared();

    bool getBool(const std::string& key, bool fallback = false);
    int getInt(const std::string& key, int fallback = 0);
    float getFloat(const std::string& key, float fallback = 0.0f);

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    // Floats are kept with nine significant digits, so a value reads back as the same float.
    void setFloat(const std::string& key, float value);

    // Writes the store when it has unsaved changes. True when the file holds every value.
    bool flush();

    // The file the store lives in (writable folder + "settings.txt").
    static std::string filePath();

    // The name on the file's first line, which tells this app's settings file from any other
    // (one with another name reads as damaged). The app gives its own before the first use;
    // the default is "settings".
    void setFormatName(const std::string& name);

    // Test seam: forgets the shared store without saving it, as if the process had ended;
    // the next shared() reads the file again.
    static void resetShared();

private:
    SettingsStore() = default;
    void loadIfNeeded();
    void set(const std::string& key, std::string value);
    const std::string* find(const std::string& key);

    std::mutex mutex_;
    bool loaded_ = false;
    bool dirty_ = false;
    std::string formatName_ = "settings";
    std::map<std::string, std::string> values_;
};

}  // namespace engine
