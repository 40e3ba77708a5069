#pragma once
// The program's one random source: a linear congruential generator with
// 15-bit draws.
#include <cstdint>

namespace numbrio {

struct RandomSource {
    std::uint32_t state = 1;
    std::uint32_t offset = 0;  // moves each clock seeding away from the last

    friend bool operator==(const RandomSource&, const RandomSource&) = default;
};

void seedRandom(RandomSource& source, std::int32_t seed);

// Seeds from the millisecond uptime counter (32 bits, wrapping).
void seedRandom(RandomSource& source);
void seedRandomFromUptime(RandomSource& source, std::uint32_t uptimeMs);

// An integer between the two bounds, both inclusive, given in either order;
// a negative bound counts as 0. Equal bounds give the bound without a draw.
std::int32_t randomBetween(RandomSource& source, std::int32_t lower, std::int32_t upper);

}  // namespace numbrio
