/*
 * Byte equality and concatenation: joinTexts sizes the result once, then fills it in place with
 * putText.
 */
#include "rules/text.h"

namespace numbrio {

bool textEquals(std::string_view a, std::string_view b) { return a == b; }

Text joinTexts(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    Text joined(size, '\0');
    char* out = joined.data();
    for (std::string_view part : parts) out = putText(out, part);
    return joined;
}

}  // namespace numbrio
