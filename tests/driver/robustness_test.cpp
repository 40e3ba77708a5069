// Through the real windows: the countdown running out on top of an open
// window, the count box changed during a drill, answers pasted with
// characters GBK cannot hold, counts far beyond any drill reaching grading,
// and time allowances at the bottom of the integer range.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <memory>

#include "design/main_window.h"
#include "design/report_window.h"
#include "design/settings_window.h"
#include "engine/generation.h"
#include "engine/startup.h"
#include "harness.h"
#include "rules/codepage.h"
#include "ui/main_window.h"
#include "ui/number_edit.h"
#include "ui/text_bridge.h"

namespace numbrio::driver {
namespace {

const QString kTimeUp = QStringLiteral("时间到了！\n自动交卷！");

// What a modal window shows, for the record of what opened.
QString shown(const QWidget* window) {
    const QString text = messageText(window);
    return text.isEmpty() ? window->objectName() : text;
}

QString labelText(const QWidget* window, const char* name) {
    const auto* label = window->findChild<QLabel*>(QString::fromUtf8(name));
    return label != nullptr ? label->text()
                            : QStringLiteral("(no %1)").arg(QString::fromUtf8(name));
}

// A main window as start-up leaves it before the first drill, shown and
// active; its countdown ticks only when the test delivers a tick, and every
// modal window must be one the test waits for.
class Robustness : public ::testing::Test {
  protected:
    Robustness() {
        d.settings = {0, 10, QuestionKinds::AddSub, 4, 0};
        w.show();
        activate(&w);
    }
    ~Robustness() override {
        EXPECT_TRUE(hook.allTaken()) << "a window the test waited for never opened";
    }

