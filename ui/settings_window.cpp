#include "ui/settings_window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/number_edit.h"
#include "ui/text_bridge.h"
#include "ui/window_frame.h"

namespace numbrio {
namespace {

QLabel* makeCaption(QWidget* parent, const char* name, QRect place, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    paintBlack(label);
    return label;
}

// The seconds box with its list open is 160 pixels high, as designed; the
// toolkit would size the list to show all ten items.
class SecondsBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

    void showPopup() override {
        QComboBox::showPopup();
        QWidget* list = view()->window();
        list->resize(list->width(), 160);
    }
};

// A single-line box is never lower than one line of its font plus its edges.
NumberEdit* makeCaptionedEdit(QWidget* parent, const char* name, QRect place,
                              const char* accessibleName, QLabel* caption) {
    auto* edit = new NumberEdit(NumberEdit::Input::IntegerCharacters, parent);
    edit->setObjectName(QString::fromUtf8(name));
    place.setHeight(std::max(place.height(), edit->minimumSizeHint().height()));
    edit->setGeometry(place);
    edit->setAccessibleName(QString::fromUtf8(accessibleName));
    paintBlackOnWhite(edit);
    caption->setBuddy(edit);
    return edit;
}

}  // namespace

SettingsWindow::SettingsWindow(DrillSettings& settings, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), settings_(settings), boxes_(boxes) {
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(QStringLiteral("设置"));
    setModal(true);
    makeFixedWindow(*this, 147, 233);

    QLabel* minimumCaption = makeCaption(this, "标签2", {8, 12, 48, 24}, "最小数");
    minimum_ = makeCaptionedEdit(this, "编辑框1", {56, 16, 56, 16}, "最小数", minimumCaption);
    QLabel* maximumCaption = makeCaption(this, "标签1", {8, 40, 40, 24}, "最大数");
    maximum_ = makeCaptionedEdit(this, "编辑框2", {56, 44, 56, 16}, "最大数", maximumCaption);

    seconds_ = new SecondsBox(this);
    seconds_->setObjectName(QStringLiteral("组合框1"));
    seconds_->setEditable(true);
    seconds_->setInsertPolicy(QComboBox::NoInsert);
    // Without this the field would complete a typed "2" to "20", and OK
    // would store what the pupil never typed.
    seconds_->setCompleter(nullptr);
    for (const char* choice : kSecondsChoices) seconds_->addItem(QString::fromLatin1(choice));
    seconds_->setCurrentIndex(0);
    seconds_->setEditText({});
    seconds_->setGeometry(8, 72, 48, seconds_->sizeHint().height());
    seconds_->setMaxVisibleItems(10);
    paintBlackOnWhite(seconds_);
    seconds_->setAccessibleName(QStringLiteral("秒做1道题"));
    // An editable combo box reads out its text as its name; the edit field
    // inside it is what a screen reader lands on, so it carries the caption.
    seconds_->lineEdit()->setAccessibleName(QStringLiteral("秒做1道题"));
    QLabel* secondsCaption = makeCaption(this, "标签3", {64, 72, 64, 24}, "秒做1道题");
    secondsCaption->setBuddy(seconds_);

    addSub_ = new QCheckBox(QStringLiteral("加减"), this);
    addSub_->setObjectName(QStringLiteral("选择框1"));
    addSub_->setGeometry(16, 101, 56, 24);
    mulDiv_ = new QCheckBox(QStringLiteral("乘除"), this);
    mulDiv_->setObjectName(QStringLiteral("选择框2"));
    mulDiv_->setGeometry(80, 101, 56, 24);

    QLabel* countCaption = makeCaption(this, "标签4", {10, 133, 40, 24}, "题目数：");
    count_ = makeCaptionedEdit(this, "编辑框3", {72, 136, 40, 20}, "题目数", countCaption);

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("按钮1"));
    ok->setGeometry(42, 168, 56, 32);
    ok->setAutoDefault(false);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &SettingsWindow::okClicked);

    const SettingsForm filled = fillSettings(settings_);
    minimum_->writeText(toQString(filled.minOperand));
    maximum_->writeText(toQString(filled.maxOperand));
    seconds_->setEditText(toQString(filled.secondsPerQuestion));
    addSub_->setChecked(filled.addSub);
    mulDiv_->setChecked(filled.mulDiv);
    count_->writeText(toQString(filled.questionCount));
    minimum_->setFocus();
    centreOnScreen(*this);
}

SettingsForm SettingsWindow::form() const {
    SettingsForm form;
    form.minOperand = toText(minimum_->text());
    form.maxOperand = toText(maximum_->text());
    form.secondsPerQuestion = toText(seconds_->currentText());
    form.addSub = addSub_->isChecked();
    form.mulDiv = mulDiv_->isChecked();
    form.questionCount = toText(count_->text());
    return form;
}

void SettingsWindow::okClicked() {
    switch (applySettings(form(), settings_, boxes_)) {
        case SettingsOutcome::Stored:
            accept();
            break;
        case SettingsOutcome::SecondsRefused:
            seconds_->setFocus(Qt::OtherFocusReason);  // the combo box's edit field
            break;
        case SettingsOutcome::Refused:
            break;
    }
}

}  // namespace numbrio
