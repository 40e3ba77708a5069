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
#include "tests/support/utf8.h"

namespace {

using numbrio::fuzz::fail;
using numbrio::test_support::isWellFormedUtf8;
using numbrio::test_support::splitUtf8;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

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
    if (!isWellFormedUtf8(decoded)) fail("gbkToUtf8 gives well-formed UTF-8", input, decoded);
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
