#pragma once
// Conversion between the program's GBK texts and UTF-8. Both directions accept
// any bytes and never fail. The number reader (rules/numbers.cpp) also knows
// GBK: the bytes of the full-width forms it reads as ASCII.
#include <string>
#include <string_view>

#include "rules/text.h"

namespace numbrio {

// A character that GBK cannot hold, and a byte sequence that is not valid
// UTF-8, becomes "?".
Text utf8ToGbk(std::string_view utf8);

// A byte sequence that is not a GBK character (a lone lead byte, an unused
// code) becomes U+FFFD.
std::string gbkToUtf8(std::string_view gbk);

// The program's fixed texts are written in UTF-8 in the source; this gives
// their GBK bytes.
inline Text gbk(std::string_view utf8) { return utf8ToGbk(utf8); }

}  // namespace numbrio
