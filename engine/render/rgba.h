#pragma once

#include <cstdint>

namespace engine {

// A colour with opacity, 8 bits a channel, straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

}  // namespace engine
