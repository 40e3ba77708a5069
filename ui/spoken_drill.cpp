#include "ui/spoken_drill.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <chrono>

#include "design/report_window.h"
#include "design/spoken_sentences.h"
#include "engine/grading.h"
#include "engine/report.h"
#include "ui/text_bridge.h"

namespace numbrio {
namespace {

// A widget that screen readers know by a text of its own, given by `name`.
template <typename W, QString (*name)(const W&)>
class NamedAccessible : public QAccessibleWidget {
  public:
    NamedAccessible(W* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return name(*static_cast<const W*>(widget()));
        return QAccessibleWidget::text(t);
    }
};

QString sentenceOf(const Announcer& announcer) { return announcer.sentence(); }
QString textOf(const QLabel& label) { return label.text(); }

using AnnouncerAccessible = NamedAccessible<Announcer, sentenceOf>;
using QuietLabelAccessible = NamedAccessible<QLabel, textOf>;

QAccessibleInterface* announcerFactory(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer, QAccessible::Notification);
    return nullptr;
}

constexpr const char* kQuietLabel = "quietLabel";

QAccessibleInterface* quietLabelFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || !label->property(kQuietLabel).toBool()) return nullptr;
    return new QuietLabelAccessible(label, QAccessible::StaticText);
}

constexpr std::chrono::seconds kReadableAfterReplaced{30};

}  // namespace

Announcer::Announcer(QWidget* window, const QString& sentence)
    : QWidget(window), sentence_(sentence) {
    static const bool installed = (QAccessible::installFactory(announcerFactory), true);
    (void)installed;
    setObjectName(QStringLiteral("朗读"));
    setGeometry(0, 0, 1, 1);  // draws nothing, takes no input
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

SpokenDrill::SpokenDrill(QWidget& window, const QLabel& number, const QLabel& question,
                         const QLineEdit& answer)
    : QObject(&window), window_(window), number_(number), question_(question), answer_(answer) {}

void SpokenDrill::say(const QString& sentence) {
    // A screen reader asks for a notification's sentence only when it gets
    // round to the event, which on a busy machine, or with a quick pupil,
    // can be after the next sentence is said: deleted at once, the replaced
    // one would then be read as a bare "notification". It is hidden, and
    // stays readable a while.
    if (said_ != nullptr) {
        said_->hide();
        QTimer::singleShot(kReadableAfterReplaced, said_.data(), &QObject::deleteLater);
    }
    said_ = new Announcer(&window_, sentence);
    // Said while the window is still hidden, it is heard when the window shows.
    said_->show();
}

void SpokenDrill::questionShown() {
    if (questionPending_) return;
    questionPending_ = true;
    QTimer::singleShot(0, this, &SpokenDrill::speakQuestion);
}

void SpokenDrill::speakQuestion() {
    questionPending_ = false;
    say(QString::fromStdString(questionSentence(number_.text().toStdString(),
                                                question_.text().toStdString(),
                                                answer_.text().toStdString())));
}

void SpokenDrill::countdownShown(const QString& caption) {
    // Made on first use, not at start-up, where converting it would unpack the
    // code page's table before the first window is drawn.
    static const QString lastSecondsCaption = toQString(remainingTimeCaption(kLastSeconds));
    if (caption == lastSecondsCaption) say(QString::fromStdString(kLastSecondsSentence));
}

void keepQuiet(QLabel& label) {
    static const bool installed = (QAccessible::installFactory(quietLabelFactory), true);
    (void)installed;
    label.setProperty(kQuietLabel, true);
    label.setAccessibleName(QStringLiteral("剩余时间"));
    // An interface made for the label before it was marked would be kept in
    // the toolkit's cache; drop it so that the quiet one is made instead.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&label);
    if (made != nullptr && dynamic_cast<QuietLabelAccessible*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void describeReport(QDialog& window, const ReportContent& content) {
    const QString verdict = toQString(content.verdict);
    if (content.nothingDone) {
        window.setAccessibleDescription(verdict);
        return;
    }
    const QString figures = QString::fromStdString(reportSentence(content));
    // The sentence frame reads as its filled-in sentence, not as the blanks
    // the figures cover.
    if (auto* frame = window.findChild<QLabel*>(QString::fromUtf8(report_design::kFrame.name))) {
        frame->setAccessibleName(figures);
    }
    window.setAccessibleDescription(figures + verdict);
}

}  // namespace numbrio
