// Numbrio: timed mental-arithmetic drills for primary-school pupils.
#include <QApplication>
#include <cstdio>
#include <iostream>

#include "engine/startup.h"
#include "ui/command_line.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/window_frame.h"

namespace {

// Exit status when the program cannot start on this system (2 is for a bad
// command line).
constexpr int kCannotStartStatus = 1;

// A source build on a bare system may have no font with the Chinese
// characters, or no font at all: every caption would be empty boxes.
bool refuseWithoutChineseFont() {
    const QString missing = numbrio::undrawableCharacters();
    if (missing.isEmpty()) return false;
    std::fprintf(stderr,
                 "numbrio: cannot start: no installed font has the Chinese characters of its\n"
                 "windows (%s). On Debian, install one with:\n"
                 "    sudo apt-get install fonts-noto-cjk\n",
                 missing.left(12).toUtf8().constData());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    numbrio::Presets presets;
    if (const auto status = numbrio::handleCommandLine(argc, argv, std::cout, std::cerr, presets)) {
        return *status;
    }

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.numbrio.Numbrio"));
    // The settings window and the messages of start-up come and go before the
    // main window is shown; only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    numbrio::installFonts();
    if (refuseWithoutChineseFont()) return kCannotStartStatus;
    // Creates the drill's records, released with it; its controls wait until
    // start-up writes to them, after the settings window is drawn.
    numbrio::MainWindow window(numbrio::MainWindow::Build::WhenFirstNeeded);
    numbrio::startUp(window.drill(), presets);
    numbrio::centreOnScreen(window);
    window.show();
    return QApplication::exec();
}
