// Renders every window of the program to PNG files with the fonts this
// machine has, to look at the layout: numbrio_screenshots OUTPUT_DIR [--dark]
// (--dark: under a dark desktop palette, which the windows must not follow)
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QPixmap>

#include "engine/generation.h"
#include "engine/navigation.h"
#include "engine/report.h"
#include "engine/review.h"
#include "rules/codepage.h"
#include "rules/numbers.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/settings_window.h"

namespace {

using namespace numbrio;

void save(QWidget& window, const QDir& dir, const QString& name) {
    window.show();
    QApplication::processEvents();
    window.grab().save(dir.filePath(name + QStringLiteral(".png")));
    window.hide();
}

// The report of a drill of `count` questions at 4 seconds, `answered` of them
// answered, `wrong` graded wrong, `remaining` seconds left.
ReportContent report(int count, int answered, int wrong, int remaining) {
    DrillSession session;
    for (int i = 0; i < count; ++i) session.records.append({"1+1", "2", "2", i < answered});
    session.allowedSeconds = count * 4;
    session.remainingSeconds = remaining;
    session.score = 100.0;
    for (int i = 0; i < wrong; ++i) {
        session.wrongRecords.append({"1+1", "2"});
        session.score -= 100.0 / count;
    }
    return fillReport(session);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFonts();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (argc > 2 && QByteArray(argv[2]) == "--dark") {
        QApplication::setPalette(QPalette(QColor(60, 60, 60), QColor(40, 40, 40)));
    }

    MainWindow window;
    Drill& drill = window.drill();
    drill.settings = {0, 10, QuestionKinds::AddSub, 4, 10};
    seedRandom(drill.random, 2024);
    {
        SettingsWindow settings(drill.settings, window);
        save(settings, dir, QStringLiteral("settings"));
    }
    window.setText(Ctl::CountBox, intToText(10));
    generateDrill(drill);
    window.setTimerPeriod(0);
    window.setText(Ctl::Countdown, gbk("剩余时间：37秒"));
    save(window, dir, QStringLiteral("main"));

    const struct {
        const char* name;
        int count, answered, wrong, remaining;
    } reports[] = {
        {"report-full", 10, 10, 0, 12},
        {"report-middling", 10, 10, 2, 3},
        {"report-failing", 15, 9, 8, 0},
        {"report-nothing-done", 10, 0, 10, 0},
    };
    for (const auto& r : reports) {
        ReportWindow dialog(report(r.count, r.answered, r.wrong, r.remaining));
        save(dialog, dir, QString::fromLatin1(r.name));
    }
    {
        // The widest text each figure can get within the accepted limits
        // (100000 questions, 25 seconds each), all at once.
        ReportContent widest = report(10, 10, 2, 3);
        widest.questionCount = widest.answeredCount = gbk("100000");
        widest.rightCount = widest.wrongCount = gbk("100000");
        widest.secondsUsed = gbk("2500000");
        widest.average = gbk("1249999.5");
        widest.score = gbk("66.7");
        ReportWindow dialog(widest);
        save(dialog, dir, QStringLiteral("report-widest"));
    }

    drill.session.wrongRecords.clear();
    for (int i = 1; i <= 12; ++i) {
        QuestionRecord wrong = drill.session.records.at((i - 1) % 10 + 1);
        wrong.givenAnswer = i % 4 == 0 ? Text{} : intToText(i);
        drill.session.wrongRecords.append(wrong);
    }
    window.setText(Ctl::WrongListToggle, gbk("列出错题"));
    toggleWrongList(drill);
    save(window, dir, QStringLiteral("main-wrong-list"));
    return 0;
}
