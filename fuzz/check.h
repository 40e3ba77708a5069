#pragma once
// A failed property stops the fuzzer with the input that broke it; libFuzzer
// saves that input as the crash artifact.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace numbrio::fuzz {

inline void printBytes(const char* label, std::string_view bytes) {
    std::fprintf(stderr, "%s (%zu bytes):", label, bytes.size());
    for (const char c : bytes) std::fprintf(stderr, " %02X", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\n");
}

[[noreturn]] inline void fail(const char* property, std::string_view input, std::string_view got,
                              std::string_view expected = {}) {
    std::fprintf(stderr, "property broken: %s\n", property);
    printBytes("input", input);
    printBytes("got", got);
    if (!expected.empty()) printBytes("expected", expected);
    std::abort();
}

}  // namespace numbrio::fuzz
