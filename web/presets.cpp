#include "web/presets.h"

#include <charconv>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/generation.h"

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
            const auto [end, error] = std::from_chars(part.data() + i + 1, part.data() + i + 3,
                                                      value, 16);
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

// What a refused value should have been, in the page's words; the engine
// decides whether a value is taken, as it does for the desktop's launcher.
std::string expected(std::string_view name) {
    if (name == "min" || name == "max") return "应为整数";
    if (name == "seconds") return "应为不小于1的整数";
    if (name == "count") return "应为1到" + std::to_string(kMaxQuestionCount) + "的整数";
    if (name == "kinds") return "应为 addsub、muldiv 或 all";
    return "没有这个设置";
}

}  // namespace

AddressPresets readPresets(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> given;  // names and values, in order
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        given.emplace_back(decoded(part.substr(0, eq)), eq == std::string_view::npos
                                                            ? std::string{}
                                                            : decoded(part.substr(eq + 1)));
    }
    // A setting with a refused value keeps its default, even where the
    // address gave it a good value as well: the notice says so.
    AddressPresets link;
    std::set<std::string> refused;
    for (const auto& [name, value] : given) {
        Presets scratch;
        if (!readPreset(scratch, name, value)) continue;
        refused.insert(name);
        if (!link.notice.empty()) link.notice += "；";
        link.notice += "网址中的 " + name + "=" + value + " 无效（" + expected(name) + "）";
    }
    for (const auto& [name, value] : given) {
        if (!refused.contains(name)) readPreset(link.presets, name, value);
    }
    if (!link.notice.empty()) link.notice += "。这些设置用默认值。";
    return link;
}

}  // namespace numbrio
