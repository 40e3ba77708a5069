#pragma once
#include <QDialog>
#include <array>

#include "engine/settings.h"

class QCheckBox;
class QComboBox;

namespace numbrio {

class NumberEdit;

// "设置": operand range, seconds per question, question kinds and count. Its
// OK button stores them when they pass their checks; closing it any other
// way stores nothing more.
class SettingsWindow : public QDialog {
    Q_OBJECT

  public:
    // The count box opens with openingCount.
    SettingsWindow(DrillSettings& settings, MessageBoxes& boxes, QWidget* parent = nullptr,
                   std::int32_t openingCount = kOpeningCount);

    SettingsForm form() const;

  private:
    // The OK button: stores the settings when they pass their checks.
    void okClicked();

    DrillSettings& settings_;
    MessageBoxes& boxes_;
    NumberEdit* minimum_ = nullptr;
    NumberEdit* maximum_ = nullptr;
    QComboBox* seconds_ = nullptr;
    std::array<QCheckBox*, kQuestionKinds.size()> kinds_{};
    NumberEdit* count_ = nullptr;
};

}  // namespace numbrio
