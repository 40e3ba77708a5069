// The yardstick for start-up: a bare Qt Widgets window showing one line of
// Chinese in the font the program's settings window uses.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    QLabel window(QStringLiteral("最小数最大数秒做1道题加减乘除题目数确定"));
    window.setWindowTitle(QStringLiteral("Numbrio bare window"));
    window.show();
    return QApplication::exec();
}
