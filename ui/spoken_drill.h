#pragma once
// What a pupil who cannot see the screen hears of a drill through a screen
// reader: each question as it is shown, the last ten seconds, and the report.
#include <QPointer>
#include <QString>
#include <QWidget>

class QDialog;
class QLabel;
class QLineEdit;

namespace numbrio {

struct ReportContent;

// One sentence said the way desktop notifications are: an empty child of the
// window with the notification role, whose showing screen readers read out
// wherever the focus is. Each sentence is a new one, so that no screen reader
// reads a name it kept from the one before; one is on show at a time.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    Announcer(QWidget* window, const QString& sentence);

    const QString& sentence() const { return sentence_; }

  private:
    QString sentence_;
};

// The main window's announcements. The window tells it of its writes; it
// speaks once the operation that wrote has finished, so that a question is
// heard with its number and the answer on show, once.
class SpokenDrill : public QObject {
    Q_OBJECT

  public:
    SpokenDrill(QWidget& window, const QLabel& number, const QLabel& question,
                const QLineEdit& answer);

    void questionShown();
    void countdownShown(const QString& caption);

  private:
    void speakQuestion();
    void say(const QString& sentence);

    QWidget& window_;
    QPointer<Announcer> said_;
    const QLabel& number_;
    const QLabel& question_;
    const QLineEdit& answer_;
    bool questionPending_ = false;
};

// A label tells screen readers of every change of its text, which for the
// countdown would be an announcement every second. The countdown keeps quiet
// (a label with an accessible name of its own sends no such events) and still
// reads out its current text whenever a screen reader asks.
void keepQuiet(QLabel& label);

// Gives the report window the whole report as one sentence, figures and
// verdict, for a screen reader to read when the window opens.
void describeReport(QDialog& window, const ReportContent& content);

}  // namespace numbrio
