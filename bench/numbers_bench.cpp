// realToText and textToReal against the standard library's shortest
// to_chars and from_chars, on the same values; textToReal also on the same
// texts typed with full-width digits, as a Chinese input method gives them.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "rules/numbers.h"

namespace {

// Values as the program formats them: whole-valued answers and dividends, and
// the fractional figures of a report (100 ÷ n, averages, scores).
std::vector<double> wholeValues() {
    std::vector<double> values;
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
            const int mix = (a * 31 + b) % 4;
            const double x = a * 997.0;
            const double y = b * 1013.0;
            values.push_back(mix == 0 ? x + y : mix == 1 ? x * y : mix == 2 ? a + b : x * y * 1e9);
        }
    }
    return values;
}

std::vector<double> fractionValues() {
    std::vector<double> values;
    for (int n = 1; n <= 1024; ++n) {
        const int mix = n % 4;
        values.push_back(mix == 0   ? 100.0 / n
                         : mix == 1 ? 66.6 + n / 7.0
                         : mix == 2 ? n * 1e-6 / 3
                                    : 1e15 / n);
    }
    return values;
}

// The inputs of the reading benchmarks: the shortest texts of the same values.
std::vector<std::string> shortestTexts(const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (double v : values) {
        std::array<char, 32> buf{};
        const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), v);
        texts.emplace_back(buf.data(), result.ptr);
    }
    return texts;
}

// The same texts with every character in its full-width GBK form (A3 xx).
std::vector<std::string> fullWidth(const std::vector<std::string>& texts) {
    std::vector<std::string> wide;
    for (const auto& t : texts) {
        std::string w;
        for (const char c : t) {
            w += '\xA3';
            w += static_cast<char>(static_cast<unsigned char>(c) + 0x80);
        }
        wide.push_back(w);
    }
    return wide;
}

const std::vector<double>& inputs(int set) {
    static const std::vector<double> whole = wholeValues();
    static const std::vector<double> fractions = fractionValues();
    return set == 0 ? whole : fractions;
}

const char* setName(int set) { return set == 0 ? "whole" : "fraction"; }

void BM_realToText(benchmark::State& state) {
    const auto& values = inputs(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(numbrio::realToText(v));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
    state.SetLabel(setName(static_cast<int>(state.range(0))));
}

// Into a std::string as well, so that both sides pay for the text they return.
void BM_to_chars(benchmark::State& state) {
    const auto& values = inputs(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (double v : values) {
            std::array<char, 32> buf;
            const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), v);
            benchmark::DoNotOptimize(std::string(buf.data(), result.ptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
    state.SetLabel(setName(static_cast<int>(state.range(0))));
}

void BM_textToReal(benchmark::State& state) {
    const auto texts = shortestTexts(inputs(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        for (const auto& t : texts) benchmark::DoNotOptimize(numbrio::textToReal(t));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
    state.SetLabel(setName(static_cast<int>(state.range(0))));
}

void BM_textToReal_fullWidth(benchmark::State& state) {
    const auto texts = fullWidth(shortestTexts(inputs(static_cast<int>(state.range(0)))));
    for (auto _ : state) {
        for (const auto& t : texts) benchmark::DoNotOptimize(numbrio::textToReal(t));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
    state.SetLabel(setName(static_cast<int>(state.range(0))));
}

void BM_from_chars(benchmark::State& state) {
    const auto texts = shortestTexts(inputs(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        for (const auto& t : texts) {
            double v = 0;
            std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
    state.SetLabel(setName(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_realToText)->Arg(0)->Arg(1);
BENCHMARK(BM_to_chars)->Arg(0)->Arg(1);
BENCHMARK(BM_textToReal)->Arg(0)->Arg(1);
BENCHMARK(BM_textToReal_fullWidth)->Arg(0)->Arg(1);
BENCHMARK(BM_from_chars)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
