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

bool NumberEdit::typedTextAccepted(const QString& typed) const { return typedPart(typed) == typed; }

QString NumberEdit::typedPart(const QString& typed) const {
    QString kept;
    for (const char32_t c : typed.toUcs4()) {
        if (typedCharacterAccepted(c)) kept += QString::fromUcs4(&c, 1);
    }
    return kept;
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    // An Enter that reaches the box while an input method composes is the
    // one that confirms the composition, not the pupil's Enter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (composing_ && enter) {
        event->accept();
        return;
    }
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

// An input method's commit is typed text: its characters pass the same
// filter as keys, one by one. A commit of which nothing passes changes
// nothing, like a refused key, and so does a composition that begins over a
// selection and ends without a commit.
void NumberEdit::inputMethodEvent(QInputMethodEvent* event) {
    const bool composingAfter = !event->preeditString().isEmpty();
    if (!composing_ && composingAfter && hasSelectedText()) {
        // The line edit would drop the selection as soon as the pre-edit
        // string shows; keep it until the commit.
        heldStart_ = selectionStart();
        heldLength_ = static_cast<int>(selectedText().size());
        setCursorPosition(heldStart_);
    }
    const QString commit = typedPart(event->commitString());
    int from = event->replacementStart();
    int length = event->replacementLength();
    if (commit.isEmpty() && !event->commitString().isEmpty()) from = length = 0;
    if (!commit.isEmpty() && heldStart_ >= 0 && length == 0) {
        from = heldStart_ - cursorPosition();
        length = heldLength_;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(commit, from, length);
    QLineEdit::inputMethodEvent(&filtered);
    composing_ = composingAfter;
    if (heldStart_ >= 0 && (!commit.isEmpty() || !composing_)) {
        if (commit.isEmpty()) setSelection(heldStart_, heldLength_);
        heldStart_ = -1;
    }
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    // Leaving the box asks the input method to commit first; a composition
    // still open now is dropped, as the line edit itself would drop it.
    if (composing_) {
        QInputMethodEvent dropped;
        inputMethodEvent(&dropped);
    }
    const int selectionStart = hasSelectedText() ? this->selectionStart() : cursorPosition();
    QLineEdit::focusOutEvent(event);
    if (input_ != Input::TidiedInteger) return;
    const QString tidy = toQString(normalisedCountText(toText(text())));
    if (tidy == text()) return;
    writeText(tidy);
    setCursorPosition(std::min(selectionStart, static_cast<int>(tidy.size())));
}

}  // namespace numbrio
