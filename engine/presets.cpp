#include "engine/presets.h"

#include <map>
#include <set>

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

// The names of the kinds, as a list: "addsub, muldiv or all" with ", " and
// " or ".
std::string kindsNames(std::string_view comma, std::string_view orLast) {
    std::string names;
    for (const QuestionKind& kind : kQuestionKinds) {
        if (!names.empty()) names += comma;
        names += kind.presetName;
    }
    return names + std::string(orLast) + kAllKindsPresetName;
}

// A name and value as the link gave them, quoted, so that a space in either
// shows.
std::string quoted(std::string_view name, std::string_view value) {
    return "“" + std::string(name) + "=" + std::string(value) + "”";
}

// What a refused value of a link should have been, in the page's words.
std::string expected(std::string_view name) {
    if (name == "min" || name == "max") return "应为整数";
    if (name == "seconds") return "应为不小于1的整数";
    if (name == "count") return "应为1到" + std::to_string(kMaxQuestionCount) + "的整数";
    if (name == "kinds") return "应为 " + kindsNames("、", " 或 ");
    return "没有这个设置";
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
        {"kinds", "K", "kinds of question: " + kindsNames(", ", " or "),
         kindsName(settings.questionKinds)},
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
        if (!kinds) return "not " + kindsNames(", ", " or ");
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
        settings.questionCount = *number;
    }
    return std::nullopt;
}

LinkPresets readLinkPresets(const std::vector<std::pair<std::string, std::string>>& given) {
    std::vector<std::string> refusals;
    std::set<std::string> refused;
    for (const auto& [name, value] : given) {
        Presets scratch;
        if (!readPreset(scratch, name, value)) continue;
        refused.insert(name);
        refusals.push_back("网址中的" + quoted(name, value) + "无效（" + expected(name) + "）");
    }
    LinkPresets link;
    Presets& presets = link.presets;
    std::map<std::string, std::string> taken;  // each setting's value, the last one given
    for (const auto& [name, value] : given) {
        if (refused.contains(name)) continue;
        readPreset(presets, name, value);
        taken[name] = value;
    }
    // The drill the settings window would open with must fit the countdown;
    // the count and the seconds the link gave go back to their defaults
    // together. Only a link's seconds can make it too long: the largest count
    // at the default seconds fits.
    if (!drillTimeFits(presets.count, presets.settings.secondsPerQuestion)) {
        const Presets defaults;
        std::string names;
        for (const char* name : {"seconds", "count"}) {
            if (!taken.contains(name)) continue;
            if (!names.empty()) names += "和";
            names += quoted(name, taken[name]);
        }
        presets.settings.secondsPerQuestion = defaults.settings.secondsPerQuestion;
        presets.settings.questionCount = defaults.settings.questionCount;
        presets.count = defaults.count;
        refusals.push_back("网址中的" + names + "无效（" + tooLongReason() + "）");
    }
    for (const std::string& refusal : refusals) {
        link.notice += (link.notice.empty() ? "" : "；") + refusal;
    }
    if (!link.notice.empty()) link.notice += "。这些设置用默认值。";
    return link;
}

}  // namespace numbrio
