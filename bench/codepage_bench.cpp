// The code page converter on long runs of what does not convert, as a pasted
// text can hold: every read of an edit box converts its whole text.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "rules/codepage.h"

namespace {

std::string repeated(std::string_view unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

void BM_utf8ToGbk_emoji(benchmark::State& state) {
    const std::string text = repeated("\xF0\x9F\x98\x80", 200000);
    for (auto _ : state) benchmark::DoNotOptimize(numbrio::utf8ToGbk(text));
}

void BM_utf8ToGbk_brokenUtf8(benchmark::State& state) {
    const std::string text = repeated("\xFF", 800000);
    for (auto _ : state) benchmark::DoNotOptimize(numbrio::utf8ToGbk(text));
}

void BM_gbkToUtf8_unassigned(benchmark::State& state) {
    const std::string text = repeated("\xA2\xE3", 500000);
    for (auto _ : state) benchmark::DoNotOptimize(numbrio::gbkToUtf8(text));
}

BENCHMARK(BM_utf8ToGbk_emoji)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_utf8ToGbk_brokenUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gbkToUtf8_unassigned)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
