#include "ui/number_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "engine/input_rules.h"
#include "ui/text_bridge.h"

namespace numbrio {

NumberEdit::NumberEdit(Input input, QWidget* parent) : QLineEdit(parent), input_(input) {
    // Pasting, cutting, undoing and typing all arrive here; program writes do not.
    connect(this, &QLineEdit::textEdited, this, &NumberEdit::changed);
}

void NumberEdit::writeText(const QString& text) {
    {
        const QSignalBlocker quiet(this);
        setText(text);
    }
    emit changed();
}

bool NumberEdit::typedTextAccepted(const QString& typed) const {
    if (input_ == Input::Free) return true;
    for (const char32_t c : typed.toUcs4()) {
        if (!typedCharacterAccepted(c)) return false;
    }
    return true;
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    // Only typed characters are filtered. A key with Ctrl or Ctrl+Shift is a
    // shortcut that the line edit never inserts as text (Ctrl+V, Ctrl+A), and
    // some platforms put its letter rather than a control character into the
    // event, so it must pass whatever its text says.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shortcut =
        modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!shortcut && !typedTextAccepted(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!typedTextAccepted(event->commitString())) {
        QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
        withoutCommit.setCommitString({}, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&withoutCommit);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    const int selectionStart = hasSelectedText() ? this->selectionStart() : cursorPosition();
    QLineEdit::focusOutEvent(event);
    if (input_ != Input::Integer) return;
    const QString tidy = toQString(normalisedCountText(toText(text())));
    if (tidy == text()) return;
    writeText(tidy);
    setCursorPosition(std::min(selectionStart, static_cast<int>(tidy.size())));
}

}  // namespace numbrio
