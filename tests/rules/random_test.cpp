/*
 * Checks the seeded generator behind randomBetween against fixed sequences, and checks how it
 * treats out-of-order, negative and equal bounds. Each parameterised case seeds a fresh
 * RandomSource, takes its draws and compares both the values and the state left behind. Checking
 * the state catches an extra or skipped draw even when the values still match. The seeding tests
 * cover a plain seed, seeding from an uptime, which adds the stored offset, and seeding from the
 * clock.
 */
#include "rules/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace numbrio {
namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// --- the generator through fixed seeds ---------------------------------------

// Every expected draw and state below comes from a separate model of the
// generator (state = state * 214013 + 2531011 mod 2^32, draw = bits 16..30),
// not from this code; from seed 1 it gives the well-known 41, 18467, 6334, ...

struct SequenceRow {
    const char* name;
    std::int32_t seed;
    std::int32_t lower;
    std::int32_t upper;
    std::vector<std::int32_t> draws;
    // Six draws from one seed leave this same state whatever the bounds, so rows sharing a seed
    // share it.
    std::uint32_t stateAfter;
};

class RandomSequence : public testing::TestWithParam<SequenceRow> {};

TEST_P(RandomSequence, FollowsTheGenerator) {
    const SequenceRow& row = GetParam();
    RandomSource source;
    // A seed of -1 is stored as 0xFFFFFFFF, which is why its sequence differs from every other
    // row.
    seedRandom(source, row.seed);
    std::vector<std::int32_t> got;
    for (std::size_t i = 0; i < row.draws.size(); ++i) {
        got.push_back(randomBetween(source, row.lower, row.upper));
    }
    EXPECT_EQ(got, row.draws);
    EXPECT_EQ(source.state, row.stateAfter);
}

// Bounded rows expect lower + raw mod span, where span = upper - lower + 1 after negative bounds
// become 0 and falling bounds are swapped. For OneToTen, 41 mod 10 + 1 = 2 and 19169 mod 10 + 1 =
// 10. For HighLowerBound, 38 mod 10 = 8 gives kIntMax - 1. A span above 32767 leaves raw draws
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Seeds, RandomSequence,
    testing::Values(
        SequenceRow{
            "SeedOneRawDraws", 1, 0, 32767, {41, 18467, 6334, 26500, 19169, 15724}, 1030492215u},
        SequenceRow{
            "SeedZeroRawDraws", 0, 0, 32767, {38, 7719, 21238, 2437, 8855, 11797}, 773150046u},
        SequenceRow{"Seed12345RawDraws",
                    12345,
                    0,
                    32767,
                    {7584, 19164, 25795, 22125, 5828, 23405},
                    3681394607u},
        SequenceRow{"NegativeSeedIsTakenAsUnsigned",
                    -1,
                    0,
                    32767,
                    {35, 29739, 3374, 11141, 31308, 7870},
                    515807877u},
        SequenceRow{
            "WholeRange", 1, 0, kIntMax, {41, 18467, 6334, 26500, 19169, 15724}, 1030492215u},
        SequenceRow{
            "DefaultBoundsSpan", 1, 0, 100000, {41, 18467, 6334, 26500, 19169, 15724}, 1030492215u},
        SequenceRow{"OneToTen", 1, 1, 10, {2, 8, 5, 1, 10, 5}, 1030492215u},
        SequenceRow{"FallingBounds", 1, 10, 1, {2, 8, 5, 1, 10, 5}, 1030492215u},
        SequenceRow{"OperationCodesAddSub", 12345, 1, 2, {1, 1, 2, 2, 1, 2}, 3681394607u},
        SequenceRow{"OperationCodesMulDiv", 12345, 3, 4, {3, 3, 4, 4, 3, 4}, 3681394607u},
        SequenceRow{"OperationCodesAll", 12345, 1, 4, {1, 1, 4, 2, 1, 2}, 3681394607u},
        SequenceRow{"NegativeLowerCountsAsZero", 0, -5, 3, {2, 3, 2, 1, 3, 1}, 773150046u},
        SequenceRow{"SmallestLowerCountsAsZero", 0, kIntMin, 3, {2, 3, 2, 1, 3, 1}, 773150046u},
        SequenceRow{"NegativeUpperCountsAsZero", 0, 3, -5, {2, 3, 2, 1, 3, 1}, 773150046u},
        SequenceRow{"HighLowerBound",
                    0,
                    kIntMax - 9,
                    kIntMax,
                    {kIntMax - 1, kIntMax, kIntMax - 1, kIntMax - 2, kIntMax - 4, kIntMax - 2},
                    773150046u}),
    [](const testing::TestParamInfo<SequenceRow>& info) { return std::string(info.param.name); });

