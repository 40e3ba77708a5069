#include "engine/presets.h"

#include "engine/generation.h"
#include "engine/settings.h"
#include "rules/numbers.h"

namespace numbrio {
namespace {

// The kinds of question by a launcher's name for one of them, or for all.
std::optional<std::int32_t> kindsNamed(std::string_view name) {
    if (name == kAllKindsPresetName) return QuestionKinds::All;
    for (std::size_t row = 0; row < kQuestionKinds.size(); ++row) {
        if (name == kQuestionKinds[row].presetName) return kindBit(row);
    }
    return std::nullopt;
}

// A launcher's name for the kinds of question chosen, empty when none has one.
std::string kindsName(std::int32_t kinds) {
    if (kinds == QuestionKinds::All) return kAllKindsPresetName;
    for (std::size_t row = 0; row < kQuestionKinds.size(); ++row) {
        if (kinds == kindBit(row)) return kQuestionKinds[row].presetName;
    }
    return {};
}

// The names of the kinds, as a list: "addsub, muldiv or all".
std::string kindsNames() {
    std::string names;
    for (const QuestionKind& kind : kQuestionKinds) names += std::string(kind.presetName) + ", ";
    names.replace(names.size() - 2, 2, " or ");
    return names + kAllKindsPresetName;
}

}  // namespace

std::vector<PresetOption> presetOptions() {
    const Presets defaults;
    const DrillSettings& settings = defaults.settings;
    return {
        {"min", "N", "smallest operand", std::to_string(settings.minOperand)},
        {"max", "N", "largest operand", std::to_string(settings.maxOperand)},
        {"seconds", "N", "seconds per question, at least 1",
         std::to_string(settings.secondsPerQuestion)},
        {"kinds", "K", "kinds of question: " + kindsNames(), kindsName(settings.questionKinds)},
        {"count", "N", "number of questions, 1 to " + std::to_string(kMaxQuestionCount),
         std::to_string(defaults.count)},
    };
}

bool isPresetName(std::string_view name) {
    static const std::vector<PresetOption> options = presetOptions();
    for (const PresetOption& option : options) {
        if (name == option.name) return true;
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
    const std::optional<std::int32_t> number = digitsToIntRejecting(value);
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
