#include "web/presets.h"

#include <charconv>
#include <cstdint>
#include <string>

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

// A whole number as written in a settings field: an optional "-" and digits,
// within the 32-bit range.
std::optional<std::int32_t> wholeNumber(std::string_view text) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace

AddressPresets readPresets(std::string_view query) {
    AddressPresets presets;
    auto refuse = [&](const std::string& name, const std::string& value, const char* why) {
        if (!presets.notice.empty()) presets.notice += "；";
        presets.notice += "网址中的 " + name + "=" + value + " 无效（" + why + "）";
    };
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        const std::string name = decoded(part.substr(0, eq));
        const std::string value =
            eq == std::string_view::npos ? std::string{} : decoded(part.substr(eq + 1));
        const std::optional<std::int32_t> number = wholeNumber(value);
        if (name == "min" || name == "max") {
            if (!number) {
                refuse(name, value, "应为整数");
            } else {
                (name == "min" ? presets.minOperand : presets.maxOperand) = value;
            }
        } else if (name == "seconds") {
            if (!number || *number < 1) {
                refuse(name, value, "应为不小于1的整数");
            } else {
                presets.secondsPerQuestion = value;
            }
        } else if (name == "count") {
            if (!number || *number < 1 || *number > kMaxQuestionCount) {
                refuse(name, value, ("应为1到" + std::to_string(kMaxQuestionCount) + "的整数").c_str());
            } else {
                presets.questionCount = value;
            }
        } else if (name == "kinds") {
            if (value == "addsub") {
                presets.questionKinds = QuestionKinds::AddSub;
            } else if (value == "muldiv") {
                presets.questionKinds = QuestionKinds::MulDiv;
            } else if (value == "all") {
                presets.questionKinds = QuestionKinds::All;
            } else {
                refuse(name, value, "应为 addsub、muldiv 或 all");
            }
        } else {
            refuse(name, value, "没有这个设置");
        }
    }
    if (!presets.notice.empty()) presets.notice += "。这些设置用默认值。";
    return presets;
}

void applyPresets(const AddressPresets& presets, SettingsForm& form) {
    if (presets.minOperand) form.minOperand = *presets.minOperand;
    if (presets.maxOperand) form.maxOperand = *presets.maxOperand;
    if (presets.secondsPerQuestion) form.secondsPerQuestion = *presets.secondsPerQuestion;
    if (presets.questionCount) form.questionCount = *presets.questionCount;
    if (presets.questionKinds) {
        for (std::size_t row = 0; row < kQuestionKinds.size(); ++row) {
            form.kinds[row] = kindChosen(*presets.questionKinds, row);
        }
    }
}

}  // namespace numbrio
