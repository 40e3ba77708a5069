// What a screen reader is told during a drill: the notifications the main
// window shows, and the report window's description.
#include "ui/spoken_drill.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <vector>

#include "design/main_window.h"
#include "design/report_window.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/navigation.h"
#include "engine/report.h"
#include "rules/codepage.h"
#include "ui/main_window.h"
#include "ui/number_edit.h"
#include "ui/report_window.h"
#include "ui/text_bridge.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::control;
using testing::NoModalWatchdog;
using testing::reportWith;
using testing::typeInto;

// Every sentence the window's notification shows with, in order. Screen
// readers hear a notification when it shows (the accessibility bridge turns
// the showing into their event; tests/a11y checks that end of it).
class HeardNotifications : public QObject {
  public:
    explicit HeardNotifications(QWidget& window) : window_(window) {
        qApp->installEventFilter(this);
    }
    QStringList take() {
        QApplication::processEvents();  // announcements wait for the operation to end
        return std::exchange(heard_, {});
    }
    // Every notification shown so far, while it exists.
    std::vector<QPointer<Announcer>> told;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* announcer = qobject_cast<Announcer*>(watched);
        if (announcer == nullptr || event->type() != QEvent::Show) return false;
        EXPECT_EQ(announcer->window(), &window_);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(),
                  QAccessible::Notification);
        int onShow = 0;
        for (const Announcer* shown : window_.findChildren<Announcer*>()) {
            onShow += shown->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(onShow, 1) << "one sentence at a time";
        heard_ << announcer->sentence();
        told.emplace_back(announcer);
        return false;
    }

  private:
    QWidget& window_;
    QStringList heard_;
};

class SpokenDrillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        d.settings = {0, 10, QuestionKinds::AddSub, 4, 0};
        w.show();
        answerBox = control<NumberEdit>(&w, design(Ctl::AnswerBox).name);
    }
    QString question(int i) const { return toQString(d.session.records.at(i).question); }

    MainWindow w;
    Drill& d = w.drill();
    NumberEdit* answerBox = nullptr;
    NoModalWatchdog noBox;
};

TEST_F(SpokenDrillTest, EachQuestionShownIsReadOnceWithItsNumber) {
    HeardNotifications heard(w);
    control<NumberEdit>(&w, design(Ctl::CountBox).name)->writeText("3");
    generateDrill(d);
    EXPECT_EQ(heard.take(), QStringList{QStringLiteral("第1题，共3题：") + question(1)});

    typeInto(answerBox, "5");
    QTest::keyClick(answerBox, Qt::Key_Return);
    EXPECT_EQ(heard.take(), QStringList{QStringLiteral("第2题，共3题：") + question(2)});

    goPrevious(d);
    EXPECT_EQ(heard.take(), QStringList{QStringLiteral("第1题，共3题：") + question(1) +
                                        QStringLiteral("，答案5")});
    goPrevious(d);  // at the first question already: shown again, read again
    EXPECT_EQ(heard.take().size(), 1);

    // Typing and revising are the pupil's own doing: nothing is announced.
    typeInto(answerBox, "6");
    QTest::keyClick(answerBox, Qt::Key_Return);
    EXPECT_EQ(heard.take(), QStringList{});
}

// A screen reader may ask for a notification's sentence after the next one
// has been said (a quick pupil, a busy machine): the one replaced still
// answers with its sentence, out of sight.
TEST_F(SpokenDrillTest, AReplacedSentenceCanStillBeRead) {
    HeardNotifications heard(w);
    control<NumberEdit>(&w, design(Ctl::CountBox).name)->writeText("3");
    generateDrill(d);
    ASSERT_EQ(heard.take().size(), 1);
    typeInto(answerBox, "5");
    QTest::keyClick(answerBox, Qt::Key_Return);
    ASSERT_EQ(heard.take().size(), 1);
    ASSERT_EQ(heard.told.size(), 2u);
    const QPointer<Announcer>& first = heard.told.front();
    ASSERT_FALSE(first.isNull()) << "the first question's notification is gone";
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name),
              QStringLiteral("第1题，共3题：") + question(1));
}

TEST_F(SpokenDrillTest, CountdownSpeaksOnlyAtTenSecondsLeft) {
    control<NumberEdit>(&w, design(Ctl::CountBox).name)->writeText("3");
    generateDrill(d);
    w.setTimerPeriod(0);
    QApplication::processEvents();
    HeardNotifications heard(w);
    QStringList spoken;
    std::vector<int> spokenAt;  // the seconds left when something was said
    d.session.remainingSeconds = 13;
    for (int tick = 0; tick < 12; ++tick) {  // 12 seconds left down to 1
        countdownTick(d);
        const QStringList said = heard.take();
        if (!said.isEmpty()) spokenAt.push_back(d.session.remainingSeconds);
        spoken += said;
    }
    EXPECT_EQ(spoken, QStringList{QStringLiteral("还剩10秒")});
    EXPECT_EQ(spokenAt, std::vector<int>{10});
}

TEST(SpokenReport, DescriptionHoldsTheFiguresAndTheVerdict) {
    const ReportContent content =
        reportWith({"10", "9", "8", "2", "31", "3.4", "80"}, "你很不错，继续加油争取满分！");
    ReportWindow window(content);
    describeReport(window, content);
    EXPECT_EQ(window.accessibleDescription(),
              QStringLiteral("一共10道题，做了9道。你做对8道，错了2道！用时31秒，平均每题3.4秒。"
                             "最后得分是80分。你很不错，继续加油争取满分！"));
    EXPECT_EQ(control<QLabel>(&window, report_design::kFrame.name)->accessibleName(),
              QStringLiteral("一共10道题，做了9道。你做对8道，错了2道！用时31秒，平均每题3.4秒。"
                             "最后得分是80分。"));

    ReportContent nothing;
    nothing.nothingDone = true;
    nothing.verdict = gbk("本次练习没有做！！！");
    ReportWindow empty(nothing);
    describeReport(empty, nothing);
    EXPECT_EQ(empty.accessibleDescription(), QStringLiteral("本次练习没有做！！！"));
}

}  // namespace
}  // namespace numbrio
