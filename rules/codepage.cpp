#include "rules/codepage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "rules/codepage_table.h"

namespace numbrio {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

bool inRange(unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }

bool isGbkLead(unsigned char b) { return inRange(b, 0x81, 0xFE); }
bool isGbkTrail(unsigned char b) { return inRange(b, 0x40, 0xFE) && b != 0x7F; }

// Two-byte codes in order: lead 0x81..0xFE, and for each lead the trails
// 0x40..0x7E then 0x80..0xFE.
constexpr std::size_t kTrailsPerLead = 190;
constexpr std::size_t kPairCount = 126 * kTrailsPerLead;

std::size_t pairIndex(unsigned char lead, unsigned char trail) {
    return (lead - 0x81u) * kTrailsPerLead + (trail - 0x40u) - (trail > 0x7F ? 1 : 0);
}

// Both directions of the table, unpacked from the generated text when first
// needed: a text of ASCII alone, like the windows' numbers, needs none. Every
// GBK character lies in the Basic Multilingual Plane, and the mapping is one
// to one, so one array per direction holds it.
struct Tables {
    std::array<std::uint16_t, kPairCount> characterOf{};  // 0: no character
    std::array<std::uint16_t, 0x10000> codeOf{};          // lead << 8 | trail; 0: none
};

Tables unpack() {
    Tables t;
    const char* const more = codepage_table::kMore;
    const char* const last = codepage_table::kLast;
    std::size_t code = 0;
    std::uint32_t previous = 0;
    std::uint32_t n = 0;
    for (const char* p = codepage_table::kCodes; *p != '\0'; ++p) {
        if (const char* digit = std::strchr(more, *p)) {
            n = n * 45 + static_cast<std::uint32_t>(digit - more);
            continue;
        }
        n = n * 45 + static_cast<std::uint32_t>(std::strchr(last, *p) - last);
        const std::uint32_t count = n / 3;
        switch (n % 3) {
            case 0:  // characters following the previous one by one
                for (std::uint32_t i = 0; i < count; ++i) t.characterOf[code++] = ++previous;
                break;
            case 1:  // codes without a character
                code += count;
                break;
            default:  // one character a zigzag-coded distance away
                previous += (count & 1) ? (count + 1) / 2 : -(count / 2);
                t.characterOf[code++] = static_cast<std::uint16_t>(previous);
                break;
        }
        n = 0;
    }
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::uint16_t c = t.characterOf[pairIndex(static_cast<unsigned char>(lead),
                                                            static_cast<unsigned char>(trail))];
            if (c != 0) t.codeOf[c] = static_cast<std::uint16_t>(lead << 8 | trail);
        }
    }
    return t;
}

const Tables& tables() {
    static const Tables t = unpack();
    return t;
}

// Length of the well-formed UTF-8 character at the front of `s` (non-empty),
// or, when it is not well-formed, the negated length of its maximal ill-formed
// prefix, so that a broken sequence costs one "?" and never swallows a good byte.
int utf8Length(std::string_view s) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) return 1;
    int trail;
    unsigned lo = 0x80, hi = 0xBF;  // range of the first trail byte
    if (inRange(b0, 0xC2, 0xDF)) {
        trail = 1;
    } else if (inRange(b0, 0xE0, 0xEF)) {
        trail = 2;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (inRange(b0, 0xF0, 0xF4)) {
        trail = 3;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return -1;
    }
    for (int i = 1; i <= trail; ++i) {
        if (static_cast<std::size_t>(i) >= s.size()) return -i;
        const auto b = static_cast<unsigned char>(s[i]);
        if (!inRange(b, lo, hi)) return -i;
        lo = 0x80;
        hi = 0xBF;
    }
    return trail + 1;
}

// The code point of a well-formed sequence of `length` bytes.
std::uint32_t codePoint(const char* s, int length) {
    static constexpr std::array<unsigned, 5> leadMask = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t cp =
        static_cast<unsigned char>(s[0]) & leadMask[static_cast<std::size_t>(length)];
    for (int i = 1; i < length; ++i) cp = cp << 6 | (static_cast<unsigned char>(s[i]) & 0x3Fu);
    return cp;
}

void appendUtf8(std::uint32_t cp, std::string& out) {
    if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
    } else {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    }
    out += static_cast<char>(0x80 | (cp & 0x3F));
}

}  // namespace

Text utf8ToGbk(std::string_view utf8) {
    const Tables* t = nullptr;  // unpacked at the first character outside ASCII
    Text out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += utf8[i++];
            continue;
        }
        const int length = utf8Length(utf8.substr(i));
        if (length < 0) {
            out += '?';
            i += static_cast<std::size_t>(-length);
            continue;
        }
        const std::uint32_t cp = codePoint(utf8.data() + i, length);
        if (t == nullptr) t = &tables();
        const std::uint16_t code = cp < 0x10000 ? t->codeOf[cp] : 0;
        if (code == 0) {
            out += '?';
        } else {
            out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string gbkToUtf8(std::string_view gbk) {
    const Tables* t = nullptr;  // unpacked at the first character outside ASCII
    std::string out;
    out.reserve(gbk.size() + gbk.size() / 2);
    std::size_t i = 0;
    while (i < gbk.size()) {
        const auto b = static_cast<unsigned char>(gbk[i]);
        if (b < 0x80) {
            out += gbk[i++];
            continue;
        }
        // A byte that cannot start a character here is replaced alone, and the
        // byte after it is looked at afresh, so an ASCII character after a lone
        // lead survives; a pair without a character is replaced whole.
        const auto trail = i + 1 < gbk.size() ? static_cast<unsigned char>(gbk[i + 1]) : 0;
        if (!isGbkLead(b) || !isGbkTrail(trail)) {
            out += kReplacementUtf8;
            ++i;
            continue;
        }
        if (t == nullptr) t = &tables();
        const std::uint16_t c = t->characterOf[pairIndex(b, trail)];
        if (c == 0) {
            out += kReplacementUtf8;
        } else {
            appendUtf8(c, out);
        }
        i += 2;
    }
    return out;
}

}  // namespace numbrio