    template <class T = QWidget>
    T* get(const char* name) {
        T* found = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QWidget* answerBox() { return get(design(Ctl::AnswerBox).name); }
    QWidget* countBox() { return get(design(Ctl::CountBox).name); }
    void click(const char* name) { QTest::mouseClick(get(name), Qt::LeftButton); }

    // Everything in the box replaced by typing, as a pupil does it.
    static void retype(QWidget* edit, const QString& text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeInto(edit, text);
    }
    // Typed into the count box, which is tidied as the focus moves on.
    void setCount(const QString& count) {
        retype(countBox(), count);
        QTest::keyClick(countBox(), Qt::Key_Tab);
    }
    void generate(int count) {
        setCount(QString::number(count));
        click(design(Ctl::Generate).name);
        ASSERT_EQ(d.session.records.length(), count);
    }
    void answer(const QString& text) {
        retype(answerBox(), text);
        QTest::keyClick(answerBox(), Qt::Key_Return);
    }
    QString correct(int question) {
        return toQString(d.session.records.at(question).correctAnswer);
    }
    // Ticks until the countdown stops: the time-out has handed in.
    void runOutOfTime() {
        while (gate.tick()) {
        }
    }
    void rightPressOnGenerate() {
        QWidget* generate = get(design(Ctl::Generate).name);
        const QPoint middle = generate->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, middle, generate->mapToGlobal(middle),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(generate, &press);
    }
    void chooseSettingsFromTheMenu() {
        rightPressOnGenerate();
        QMenu& menu = w.settingsMenu();
        ASSERT_TRUE(menu.isVisible());
        QTest::mouseClick(&menu, Qt::LeftButton, {},
                          menu.actionGeometry(menu.actions().value(0)).center());
    }

    // Handlers for the next modal windows: each notes what it showed.
    void thenPress(const char* caption) {
        hook.then([this, caption](QWidget* modal) {
            opened << shown(modal);
            QPushButton* button = buttonWithText(modal, QString::fromUtf8(caption));
            ASSERT_NE(button, nullptr) << caption << " in " << shown(modal).toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
        });
    }
    // The report: its figures 一共, 做对, 错了, 做了 and the verdict.
    void thenReport() {
        hook.then([this](QWidget* report) {
            opened << shown(report);
            for (const char* name : {report_design::kQuestions.name, report_design::kRight.name,
                                     report_design::kWrong.name, report_design::kAnswered.name,
                                     report_design::kVerdict.name}) {
                figures << labelText(report, name);
            }
            QTest::mouseClick(buttonWithText(report, QStringLiteral("确定")), Qt::LeftButton);
        });
    }
    void thenTimeOut() {
        thenPress("确定");
        thenReport();
    }

    // The lines of the wrong-answer list, once it is opened.
    QStringList wrongListLines() {
        click(design(Ctl::WrongListToggle).name);
        EXPECT_EQ(get<QPushButton>(design(Ctl::WrongListToggle).name)->text(),
                  QStringLiteral("关闭错题"));
        QStringList lines = get<QPlainTextEdit>(design(Ctl::WrongList).name)
                                ->toPlainText()
                                .split(QLatin1Char('\n'));
        EXPECT_EQ(lines.takeLast(), QString()) << "the last line ends with a line break";
        return lines;
    }

    void expectGradedOnce() {
        EXPECT_EQ(d.gradings, 1u);
        EXPECT_FALSE(w.countdownTimer().isActive());
        EXPECT_FALSE(get(design(Ctl::HandIn).name)->isEnabled());
        EXPECT_TRUE(get(design(Ctl::WrongListToggle).name)->isEnabled());
    }

    MainWindow w;
    Drill& d = w.drill();
    TickGate gate{w.countdownTimer()};
    ModalHook hook{[](QWidget* modal) {
        ADD_FAILURE() << "unexpected window: " << shown(modal).toStdString();
        modal->close();
    }};
    QStringList opened;   // every modal window, in the order of opening
    QStringList figures;  // of every report
};

// --- The countdown runs out while a window is open -------------------------

enum class Opener { HandIn, EmptyAnswer, ZeroCount, SettingsMenu };
enum class Reply { Ok, Yes, No, Escape, CloseBox };

struct OnTopCase {
    const char* name;
    int answered;  // questions of three answered right first
    Opener opener;
    const char* shows;
    Reply reply;  // to the opened window, once the report is closed
    int wrong;
};

void PrintTo(const OnTopCase& c, std::ostream* out) { *out << c.name; }

class TimeOutOnTop : public Robustness, public ::testing::WithParamInterface<OnTopCase> {};

// The time-out runs to its end (message, grading, report) on top of the open
// window; the operation that opened it then resumes without grading again or
// touching the graded drill, however the window is answered.
TEST_P(TimeOutOnTop, GradesOnceAndTheResumedOperationChangesNothing) {
    const OnTopCase& c = GetParam();
    generate(3);
    for (int i = 1; i <= c.answered; ++i) answer(correct(i));

    hook.then([this, &c](QWidget* window) {
        opened << shown(window);
        thenTimeOut();
        runOutOfTime();
        EXPECT_EQ(d.gradings, 1u) << "graded while " << c.shows << " was open";
        switch (c.reply) {
            case Reply::Ok:
                QTest::mouseClick(buttonWithText(window, QStringLiteral("确定")), Qt::LeftButton);
                break;
            case Reply::Yes:
                QTest::mouseClick(buttonWithText(window, QStringLiteral("是")), Qt::LeftButton);
                break;
            case Reply::No:
                QTest::mouseClick(buttonWithText(window, QStringLiteral("否")), Qt::LeftButton);
                break;
            case Reply::Escape:
                pressEscape(window);
                break;
            case Reply::CloseBox:
                window->close();
                break;
        }
    });
    switch (c.opener) {
        case Opener::HandIn:
            click(design(Ctl::HandIn).name);
            break;
        case Opener::EmptyAnswer:
            answer({});
            break;
        case Opener::ZeroCount:
            setCount(QStringLiteral("0"));
            click(design(Ctl::Generate).name);
            break;
        case Opener::SettingsMenu:
            chooseSettingsFromTheMenu();
            break;
    }

    EXPECT_EQ(opened, QStringList({QString::fromUtf8(c.shows), kTimeUp, "ReportWindow"}));
    expectGradedOnce();
    EXPECT_EQ(d.session.wrongRecords.length(), c.wrong);
    EXPECT_EQ(d.session.records.length(), 3);
    EXPECT_EQ(answeredCount(d.session), c.answered);
}

const OnTopCase kOnTop[] = {
    {"RefusalAnsweredOk", 1, Opener::HandIn, "你还有2题没做，不可以交卷！", Reply::Ok, 2},
    {"ConfirmationAnsweredYesLate", 3, Opener::HandIn, "你确认交卷吗？", Reply::Yes, 0},
    {"ConfirmationAnsweredNo", 3, Opener::HandIn, "你确认交卷吗？", Reply::No, 0},
    {"ConfirmationEscaped", 3, Opener::HandIn, "你确认交卷吗？", Reply::Escape, 0},
    {"ConfirmationClosed", 3, Opener::HandIn, "你确认交卷吗？", Reply::CloseBox, 0},
    {"EnterAnswerMessage", 1, Opener::EmptyAnswer, "请输入答案", Reply::Ok, 2},
    // The count box reads 0 by then; the grading counts the drill on show.
    {"ZeroCountMessage", 1, Opener::ZeroCount, "题目数不可为0", Reply::Ok, 2},
    {"SettingsConfirmed", 1, Opener::SettingsMenu, "SettingsWindow", Reply::Ok, 2},
    {"SettingsEscaped", 1, Opener::SettingsMenu, "SettingsWindow", Reply::Escape, 2},
};

INSTANTIATE_TEST_SUITE_P(Windows, TimeOutOnTop, ::testing::ValuesIn(kOnTop),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The count box changed during a drill ------------------------------------

class CountChanged : public Robustness, public ::testing::WithParamInterface<const char*> {};

// Of three questions the first is answered right; then the count box is
// changed, the pupil moves on, answers, hands in and, when refused, runs out
// of time. The box chooses the next drill: navigation, the refusal, grading
// and the report stay with the three questions on show.
TEST_P(CountChanged, NavigationAnsweringAndGradingStayWithTheDrillOnShow) {
    generate(3);
    answer(correct(1));
    setCount(QString::fromUtf8(GetParam()));
    for (int i = 0; i < 4; ++i) click(design(Ctl::Next).name);
    EXPECT_EQ(get<QLabel>(design(Ctl::QuestionNumber).name)->text(),
              QStringLiteral("第3题，共3题"));

    answer(QStringLiteral("-1"));  // never right: no question has a negative answer
    EXPECT_EQ(answeredCount(d.session), 2);
    EXPECT_EQ(d.session.records.length(), 3);

    thenPress("确定");
    click(design(Ctl::HandIn).name);
    EXPECT_EQ(d.gradings, 0u);
    thenTimeOut();
    runOutOfTime();
    EXPECT_EQ(opened.value(0), QStringLiteral("你还有1题没做，不可以交卷！"));
    figures.removeLast();  // the verdict
    EXPECT_EQ(figures, QStringList({"3", "1", "2", "2"}));
    expectGradedOnce();
    EXPECT_EQ(d.session.records.length(), 3);
    EXPECT_EQ(wrongListLines().size(), 2);
}

// One count through the real count box; which counts the drill on show
// ignores is the engine's table (CountChangedDuringADrill).
INSTANTIATE_TEST_SUITE_P(Counts, CountChanged, ::testing::Values("2"), [](const auto& info) {
    const std::string box = info.param;
    return box[0] == '-' ? "Minus" + box.substr(1) : "Box" + box;
});

// Start-up with the settings window closed leaves no drill and no time, so
// 交卷 grades at once: a drill of no questions, whatever the count box says.
TEST_F(Robustness, HandInBeforeAnyDrillWithTheLargestCount) {
    MainWindow fresh;
    Drill& drill = fresh.drill();
    hook.then([](QWidget* settings) { pressEscape(settings); });
    thenPress("确定");  // 题目数不可为0
    startUp(drill);
    fresh.show();
    activate(&fresh);
    auto* box = fresh.findChild<QWidget*>(QString::fromUtf8(design(Ctl::CountBox).name));
    retype(box, QStringLiteral("2147483647"));
    QTest::keyClick(box, Qt::Key_Tab);

    thenReport();
    QTest::mouseClick(fresh.findChild<QWidget*>(QString::fromUtf8(design(Ctl::HandIn).name)),
                      Qt::LeftButton);

    EXPECT_EQ(opened, QStringList({QStringLiteral("题目数不可为0"), "ReportWindow"}));
    EXPECT_EQ(figures.value(4), QStringLiteral("本次练习没有做！！！"));
    EXPECT_EQ(drill.gradings, 1u);
    EXPECT_EQ(drill.session.wrongRecords.length(), 0);
}

// --- A main window destroyed while shown --------------------------------------

// A window destroyed while shown hides as it goes, so the focused count box
// loses the focus and tidies its text ("007" to "7"); the change it reports
// must not reach the window's drill, which is gone by then. Reaching it is a
// member call on a window already destroyed down to its QWidget, which the
// sanitizer build (NUMBRIO_SANITIZE, UBSan's vptr check) stops on.
TEST_F(Robustness, DestroyingAShownWindowWithTheCountBoxFocused) {
    auto fresh = std::make_unique<MainWindow>();
    fresh->show();
    activate(fresh.get());
    auto* box = fresh->findChild<NumberEdit*>(QString::fromUtf8(design(Ctl::CountBox).name));
    retype(box, QStringLiteral("007"));
    ASSERT_TRUE(box->hasFocus());
    int changesOnTheWayOut = 0;
    QObject::connect(box, &NumberEdit::changed, [&] { ++changesOnTheWayOut; });
    fresh.reset();
    ASSERT_GE(changesOnTheWayOut, 1) << "the count box no longer tidies on the way out";
}

// --- A time allowance beyond the countdown ------------------------------------

struct AllowanceCase {
    const char* name;
    const char* seconds;  // typed into the settings window
    int count;
};

void PrintTo(const AllowanceCase& c, std::ostream* out) { *out << c.name; }

class AllowanceBeyondTheCountdown : public Robustness,
                                    public ::testing::WithParamInterface<AllowanceCase> {};

// Count × seconds beyond 32 bits would wrap, to a drill that times out at its
// first tick: the drill is refused instead, and nothing starts.
TEST_P(AllowanceBeyondTheCountdown, IsRefused) {
    const AllowanceCase& c = GetParam();
    hook.then([this, &c](QWidget* settings) {
        opened << shown(settings);
        retype(settings->findChild<QComboBox*>(QString::fromUtf8(settings_design::kSeconds.name))
                   ->lineEdit(),
               QString::fromUtf8(c.seconds));
        QTest::mouseClick(buttonWithText(settings, QStringLiteral("确定")), Qt::LeftButton);
    });
    chooseSettingsFromTheMenu();
    thenPress("确定");
    setCount(QString::number(c.count));
    click(design(Ctl::Generate).name);

    EXPECT_EQ(opened,
              QStringList({"SettingsWindow", QStringLiteral("总时间不可超过2147483647秒")}));
    EXPECT_EQ(d.session.records.length(), 0);
    EXPECT_FALSE(w.countdownTimer().isActive());
    EXPECT_EQ(d.gradings, 0u);
    EXPECT_EQ(w.focusWidget(), countBox());
}

const AllowanceCase kAllowances[] = {
    {"ProductTwoToThe31", "1073741824", 2},
    {"ProductOneAboveTwoToThe31", "715827883", 3},
    {"LargestDrillAt25000Seconds", "25000", 100000},
};

INSTANTIATE_TEST_SUITE_P(Seconds, AllowanceBeyondTheCountdown, ::testing::ValuesIn(kAllowances),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Answers with characters GBK cannot hold ----------------------------------

struct PastedCase {
    const char* name;
    QString pasted;
    const char* stored;  // as UTF-8
};

void PrintTo(const PastedCase& c, std::ostream* out) { *out << c.name; }

class PastedAnswer : public Robustness, public ::testing::WithParamInterface<PastedCase> {};

// The answer is kept in GBK, where such a character becomes "?": the pupil
// sees the "?" when the question comes back, and grading takes it as an
// ordinary wrong answer.
TEST_P(PastedAnswer, KeepsWhatGbkCannotHoldAsAQuestionMark) {
    const PastedCase& c = GetParam();
    d.settings.minOperand = d.settings.maxOperand = 6;
    generate(1);
    const QString question = toQString(d.session.records.at(1).question);

    QTest::mouseClick(answerBox(), Qt::LeftButton);
    pasteInto(answerBox(), c.pasted, true);
    QTest::keyClick(answerBox(), Qt::Key_Return);

    EXPECT_EQ(gbkToUtf8(d.session.records.at(1).givenAnswer), c.stored);
    EXPECT_EQ(answeredCount(d.session), 1);
    EXPECT_EQ(get<QLineEdit>(design(Ctl::AnswerBox).name)->text(), QString::fromUtf8(c.stored));
    EXPECT_EQ(get<QPushButton>(design(Ctl::Answer).name)->text(), QStringLiteral("修改"));

    thenPress("是");
    thenReport();
    click(design(Ctl::HandIn).name);
    EXPECT_EQ(figures.mid(0, 4), QStringList({"1", "0", "1", "1"}));
    EXPECT_EQ(wrongListLines(),
              QStringList({question + "=" + correct(1) + QStringLiteral("    你的答案") +
                           QString::fromUtf8(c.stored)}));
}

const PastedCase kPasted[] = {
    {"Emoji", QStringLiteral("😀"), "?"},
    {"DigitsThenEmoji", QStringLiteral("12😀"), "12?"},
    {"ExtensionBIdeograph", QStringLiteral("𠀀"), "?"},
    {"Hangul", QStringLiteral("한"), "?"},
    {"LoneSurrogate", QString(QChar(static_cast<char16_t>(0xD83D))), "?"},
    {"ChineseGbkHolds", QStringLiteral("十二"), "十二"},
};

INSTANTIATE_TEST_SUITE_P(Texts, PastedAnswer, ::testing::ValuesIn(kPasted),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numbrio::driver
