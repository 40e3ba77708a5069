#pragma once
#include <QLineEdit>

namespace numbrio {

// A single-line edit box that reports exactly one change for every write by
// the program (also when the text stays the same) and for every edit by the
// pupil. It can reject typed characters that cannot belong to an integer, and
// tidy its text as an integer when it loses the focus.
class NumberEdit : public QLineEdit {
    Q_OBJECT

  public:
    enum class Input { Free, IntegerText, Integer };

    explicit NumberEdit(Input input, QWidget* parent = nullptr);

    // The program's own write.
    void writeText(const QString& text);

  signals:
    void changed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool typedTextAccepted(const QString& typed) const;

    Input input_;
};

}  // namespace numbrio
