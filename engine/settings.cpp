#include "engine/settings.h"

#include "rules/codepage.h"
#include "rules/numbers.h"

namespace numbrio {
namespace {

// The settings window's numbers are read clamped, as the count box clamps, so
// that a pasted "4294967297" or a number of thousands of digits is the
// largest value rather than whatever its low 32 bits happen to be.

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
    settings.minOperand = textToIntClamping(form.minOperand);
    settings.maxOperand = textToIntClamping(form.maxOperand);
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

bool secondsAccepted(std::int32_t seconds) {
    // A drill with less than a second per question would time out on its
    // first tick and grade every question wrong.
    return seconds >= 1;
}

SettingsForm fillSettings(const DrillSettings& settings, std::int32_t count) {
    SettingsForm form;
    form.minOperand = intToText(settings.minOperand);
    form.maxOperand = intToText(settings.maxOperand);
    form.secondsPerQuestion = intToText(settings.secondsPerQuestion);
    for (std::size_t row = 0; row < form.kinds.size(); ++row) {
        form.kinds[row] = kindChosen(settings.questionKinds, row);
    }
    form.questionCount = intToText(count);
    return form;
}

SettingsOutcome applySettings(const SettingsForm& form, DrillSettings& settings,
                              MessageBoxes& boxes) {
    static const Text noSeconds = gbk("请正确输入秒数！");
    if (!storeOperandRange(form, settings, boxes)) return SettingsOutcome::Refused;
    if (!storeQuestionKinds(form, settings, boxes)) return SettingsOutcome::Refused;
    const std::int32_t seconds = textToIntClamping(form.secondsPerQuestion);
    if (!secondsAccepted(seconds)) {
        showMessage(boxes, noSeconds);
        return SettingsOutcome::SecondsRefused;
    }
    settings.secondsPerQuestion = seconds;
    settings.questionCount = textToIntClamping(form.questionCount);
    return SettingsOutcome::Stored;
}

}  // namespace numbrio
