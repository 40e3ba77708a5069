/*
 * Test helpers that route every modal window through one shared hook. whenModalOpens queues
 * answers on it, NoModalWatchdog installs a refusing handler while it lives, and answerMessage
 * combines describeMessage with clickButton into one queued answer. The other helpers act as a
 * pupil would (retype, showActive), check where a window opened, or build report content for
 * report tests.
 */
#include "ui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "design/report_window.h"
#include "rules/codepage.h"
#include "ui/window_frame.h"

namespace numbrio::testing {

namespace {

// The QPointer nulls itself when the application deletes the hook as its child, so a test under a
// later application gets a fresh hook instead of a dangling one.
driver::ModalHook& modalHook() {
    // Made with the application, once a test first needs it, and gone with it.
    static QPointer<driver::ModalHook> hook;
    if (hook == nullptr) {
        hook = new driver::ModalHook;
        hook->setParent(qApp);
    }
    return *hook;
}

}  // namespace

void whenModalOpens(std::function<void(QWidget*)> answer) { modalHook().then(std::move(answer)); }

int dropUnusedModalAnswers() { return modalHook().dropUnused(); }

void clickButton(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    // Reached only when no button's text matched exactly; the failure names the window searched.
    ADD_FAILURE() << "no button " << text.toStdString() << " in "
                  << window->objectName().toStdString();
    window->close();  // so that a modal window's loop ends
}

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
}

bool openedCentred(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    // The frame allowance is added so the whole outer rectangle is centred. For an available width
    // of 1000 and an outer width of 400, x is the area's left plus 300.
    const QSize outer = window.size() + QSize(kFrameWidth, kFrameHeight);
    const QPoint expected = area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                                    (area.height() - outer.height()) / 2);
    EXPECT_EQ(window.pos(), expected) << window.objectName().toStdString();
    return window.pos() == expected;
}

void retype(QWidget* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);  // the pupil clicks into the box first
    // Select all first so typed text replaces the old text; for empty text, Backspace deletes that
    // selection, since typing nothing would leave the old text in place.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        typeInto(edit, text);
    }
}

QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

SeenMessage describeMessage(QWidget* box) {
    SeenMessage seen;
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    // Any other modal is reported as a failure, and the result keeps shown false.
    if (messageBox == nullptr) {
        ADD_FAILURE() << "not a message box: " << box->objectName().toStdString();
        return seen;
    }
    seen.shown = true;
    seen.title = messageBox->windowTitle();
    seen.text = messageBox->text();
    for (const QAbstractButton* button : messageBox->buttons()) seen.buttons << button->text();
    seen.questionIcon = messageBox->icon() == QMessageBox::Question;
    return seen;
}

void answerMessage(const QString& button, SeenMessage* seen) {
    // The lambda holds only the seen pointer, so the caller's SeenMessage must still exist when
    // the box opens.
    whenModalOpens([button, seen](QWidget* box) {
        const SeenMessage described = describeMessage(box);
        if (seen != nullptr) *seen = described;
        clickButton(box, button);
    });
}

NoModalWatchdog::NoModalWatchdog() {
    // The unexpected window is closed so that its loop ends and the test goes on to its next
    // check.
    modalHook().refuseAll([](QWidget* modal) {
        ADD_FAILURE() << "unexpected modal window " << modal->objectName().toStdString() << ": "
                      << messageText(modal).toStdString();
        modal->close();
    });
}

// An empty handler takes the refusal off the shared hook, so later tests are not failed by it.
NoModalWatchdog::~NoModalWatchdog() { modalHook().refuseAll({}); }

QStringList reportFigures(const QWidget* report) {
    QStringList shown;
    // Same order as reportWith's figures, with the verdict label last, so the two lists can be
    // compared.
    for (const char* name :
         {report_design::kQuestions.name, report_design::kAnswered.name, report_design::kRight.name,
          report_design::kWrong.name, report_design::kSeconds.name, report_design::kAverage.name,
          report_design::kScore.name, report_design::kVerdict.name}) {
        shown << control<QLabel>(report, name)->text();
    }
    return shown;
}

// Field by field, not through the report window's own table of figures, so
// that a figure paired with the wrong part of the report there shows.
ReportContent reportWith(const std::array<const char*, 7>& figures, const char* verdict) {
    ReportContent content;
    content.questionCount = figures[0];
    content.answeredCount = figures[1];
    content.rightCount = figures[2];
    content.wrongCount = figures[3];
    content.secondsUsed = figures[4];
    content.average = figures[5];
    content.score = figures[6];
    content.verdict = gbk(verdict);
    return content;
}

ReportContent distinctReport() {
    // Every figure differs from the others, so a figure swapped between two labels changes what is
    // shown.
    return reportWith({"12", "11", "9", "3", "41", "3.4", "75"}, "你才开始学习，不要气馁，加油！");
}

}  // namespace numbrio::testing
