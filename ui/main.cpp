// Numbrio: timed mental-arithmetic drills for primary-school pupils.
#include <QApplication>
#include <iostream>

#include "engine/startup.h"
#include "ui/command_line.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/window_frame.h"

int main(int argc, char** argv) {
    if (const auto status = numbrio::handleCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.numbrio.Numbrio"));
    // The settings window and the messages of start-up come and go before the
    // main window is shown; only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    numbrio::installFonts();
    numbrio::MainWindow window;  // creates the drill's lists, released with it
    numbrio::startUp(window.drill());
    numbrio::centreOnScreen(window);
    window.show();
    return QApplication::exec();
}