// --- bounds that need no draw ------------------------------------------------

struct EqualRow {
    const char* name;
    std::int32_t lower;
    std::int32_t upper;
    std::int32_t result;
};

class RandomWithoutDraw : public testing::TestWithParam<EqualRow> {};

// Bounds that collapse to one value return it without drawing, so the state stays at the seed;
// -5..-1 clamps to 0..0.
TEST_P(RandomWithoutDraw, GivesBoundAndKeepsState) {
    RandomSource source;
    seedRandom(source, 777);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(randomBetween(source, GetParam().lower, GetParam().upper), GetParam().result);
    }
    EXPECT_EQ(source.state, 777u);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, RandomWithoutDraw,
    testing::Values(EqualRow{"EqualBounds", 5, 5, 5}, EqualRow{"BothZero", 0, 0, 0},
                    EqualRow{"BothNegative", -5, -1, 0}, EqualRow{"NegativeAndZero", -5, 0, 0},
                    EqualRow{"BothLargest", kIntMax, kIntMax, kIntMax}),
    [](const testing::TestParamInfo<EqualRow>& info) { return std::string(info.param.name); });

TEST(RandomBetween, StaysWithinBoundsAndReachesBoth) {
    struct Range {
        std::int32_t lower, upper, min, max;
    };
    const Range ranges[] = {{1, 4, 1, 4},   {0, 10, 0, 10},       {-5, 3, 0, 3},
                            {10, 0, 0, 10}, {0, 40000, 0, 32767}, {0, 32767, 0, 32767}};
    for (const Range& range : ranges) {
        SCOPED_TRACE(testing::Message() << range.lower << ".." << range.upper);
        RandomSource source;
        seedRandom(source, 20240601);
        std::int32_t seenMin = kIntMax, seenMax = kIntMin;
        // With a fixed seed, 400000 draws reliably hit both ends of every range, and a failure
        // repeats on every run.
        for (int i = 0; i < 400000; ++i) {
            const std::int32_t v = randomBetween(source, range.lower, range.upper);
            ASSERT_GE(v, range.min);
            ASSERT_LE(v, range.max);
            if (v < seenMin) seenMin = v;
            if (v > seenMax) seenMax = v;
        }
        EXPECT_EQ(seenMin, range.min);
        EXPECT_EQ(seenMax, range.max);
    }
}

// --- seeding -----------------------------------------------------------------

TEST(SeedRandom, SeedReplacesStateAndKeepsOffset) {
    // A plain seed sets only the state; the offset that uptime seeding adds must survive it.
    RandomSource source;
    source.offset = 99;
    seedRandom(source, 5);
    EXPECT_EQ(source.state, 5u);
    EXPECT_EQ(source.offset, 99u);
}

TEST(SeedRandom, UptimeSeedingMovesTheOffset) {
    struct Step {
        std::uint32_t uptime, state, offset;
    };
    // Each step expects state = uptime + offset mod 2^32, taking the offset left by the step
    // before. The default offset gives 1000 first, then 1000 + 332, then 0xFFFFFFFF + 484 = 483,
    // then 0 + 811.
    const Step steps[] = {
        {1000u, 1000u, 332u},
        {1000u, 1332u, 484u},
        {0xFFFFFFFFu, 483u, 811u},
        {0u, 811u, 954u},
    };
    RandomSource source;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "uptime " << step.uptime);
        seedRandomFromUptime(source, step.uptime);
        EXPECT_EQ(source.state, step.state);
        EXPECT_EQ(source.offset, step.offset);
    }
}

// 0xFFFFFFF0 + 0x20 wraps past the 32-bit word to 0x10.
TEST(SeedRandom, OffsetWrapsAroundTheWord) {
    RandomSource source;
    source.offset = 0xFFFFFFF0u;
    seedRandomFromUptime(source, 0x20u);
    EXPECT_EQ(source.state, 0x10u);
    EXPECT_EQ(source.offset, 100u);
}

// Two clock seedings in quick succession must still start different sequences.
TEST(SeedRandom, FromClockTwiceStartsDifferentSequences) {
    RandomSource source;
    seedRandom(source);
    const std::uint32_t first = source.state;
    EXPECT_GE(source.offset, 100u);
    seedRandom(source);
    EXPECT_NE(source.state, first);
}

}  // namespace
}  // namespace numbrio
