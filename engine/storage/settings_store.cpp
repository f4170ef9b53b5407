/*
 * Keeps settings as strings in a sorted map, reads them from a text file on first use and writes
 * them back only on flush(). The file has a header line, one escaped key and value per line, and a
 * trailer with entry count and checksum; a file that fails a check is moved aside and the store
 * starts empty. Public getters and setters take the mutex, while find() and loadIfNeeded() expect
 * it to be held. The format name is part of the header, so it must be set before the first access
 * for an existing file to be accepted.
 */
#include "engine/storage/settings_store.h"

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "settings";
constexpr const char* kFormatVersion = " 1";

// Returned by reference so that shared() can fill the pointer and resetShared() can clear it.
SettingsStore*& sharedInstance() {
    static SettingsStore* instance = nullptr;
    return instance;
}

std::uint32_t checksumOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // Reading bytes as unsigned char gives the same sum whether plain char is signed or not. The
    // multiplication wraps at 32 bits, as the hash requires.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Leaves no raw tab or newline in the text, so these can separate key, value and line. The three
// characters a, tab, b become four: a, backslash, t, b.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reverses escaped(). A lone backslash at the end or an unknown escape gives false, with `out`
// left partly filled.
bool unescaped(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return false;
        }
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

std::string headerOf(const std::string& formatName) {
    return formatName + kFormatVersion;
}

std::string serialise(const std::string& header, const std::map<std::string, std::string>& values) {
    std::string body = header + "\n";
    for (const auto& [key, value] : values) {
        body += escaped(key) + "\t" + escaped(value) + "\n";
    }
    char end[64];
    // The checksum covers the header and all entries, including the last newline, but not the
    // trailer itself.
    std::snprintf(end, sizeof end, "end %zu %08" PRIx32 "\n", values.size(), checksumOf(body));
    return body + end;
}

// Reads the file's text into `values`; false when it is not a whole, unaltered store file.
bool parse(const std::string& header, const std::string& text,
           std::map<std::string, std::string>& values) {
    // Searches from the end because a key may itself start with "end "; the trailer is the last
    // such line.
    size_t endLine = text.rfind("\nend ");
    if (endLine == std::string::npos || text.empty() || text.back() != '\n') {
        return false;
    }
    // The newline before the trailer belongs to the body, so the checksum runs over the same bytes
    // as in serialise().
    std::string body = text.substr(0, endLine + 1);
    size_t count = 0;
    unsigned checksum = 0;
    char extra = 0;
    std::string trailer = text.substr(endLine + 1);
    // %c does not skip white space, so it picks up the newline right after the checksum. The size
    // test then rejects anything that follows that newline.
    if (std::sscanf(trailer.c_str(), "end %zu %8x%c", &count, &checksum, &extra) != 3 ||
        extra != '\n' || trailer.size() != trailer.find('\n') + 1 || checksum != checksumOf(body)) {
        return false;
    }
    size_t lineStart = 0;
    size_t lineEnd = body.find('\n');
    if (body.substr(0, lineEnd) != header) {
        return false;
    }
    for (lineStart = lineEnd + 1; lineStart < body.size(); lineStart = lineEnd + 1) {
        // The body ends in a newline, so this search always succeeds. A body of only the header
        // never enters the loop.
        lineEnd = body.find('\n', lineStart);
        std::string line = body.substr(lineStart, lineEnd - lineStart);
        size_t tab = line.find('\t');
        std::string key;
        std::string value;
        if (tab == std::string::npos || !unescaped(line.substr(0, tab), key) ||
            !unescaped(line.substr(tab + 1), value)) {
            return false;
        }
        values[key] = value;
    }
    // A repeated key collapses in the map, so three lines with two distinct keys fail against a
    // count of 3.
    return values.size() == count;
}

std::string asideName(const std::string& path) {
    std::string base =
        path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = base;
    // A second damaged file within the same second gets "-2", the next "-3", so an earlier copy is
    // not overwritten.
    for (int n = 2; FileUtils::fileExists(name); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

bool parseNumber(const std::string& text, double& number) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    number = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "12abc" fails, and so does "1e999", which is out of
    // range. "nan" and "inf" pass, which callers have to handle.
    return end == text.c_str() + text.size() && errno != ERANGE;
}

}  // namespace

