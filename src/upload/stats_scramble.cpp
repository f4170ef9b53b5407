#include "upload/stats_scramble.h"

#include <cstddef>
#include <cstring>

#include "vorlenk/build_config.h"

namespace upload {

int scrambleStatsText(char* text) {
    constexpr std::size_t cycleLength = sizeof vorlenk::build::kStatsCycle;
    const std::size_t length = std::strlen(text);
    auto* bytes = reinterpret_cast<unsigned char*>(text);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] =
            static_cast<unsigned char>(bytes[i] - vorlenk::build::kStatsCycle[i % cycleLength]);
    }
    return static_cast<int>(length);
}

}  // namespace upload
