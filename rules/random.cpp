/*
 * Keeps a seedable generator in a caller-owned RandomSource. Each draw advances the 32-bit state
 * by a multiply-add that wraps modulo 2^32 and returns bits 16 to 30, so 0 to 32767. Clock seeding
 * adds an offset that grows at each call. randomBetween clamps and orders its bounds before it
 * reduces one draw.
 */
#include "rules/random.h"

#include <chrono>
#include <utility>

namespace numbrio {

namespace {

std::int32_t draw(RandomSource& source) {
    source.state = source.state * 214013u + 2531011u;
    return static_cast<std::int32_t>((source.state >> 16) & 0x7FFFu);
}

}  // namespace

void seedRandom(RandomSource& source, std::int32_t seed) {
    // A negative seed wraps to a large state, as -1 gives 4294967295; the offset stays as it was.
    source.state = static_cast<std::uint32_t>(seed);
}

void seedRandom(RandomSource& source) {
    const auto sinceBoot = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // The counter wraps at 32 bits, as a millisecond uptime counter does.
    seedRandomFromUptime(source, static_cast<std::uint32_t>(sinceBoot.count()));
}

void seedRandomFromUptime(RandomSource& source, std::uint32_t uptimeMs) {
    // Uptime 1000 with offset 0 gives state 1000 and offset 332, since 1000 % 256 is 232, plus
    // 100.
    const std::uint32_t seed = uptimeMs + source.offset;
    source.state = seed;
    // Two seedings within the same millisecond still start different sequences.
    source.offset += seed % 256u + 100u;
}

std::int32_t randomBetween(RandomSource& source, std::int32_t lower, std::int32_t upper) {
    if (lower < 0) lower = 0;
    if (upper < 0) upper = 0;
    if (lower > upper) std::swap(lower, upper);
    if (lower == upper) return lower;
    std::int32_t span = upper - lower;
    // Upper 2147483647 with lower 0 gives span 2147483647, capped so that span + 1 cannot
    // overflow.
    if (span > 2147483646) span = 2147483646;
    return lower + draw(source) % (span + 1);
}

}  // namespace numbrio