SettingsStore& SettingsStore::shared() {
    SettingsStore*& instance = sharedInstance();
    if (!instance) {
        instance = new SettingsStore();
    }
    return *instance;
}

void SettingsStore::resetShared() {
    // References obtained from shared() are invalid after this; the next call creates a new store.
    delete sharedInstance();
    sharedInstance() = nullptr;
}

std::string SettingsStore::filePath() {
    return FileUtils::writablePath() + "settings.txt";
}

void SettingsStore::loadIfNeeded() {
    if (loaded_) {
        return;
    }
    // Set before reading, so a missing or damaged file is dealt with once and not again at each
    // access.
    loaded_ = true;
    std::string path = filePath();
    if (!FileUtils::fileExists(path)) {
        return;
    }
    std::optional<std::string> text = FileUtils::readFile(path);
    std::map<std::string, std::string> values;
    // Parsing fills a local map, so entries read before an error never reach values_.
    if (text && parse(headerOf(formatName_), *text, values)) {
        values_ = std::move(values);
        return;
    }
    std::string aside = asideName(path);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        ENGINE_LOGE(kTag, "the settings file %s is damaged; kept as %s, starting with no settings",
                    path.c_str(), aside.c_str());
    } else {
        ENGINE_LOGE(kTag,
                    "the settings file %s is damaged and cannot be moved aside; starting "
                    "with no settings",
                    path.c_str());
    }
}

// The pointer leads into the map, so use it only while the mutex is still held.
const std::string* SettingsStore::find(const std::string& key) {
    loadIfNeeded();
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void SettingsStore::set(const std::string& key, std::string value) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadIfNeeded();
    auto [place, added] = values_.try_emplace(key, value);
    // try_emplace leaves an existing entry alone. An equal value returns before dirty_ is set,
    // which spares the next flush a write.
    if (!added && place->second == value) {
        return;
    }
    place->second = std::move(value);
    dirty_ = true;
}

bool SettingsStore::getBool(const std::string& key, bool fallback) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    double number = 0;
    if (!text) {
        return fallback;
    }
    if (*text == "true" || *text == "false") {
        return *text == "true";
    }
    // Beyond the two words, any nonzero number counts as true: "0.5" is true, "0" is false, "yes"
    // gives the fallback.
    return parseNumber(*text, number) ? number != 0 : fallback;
}

int SettingsStore::getInt(const std::string& key, int fallback) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    double number = 0;
    if (!text || !parseNumber(*text, number) || std::isnan(number)) {
        return fallback;
    }
    // Limits come before the cast, because converting an out-of-range double to int is undefined.
    // "3000000000" gives INT_MAX, and "3.9" is cut to 3.
    if (number >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (number <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(number);
}

float SettingsStore::getFloat(const std::string& key, float fallback) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    double number = 0;
    if (!text || !parseNumber(*text, number)) {
        return fallback;
    }
    // Parsed again from the text so that it is rounded once, straight to float, instead of first
    // to double.
    return std::strtof(text->c_str(), nullptr);
}

// The typed setters take no lock themselves: set() locks, and locking a std::mutex twice on one
// thread is undefined.
void SettingsStore::setBool(const std::string& key, bool value) {
    set(key, value ? "1" : "0");
}

void SettingsStore::setInt(const std::string& key, int value) {
    set(key, std::to_string(value));
}

void SettingsStore::setFloat(const std::string& key, float value) {
    char text[32];
    // Nine significant digits are enough to get the same float back; 0.1f is stored as
    // "0.100000001".
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    set(key, text);
}

void SettingsStore::setFormatName(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (name == formatName_) {
        return;
    }
    formatName_ = name;
    dirty_ = dirty_ || loaded_;  // a store already read is written again under the new name
}

bool SettingsStore::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    loadIfNeeded();
    if (!dirty_) {
        return true;
    }
    if (!FileUtils::writeFileAtomically(filePath(), serialise(headerOf(formatName_), values_))) {
        ENGINE_LOGE(kTag, "settings not saved; they stay in memory and are tried again next flush");
        return false;
    }
    // Cleared only after a successful write, so a failed one is tried again at the next flush.
    dirty_ = false;
    return true;
}

}  // namespace engine
