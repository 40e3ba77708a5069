#include "ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace numbrio {
namespace {

void stayAbove(QWidget& window, const QWidget* blocked) {
    // A window not yet shown (the main window during start-up) has nothing
    // to stay above.
    if (blocked == nullptr || !blocked->isVisible()) return;
    window.winId();  // gives the window its native handle now
    window.windowHandle()->setTransientParent(blocked->window()->windowHandle());
}

}  // namespace

int runModal(QDialog& window, QWidget* home) {
    QWidget* blocked = QApplication::activeModalWidget();
    stayAbove(window, blocked != nullptr ? blocked : home);
    const int result = window.exec();
    QWidget* back = QApplication::activeModalWidget();
    if (back == nullptr) back = home;
    if (back != nullptr && back->isVisible()) back->activateWindow();
    return result;
}

}  // namespace numbrio
