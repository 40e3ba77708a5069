/*
 * Splits an address query on '&' into name and value pairs, keeping their order. It plus- and
 * percent-decodes each side and hands the whole list to readLinkPresets.
 */
#include "web/presets.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace numbrio {
namespace {

// "%41" and "+" as an address writes them.
std::string decoded(std::string_view part) {
    std::string out;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '+') {
            out += ' ';
        } else if (part[i] == '%' && i + 2 < part.size()) {
            int value = 0;
            const auto [end, error] =
                std::from_chars(part.data() + i + 1, part.data() + i + 3, value, 16);
            if (error == std::errc{} && end == part.data() + i + 3) {
                out += static_cast<char>(value);
                i += 2;
            } else {
                out += part[i];
            }
        } else {
            out += part[i];
        }
    }
    return out;
}

}  // namespace

LinkPresets readPresets(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> given;  // names and values, in order
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        // Empty parts, as from "&&" or a trailing "&", are skipped.
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        // A part without '=' gets an empty value; only the first '=' splits.
        given.emplace_back(decoded(part.substr(0, eq)), eq == std::string_view::npos
                                                            ? std::string{}
                                                            : decoded(part.substr(eq + 1)));
    }
    return readLinkPresets(given);
}

}  // namespace numbrio
