#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/text_bridge.h"
#include "ui/window_frame.h"

namespace numbrio {

int QtMessageBoxes::messageBox(const Text& message, int buttons, const Text& title) {
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    const QWidget* blocked = QApplication::activeModalWidget();
    stayAbove(box, blocked != nullptr ? blocked : owner_);
    box.setObjectName(QStringLiteral("信息框"));
    box.setTextFormat(Qt::PlainText);
    box.setText(toDisplayLines(message));
    // An empty title would be filled with the program's name by the toolkit;
    // a single space keeps the title bar blank.
    const QString caption = toQString(title);
    box.setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    if (buttons == YesNoQuestion) {
        box.setIcon(QMessageBox::Question);
        QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        // Closing the box any other way than by Yes is a refusal.
        return box.clickedButton() == yes ? ResultYes : ResultNo;
    }
    QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return ResultOk;
}

}  // namespace numbrio
