#pragma once
// A strict UTF-8 reader for tests and fuzz targets: it checks what the code
// page converter hands to the window layer.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace numbrio::test_support {

// Splits well-formed UTF-8 (shortest form, no surrogates, at most U+10FFFF)
// into its characters; false when the text is not well formed.
inline bool splitUtf8(std::string_view s, std::vector<std::string_view>& characters) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n;
        std::uint32_t cp;
        if (b < 0x80) {
            n = 0;
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            n = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            n = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            n = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr std::uint32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kShortest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
        characters.push_back(s.substr(i, n + 1));
        i += n + 1;
    }
    return true;
}

inline bool isWellFormedUtf8(std::string_view s) {
    std::vector<std::string_view> ignored;
    return splitUtf8(s, ignored);
}

}  // namespace numbrio::test_support
