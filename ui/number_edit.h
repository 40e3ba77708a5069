#pragma once
#include <QLineEdit>

namespace numbrio {

// A single-line edit box that reports exactly one change for every write by
// the program (also when the text stays the same) and for every edit by the
// pupil. It rejects typed characters that cannot belong to an integer,
// whether they come as keys or as an input method's commits, and can tidy
// its text as an integer when it loses the focus.
class NumberEdit : public QLineEdit {
    Q_OBJECT

  public:
    // Both take only characters that can belong to an integer; a tidied
    // integer is also rewritten as one when the box loses the focus ("007"
    // becomes "7"), while integer characters stay as typed.
    enum class Input { IntegerCharacters, TidiedInteger };

    explicit NumberEdit(Input input, QWidget* parent = nullptr);

    // The program's own write.
    void writeText(const QString& text);

    // Whether an input method is composing in the box: a pre-edit string
    // shows, and keys belong to the composition.
    bool composing() const { return composing_; }

  signals:
    void changed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool typedTextAccepted(const QString& typed) const;
    QString typedPart(const QString& typed) const;

    Input input_;
    bool composing_ = false;
    // The selection that a composition began over: it stays in the box until
    // the commit replaces it, or comes back when nothing is committed.
    int heldStart_ = -1;
    int heldLength_ = 0;
};

}  // namespace numbrio
