/*
 * Advances one 64-bit state per draw, so equal seeds give equal sequences.
 */
#include "engine/util/random.h"

namespace engine {

Random& Random::engineShared() {
    static Random random;
    return random;
}

void Random::reseed(std::uint64_t seed) {
    // Zero is replaced because shifts and xors would keep it zero forever.
    state_ = seed ? seed : 0x9E3779B97F4A7C15ull;
}

std::uint64_t Random::next() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

float Random::nextFloat() {
    // The top 24 bits fit a float exactly; the largest result is 16777215/16777216, below 1.
    return static_cast<float>(next() >> 40) / 16777216.0f;
}

}  // namespace engine
