#pragma once

#include <cstdint>

namespace engine {

// The engine's own random numbers (screen shake and any other engine effect). The game draws
// from the C library's lrand48 in a fixed order, so the engine must never touch that stream.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { reseed(seed); }

    // The generator the engine's effects share.
    static Random& engineShared();

    void reseed(std::uint64_t seed);
    std::uint64_t next();
    // Uniform in [0, 1).
    float nextFloat();
    // Uniform in [low, high).
    float range(float low, float high) { return low + (high - low) * nextFloat(); }

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
