#include "ui/settings_window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "design/settings_window.h"
#include "ui/design_builder.h"
#include "ui/number_edit.h"
#include "ui/text_bridge.h"
#include "ui/window_frame.h"

namespace numbrio {
namespace {

template <class Control>
Control* build(const ControlDesign& design, QWidget* parent) {
    return static_cast<Control*>(buildControl(design, parent));
}

// A box is never lower than its font needs.
void keepTallEnough(QWidget& box, int needed) {
    box.resize(box.width(), std::max(box.height(), needed));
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

// A single-line box, with its caption naming it.
NumberEdit* makeCaptionedEdit(const ControlDesign& design, QLabel* caption, QWidget* parent) {
    auto* edit = build<NumberEdit>(design, parent);
    keepTallEnough(*edit, edit->minimumSizeHint().height());
    caption->setBuddy(edit);
    return edit;
}

}  // namespace

SettingsWindow::SettingsWindow(DrillSettings& settings, MessageBoxes& boxes, QWidget* parent,
                               std::int32_t openingCount)
    : QDialog(parent), settings_(settings), boxes_(boxes) {
    namespace design = settings_design;
    setObjectName(QString::fromUtf8(design::kWindow.name));
    setWindowTitle(QString::fromUtf8(design::kWindow.caption));
    setModal(true);
    makeFixedWindow(*this, design::kWindow.width, design::kWindow.height);

    minimum_ =
        makeCaptionedEdit(design::kMinimum, build<QLabel>(design::kMinimumCaption, this), this);
    maximum_ =
        makeCaptionedEdit(design::kMaximum, build<QLabel>(design::kMaximumCaption, this), this);

    seconds_ = new SecondsBox(this);
    seconds_->setEditable(true);
    seconds_->setInsertPolicy(QComboBox::NoInsert);
    // Without this the field would complete a typed "2" to "20", and OK
    // would store what the pupil never typed.
    seconds_->setCompleter(nullptr);
    for (const char* choice : kSecondsChoices) seconds_->addItem(QString::fromLatin1(choice));
    seconds_->setCurrentIndex(0);
    seconds_->setEditText({});
    seconds_->setMaxVisibleItems(10);
    applyDesign(*seconds_, design::kSeconds);
    keepTallEnough(*seconds_, seconds_->sizeHint().height());
    // An editable combo box reads out its text as its name; the edit field
    // inside it is what a screen reader lands on, so it carries the caption.
    seconds_->lineEdit()->setAccessibleName(seconds_->accessibleName());
    build<QLabel>(design::kSecondsCaption, this)->setBuddy(seconds_);

    for (std::size_t row = 0; row < kinds_.size(); ++row) {
        kinds_[row] = build<QCheckBox>(design::kKindCheckBoxes[row], this);
    }
    count_ = makeCaptionedEdit(design::kCount, build<QLabel>(design::kCountCaption, this), this);

    auto* ok = build<QPushButton>(design::kOk, this);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &SettingsWindow::okClicked);

    const SettingsForm filled = fillSettings(settings_, openingCount);
    minimum_->writeText(toQString(filled.minOperand));
    maximum_->writeText(toQString(filled.maxOperand));
    seconds_->setEditText(toQString(filled.secondsPerQuestion));
    for (std::size_t row = 0; row < kinds_.size(); ++row)
        kinds_[row]->setChecked(filled.kinds[row]);
    count_->writeText(toQString(filled.questionCount));
    minimum_->setFocus();
    centreOnScreen(*this);
}

SettingsForm SettingsWindow::form() const {
    SettingsForm form;
    form.minOperand = toText(minimum_->text());
    form.maxOperand = toText(maximum_->text());
    form.secondsPerQuestion = toText(seconds_->currentText());
    for (std::size_t row = 0; row < kinds_.size(); ++row)
        form.kinds[row] = kinds_[row]->isChecked();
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
