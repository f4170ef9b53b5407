#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/log.h"

// Helpers shared by the fuzz targets.
namespace fuzz {

// The targets feed damaged input on purpose: a log line for each run would be most of the time
// spent, and says nothing a crash report would not.
inline void quietLog() {
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
}

// A folder of this process's own under the system's temporary folder, made on first use.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorlenk-fuzz-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            abort();
        }
        return pattern + "/";
    }();
    return folder;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut at each separator; the piece after the last one is always there.
inline std::vector<std::string> pieces(const std::string& input, char separator) {
    std::vector<std::string> out(1);
    for (char c : input) {
        if (c == separator) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

}  // namespace fuzz
