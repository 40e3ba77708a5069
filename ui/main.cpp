// Numbrio: timed mental-arithmetic drills for primary-school pupils.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/startup.h"
#include "rules/codepage.h"
#include "ui/command_line.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/window_frame.h"

namespace {

// Exit status when the program cannot start on this system (2 is for a bad
// command line).
constexpr int kCannotStartStatus = 1;

// Every text of the program is GBK, converted by the C library's iconv. Without
// its GBK converter every Chinese text would become "?", captions that must
// differ would compare equal, and the program would run on, wrong.
int refuseWithoutCodepage(int& argc, char** argv) {
    std::fputs(
        "numbrio: cannot start: the C library cannot convert between GBK and UTF-8.\n"
        "Numbrio keeps all its texts in GBK and converts them with iconv; on glibc the\n"
        "converter is the gconv module GBK.so, which this system lacks.\n",
        stderr);
    // Say it in a window too when there is a display. Without one Qt ends in a
    // fatal error while it starts; that adds nothing to the message above.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtFatalMsg) std::_Exit(kCannotStartStatus);
    });
    QApplication app(argc, argv);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return kCannotStartStatus;  // nobody could close a box there
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Numbrio"),
                    QStringLiteral("Numbrio 无法启动：系统缺少 GBK 编码转换器"
                                   "（C 库 iconv 的 GBK 模块），中文无法正确显示。"));
    numbrio::useDesignLook(box);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.exec();
    return kCannotStartStatus;
}

// A source build on a bare system may have no font with the Chinese
// characters: every caption would be empty boxes.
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
    if (const auto status =
            numbrio::handleCommandLine(argc, argv, std::cout, std::cerr, presets)) {
        return *status;
    }
    if (!numbrio::codepageAvailable()) return refuseWithoutCodepage(argc, argv);

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.numbrio.Numbrio"));
    // The settings window and the messages of start-up come and go before the
    // main window is shown; only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    numbrio::installFonts();
    if (refuseWithoutChineseFont()) return kCannotStartStatus;
    numbrio::MainWindow window;  // creates the drill's lists, released with it
    numbrio::startUp(window.drill(), presets);
    numbrio::centreOnScreen(window);
    window.show();
    return QApplication::exec();
}
