/*
 * Turns rows of a design table into widgets. buildControl makes a new widget of the row's kind
 * under its parent and passes it to applyDesign, which callers also use on widgets they made
 * themselves. applyDesign sets the name, place, caption, font, colours and accessible name, and
 * picks the caption setter by the widget's actual class.
 */
#include "ui/design_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/number_edit.h"

namespace numbrio {

QWidget* buildControl(const ControlDesign& design, QWidget* parent) {
    QWidget* control = nullptr;
    switch (design.kind) {
        case ControlKind::Label:
            control = new QLabel(parent);
            break;
        case ControlKind::Button:
            control = new QPushButton(parent);
            break;
        case ControlKind::CheckBox:
            control = new QCheckBox(parent);
            break;
        case ControlKind::ComboBox:
            control = new QComboBox(parent);
            break;
        case ControlKind::IntegerEdit:
            control = new NumberEdit(NumberEdit::Input::IntegerCharacters, parent);
            break;
        case ControlKind::TidiedIntegerEdit:
            control = new NumberEdit(NumberEdit::Input::TidiedInteger, parent);
            break;
        case ControlKind::List:
            control = new QPlainTextEdit(parent);
            break;
        case ControlKind::GroupBox:
            control = new QGroupBox(parent);
            break;
    }
    // Every kind goes through the same applyDesign, so a control built here looks the same as one
    // made elsewhere from the same row.
    applyDesign(*control, design);
    return control;
}

void applyDesign(QWidget& control, const ControlDesign& design) {
    control.setObjectName(QString::fromUtf8(design.name));
    control.setGeometry(toQRect(design.place));
    const QString caption = QString::fromUtf8(design.caption);
    // The casts are tried in order, and only the first match takes the caption. QAbstractButton
    // covers both push buttons and check boxes. A combo box matches none of them, so its caption
    // is not set here.
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(caption);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(design.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(caption);
        // Otherwise a push button in a dialog becomes the default while it has focus, and Enter
        // would click it.
        if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        edit->setText(caption);
    } else if (auto* list = qobject_cast<QPlainTextEdit*>(&control)) {
        list->setPlainText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        group->setTitle(caption);
        group->setAlignment(Qt::AlignLeft);
    }
    control.setFont(designFont(design.font));

    // A box draws its text and field in Text and Base; a label, a check box
    // and a group box's title draw in WindowText (a group box's title also
    // in Text) over Window.
    const bool box = design.kind == ControlKind::IntegerEdit ||
                     design.kind == ControlKind::TidiedIntegerEdit ||
                     design.kind == ControlKind::List || design.kind == ControlKind::ComboBox;
    // The palette is copied, changed and set back only when the row gives a colour, so other
    // controls keep following their parent's palette.
    QPalette palette = control.palette();
    if (design.textColour) {
        const QColor text = toQColor(*design.textColour);
        palette.setColor(QPalette::Text, text);
        if (!box) palette.setColor(QPalette::WindowText, text);
    }
    if (design.ground) {
        palette.setColor(box ? QPalette::Base : QPalette::Window, toQColor(*design.ground));
        // A label or other plain widget paints its Window colour only when it is told to fill its
        // background.
        if (!box) control.setAutoFillBackground(true);
    }
    if (design.textColour || design.ground) control.setPalette(palette);
    // A row with no accessible name leaves the control's own default untouched.
    if (design.accessibleName != nullptr) {
        control.setAccessibleName(QString::fromUtf8(design.accessibleName));
    }
}

}  // namespace numbrio
