#include "engine/settings.h"

#include "rules/codepage.h"
#include "rules/numbers.h"

namespace numbrio {
namespace {

std::int32_t readInteger(const Text& text) { return truncToInt(textToReal(text)); }

bool storeOperandRange(const SettingsForm& form, DrillSettings& settings, MessageBoxes& boxes) {
    static const Text noMinimum = gbk("请正确输入最小数！");
    static const Text noMaximum = gbk("请正确输入最大数！");
    if (textEquals(form.minOperand, {})) {
        showMessage(boxes, noMinimum);
        return false;
    }
    if (textEquals(form.maxOperand, {})) {
        showMessage(boxes, noMaximum);
        return false;
    }
    settings.minOperand = readInteger(form.minOperand);
    settings.maxOperand = readInteger(form.maxOperand);
    return true;
}

bool storeQuestionKinds(const SettingsForm& form, DrillSettings& settings, MessageBoxes& boxes) {
    static const Text noKinds = gbk("请选择题目类型");
    std::int32_t kinds = 0;
    for (std::size_t row = 0; row < form.kinds.size(); ++row) {
        if (form.kinds[row]) kinds |= kindBit(row);
    }
    if (kinds == 0) {
        showMessage(boxes, noKinds, MessageButtons::OkOnly, Text{});
        return false;
    }
    settings.questionKinds = kinds;
    return true;
}

}  // namespace

SettingsForm fillSettings(const DrillSettings& settings) {
    SettingsForm form;
    form.minOperand = intToText(settings.minOperand);
    form.maxOperand = intToText(settings.maxOperand);
    form.secondsPerQuestion = intToText(settings.secondsPerQuestion);
    for (std::size_t row = 0; row < form.kinds.size(); ++row) {
        form.kinds[row] = kindChosen(settings.questionKinds, row);
    }
    form.questionCount = "10";
    return form;
}

SettingsOutcome applySettings(const SettingsForm& form, DrillSettings& settings,
                              MessageBoxes& boxes) {
    static const Text noSeconds = gbk("请正确输入秒数！");
    if (!storeOperandRange(form, settings, boxes)) return SettingsOutcome::Refused;
    if (!storeQuestionKinds(form, settings, boxes)) return SettingsOutcome::Refused;
    // A drill with less than a second per question would time out on its
    // first tick and grade every question wrong.
    const std::int32_t seconds = readInteger(form.secondsPerQuestion);
    if (seconds < 1) {
        showMessage(boxes, noSeconds);
        return SettingsOutcome::SecondsRefused;
    }
    settings.secondsPerQuestion = seconds;
    settings.questionCount = readInteger(form.questionCount);
    return SettingsOutcome::Stored;
}

}  // namespace numbrio
