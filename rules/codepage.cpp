#include "rules/codepage.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstddef>

namespace numbrio {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

const auto kNoConverter = reinterpret_cast<iconv_t>(-1);

// One descriptor per direction and thread, opened on first use.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != kNoConverter; }

    // Converts from the front of `in` until the end or the first sequence
    // iconv refuses; appends to `out` and advances `in` past what was used.
    // Returns false when it stopped at a refused sequence.
    bool convert(std::string_view& in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // Output goes through a fixed chunk, so that a call costs what it
        // converts: callers come back after every refused sequence, and room
        // sized after the whole rest of the input made a text full of such
        // sequences quadratic.
        std::array<char, 1024> chunk;
        while (true) {
            char* inPtr = const_cast<char*>(in.data());
            std::size_t inLeft = in.size();
            char* outPtr = chunk.data();
            std::size_t outLeft = chunk.size();
            const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            const int err = errno;
            out.append(chunk.data(), chunk.size() - outLeft);
            in.remove_prefix(in.size() - inLeft);
            if (rc != static_cast<std::size_t>(-1)) return true;
            if (err != E2BIG) {
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
    }

  private:
    iconv_t cd_;
};

Converter& toGbk() {
    thread_local Converter converter("GBK", "UTF-8");
    return converter;
}

Converter& toUtf8() {
    thread_local Converter converter("UTF-8", "GBK");
    return converter;
}

bool inRange(unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }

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

bool isGbkLead(unsigned char b) { return inRange(b, 0x81, 0xFE); }
bool isGbkTrail(unsigned char b) { return inRange(b, 0x40, 0xFE) && b != 0x7F; }

// Length of a character at s[i] that iconv must not see, or 0. Its GBK
// converter writes the euro as the single byte 0x80, which breaks the rule that
// every byte from 0x80 up starts a two-byte character, and it silently drops
// the tag characters U+E0000..U+E007F; both are characters GBK cannot hold.
std::size_t heldBackLength(std::string_view s, std::size_t i) {
    const std::string_view rest = s.substr(i);
    if (rest.starts_with("\xE2\x82\xAC")) return 3;
    if (rest.size() >= 4 &&
        (rest.starts_with("\xF3\xA0\x80") || rest.starts_with("\xF3\xA0\x81")) &&
        inRange(static_cast<unsigned char>(rest[3]), 0x80, 0xBF)) {
        return 4;
    }
    return 0;
}

// iconv decodes far ahead of a character that GBK cannot hold and then decodes
// that stretch again to find it, so each such character costs up to thousands
// of the characters after it. It therefore gets the text in short slices, cut
// where utf8Length cuts, so that a slice never splits a sequence.
constexpr std::size_t kSliceBytes = 256;

std::size_t sliceLength(std::string_view utf8) {
    std::size_t n = 0;
    while (n < utf8.size()) {
        const int len = utf8Length(utf8.substr(n));
        const auto step = static_cast<std::size_t>(len < 0 ? -len : len);
        if (n > 0 && n + step > kSliceBytes) break;
        n += step;
    }
    return n;
}

// Converts UTF-8 that holds none of the characters heldBackLength finds.
void appendGbk(std::string_view utf8, Text& out) {
    Converter& converter = toGbk();
    while (!utf8.empty()) {
        std::string_view slice = utf8.substr(0, sliceLength(utf8));
        utf8.remove_prefix(slice.size());
        while (!slice.empty()) {
            if (!converter.ok() || !converter.convert(slice, out)) {
                if (slice.empty()) break;
                const int len = utf8Length(slice);
                if (!converter.ok() && len == 1) {
                    out += slice[0];
                } else {
                    out += '?';
                }
                slice.remove_prefix(static_cast<std::size_t>(len < 0 ? -len : len));
            }
        }
    }
}

// Converts a run of well-shaped GBK characters (single bytes below 0x80 and
// lead-trail pairs); a pair without a character becomes U+FFFD.
void appendUtf8(std::string_view run, std::string& out) {
    Converter& converter = toUtf8();
    while (!run.empty()) {
        if (!converter.ok() || !converter.convert(run, out)) {
            if (run.empty()) break;
            const auto b = static_cast<unsigned char>(run[0]);
            if (b < 0x80) {
                out += run[0];
                run.remove_prefix(1);
            } else {
                out += kReplacementUtf8;
                run.remove_prefix(run.size() < 2 ? run.size() : 2);
            }
        }
    }
}

}  // namespace

Text utf8ToGbk(std::string_view utf8) {
    Text out;
    out.reserve(utf8.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::size_t held = heldBackLength(utf8, i);
        if (held == 0) continue;
        appendGbk(utf8.substr(start, i - start), out);
        out += '?';
        start = i + held;
        i = start - 1;
    }
    appendGbk(utf8.substr(start), out);
    return out;
}

std::string gbkToUtf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() + gbk.size() / 2);
    std::size_t i = 0;
    while (i < gbk.size()) {
        const std::size_t start = i;
        while (i < gbk.size()) {
            const auto b = static_cast<unsigned char>(gbk[i]);
            if (b < 0x80) {
                ++i;
            } else if (isGbkLead(b) && i + 1 < gbk.size() &&
                       isGbkTrail(static_cast<unsigned char>(gbk[i + 1]))) {
                i += 2;
            } else {
                break;
            }
        }
        appendUtf8(gbk.substr(start, i - start), out);
        if (i < gbk.size()) {
            // A byte that cannot start a character here; the byte after it is
            // looked at afresh, so an ASCII character after a lone lead survives.
            out += kReplacementUtf8;
            ++i;
        }
    }
    return out;
}

bool codepageAvailable() {
    // A known pair both ways: a converter that opens but maps wrongly would do
    // as much harm as a missing one.
    constexpr std::string_view utf8 = "答题";
    constexpr std::string_view gbkBytes = "\xB4\xF0\xCC\xE2";
    return utf8ToGbk(utf8) == gbkBytes && gbkToUtf8(gbkBytes) == utf8;
}

}  // namespace numbrio
