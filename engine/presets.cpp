#include "engine/presets.h"

#include <charconv>

#include "engine/generation.h"
#include "engine/settings.h"

namespace numbrio {
namespace {

// The kinds of question by the names a launcher gives them.
struct KindsName {
    std::string_view name;
    std::int32_t kinds;
};
constexpr KindsName kKindsNames[] = {
    {"addsub", QuestionKinds::AddSub},
    {"muldiv", QuestionKinds::MulDiv},
    {"all", QuestionKinds::All},
};

constexpr std::string_view kNumberNames[] = {"min", "max", "seconds", "count"};

// An optional "-" and decimal digits, nothing else, within the 32-bit range.
std::optional<std::int32_t> wholeNumber(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

bool isPresetName(std::string_view name) {
    if (name == "kinds") return true;
    for (const std::string_view number : kNumberNames) {
        if (name == number) return true;
    }
    return false;
}

std::optional<std::string> readPreset(Presets& presets, std::string_view name,
                                      std::string_view value) {
    if (!isPresetName(name)) return "not a setting";
    DrillSettings& settings = presets.settings;
    if (name == "kinds") {
        for (const KindsName& kinds : kKindsNames) {
            if (value == kinds.name) {
                settings.questionKinds = kinds.kinds;
                return std::nullopt;
            }
        }
        return "not addsub, muldiv or all";
    }
    const std::optional<std::int32_t> number = wholeNumber(value);
    if (!number) return "not a whole number from -2147483648 to 2147483647";
    if (name == "min") {
        settings.minOperand = *number;
    } else if (name == "max") {
        settings.maxOperand = *number;
    } else if (name == "seconds") {
        if (!secondsAccepted(*number)) return "less than 1 second per question";
        settings.secondsPerQuestion = *number;
    } else if (name == "count") {
        switch (checkCount(*number, *number)) {
            case CountCheck::Zero:
                return "fewer than 1 question";
            case CountCheck::TooMany:
                return "more than " + std::to_string(kMaxQuestionCount) + " questions";
            case CountCheck::Accepted:
                break;
        }
        presets.count = *number;
    }
    return std::nullopt;
}

}  // namespace numbrio
