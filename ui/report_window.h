#pragma once
#include <QDialog>

#include "engine/report.h"

namespace numbrio {

// "本次练习情况统计": the sentence frame with its blanks, the figures over
// them and the verdict below. Built anew from its design for every report.
class ReportWindow : public QDialog {
    Q_OBJECT

  public:
    explicit ReportWindow(const ReportContent& content, QWidget* parent = nullptr);
};

}  // namespace numbrio
