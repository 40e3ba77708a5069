// The code-page converter on arbitrary bytes, taken both as GBK and as UTF-8:
// lone lead bytes, broken UTF-8, characters GBK cannot hold. The window layer
// trusts that what comes out is well formed and that converting back and forth
// settles after one round.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "rules/codepage.h"

namespace {

using numbrio::fuzz::fail;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The characters of well-formed UTF-8 (shortest form, no surrogates, at most
// U+10FFFF), or false when the text is not well formed.
bool splitUtf8(std::string_view s, std::vector<std::string_view>& characters) {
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

bool isUtf8(std::string_view s) {
    std::vector<std::string_view> ignored;
    return splitUtf8(s, ignored);
}

// Every byte from 0x80 up is a GBK lead with a trail byte after it, the rule
// by which the rest of the program walks its texts.
bool hasGbkShape(std::string_view g) {
    for (std::size_t i = 0; i < g.size(); ++i) {
        const auto lead = static_cast<unsigned char>(g[i]);
        if (lead < 0x80) continue;
        if (lead == 0x80 || lead == 0xFF || i + 1 == g.size()) return false;
        const auto trail = static_cast<unsigned char>(g[++i]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    using numbrio::gbkToUtf8;
    using numbrio::utf8ToGbk;

    // The bytes as GBK.
    const std::string decoded = gbkToUtf8(input);
    if (!isUtf8(decoded)) fail("gbkToUtf8 gives well-formed UTF-8", input, decoded);
    const std::string once = utf8ToGbk(decoded);
    const std::string twice = utf8ToGbk(gbkToUtf8(once));
    if (twice != once) fail("GBK to UTF-8 and back settles after one round", input, twice, once);
    if (decoded.find(kReplacement) == std::string::npos && once != input) {
        fail("GBK text made only of characters comes back unchanged", input, once);
    }

    // The bytes as UTF-8.
    const std::string encoded = utf8ToGbk(input);
    if (!hasGbkShape(encoded)) fail("utf8ToGbk gives whole GBK characters", input, encoded);
    const std::string back = gbkToUtf8(encoded);
    if (back.find(kReplacement) != std::string::npos) {
        fail("utf8ToGbk's output decodes without replacement characters", input, back);
    }
    if (gbkToUtf8(utf8ToGbk(back)) != back) {
        fail("UTF-8 to GBK and back settles after one round", input, gbkToUtf8(utf8ToGbk(back)),
             back);
    }
    std::vector<std::string_view> from;
    std::vector<std::string_view> to;
    if (splitUtf8(input, from)) {
        // Character for character: kept when GBK holds it, "?" when not.
        if (!splitUtf8(back, to) || to.size() != from.size()) {
            fail("valid UTF-8 keeps its number of characters", input, back);
        }
        for (std::size_t k = 0; k < from.size(); ++k) {
            const bool ascii = static_cast<unsigned char>(from[k][0]) < 0x80;
            if (to[k] != from[k] && (ascii || to[k] != "?")) {
                fail("each character comes back or becomes ?", input, back);
            }
        }
    }
    return 0;
}
