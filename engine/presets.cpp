#include "engine/presets.h"

#include <charconv>

#include "engine/generation.h"
#include "engine/settings.h"

namespace numbrio {
namespace {

constexpr std::string_view kNumberNames[] = {"min", "max", "seconds", "count"};

// The kinds of question by a launcher's name for one of them, or for all.
std::optional<std::int32_t> kindsNamed(std::string_view name) {
    if (name == kAllKindsPresetName) return QuestionKinds::All;
    for (std::size_t row = 0; row < kQuestionKinds.size(); ++row) {
        if (name == kQuestionKinds[row].presetName) return kindBit(row);
    }
    return std::nullopt;
}

// The names of the kinds, as a list: "addsub, muldiv or all".
std::string kindsNames() {
    std::string names;
    for (const QuestionKind& kind : kQuestionKinds) names += std::string(kind.presetName) + ", ";
    names.replace(names.size() - 2, 2, " or ");
    return names + kAllKindsPresetName;
}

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
        const std::optional<std::int32_t> kinds = kindsNamed(value);
        if (!kinds) return "not " + kindsNames();
        settings.questionKinds = *kinds;
        return std::nullopt;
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
