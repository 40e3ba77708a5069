#include "ui/settings_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "design/settings_window.h"
#include "tests/engine/settings_printer.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::answerMessage;
using testing::control;
using testing::NoModalWatchdog;
using testing::retype;
using testing::SeenMessage;
using testing::showActive;
using testing::typeInto;

// The settings as start-up leaves them before the window opens.
constexpr DrillSettings kStartUp{0, 10, QuestionKinds::AddSub, 4, 0};

// One settings window, open and active as the pupil sees it.
class SettingsWindowTest : public ::testing::Test {
  protected:
    void open() {
        window = std::make_unique<SettingsWindow>(settings, boxes);
        showActive(*window);
    }
    QLineEdit* edit(const char* name) { return control<QLineEdit>(window.get(), name); }
    QComboBox* seconds() {
        return control<QComboBox>(window.get(), settings_design::kSeconds.name);
    }
    QCheckBox* check(const char* name) { return control<QCheckBox>(window.get(), name); }
    void clickCheck(const char* name) {
        QCheckBox* box = check(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    void clickOk() {
        QTest::mouseClick(control<QPushButton>(window.get(), settings_design::kOk.name),
                          Qt::LeftButton);
    }
    // Types a new value into every field and flips both kinds.
    void changeEverything() {
        retype(edit(settings_design::kMinimum.name), "3");
        retype(edit(settings_design::kMaximum.name), "17");
        retype(seconds()->lineEdit(), "7");
        clickCheck(settings_design::kKindCheckBoxes[0].name);
        clickCheck(settings_design::kKindCheckBoxes[1].name);
        retype(edit(settings_design::kCount.name), "20");
    }

    DrillSettings settings = kStartUp;
    QtMessageBoxes boxes;
    std::unique_ptr<SettingsWindow> window;
};

// The seconds box offers the designed choices, and the pupil may type others.
TEST_F(SettingsWindowTest, SecondsBoxOffersTheDesignedChoices) {
    open();
    QComboBox* combo = seconds();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    EXPECT_EQ(items, QString("3 4 5 6 8 10 12 15 20 25").split(' '));
    EXPECT_TRUE(combo->isEditable());
    // Writing the seconds into the edit field leaves the list's selection alone.
    EXPECT_EQ(combo->currentIndex(), 0);
}

struct FillCase {
    const char* name;
    DrillSettings settings;
    QString minimum, maximum, seconds;
    bool addSub, mulDiv;
};

class SettingsWindowFill : public ::testing::TestWithParam<FillCase> {};

// Each box shows its own setting; which boxes a kinds value checks, and the
// count's "10", are the engine's table (FillSettings).
TEST_P(SettingsWindowFill, ShowsTheCurrentSettings) {
    const FillCase& c = GetParam();
    DrillSettings settings = c.settings;
    QtMessageBoxes boxes;
    SettingsWindow window(settings, boxes);
    EXPECT_EQ(control<QLineEdit>(&window, settings_design::kMinimum.name)->text(), c.minimum);
    EXPECT_EQ(control<QLineEdit>(&window, settings_design::kMaximum.name)->text(), c.maximum);
    EXPECT_EQ(control<QComboBox>(&window, settings_design::kSeconds.name)->currentText(),
              c.seconds);
    EXPECT_EQ(control<QCheckBox>(&window, settings_design::kKindCheckBoxes[0].name)->isChecked(),
              c.addSub);
    EXPECT_EQ(control<QCheckBox>(&window, settings_design::kKindCheckBoxes[1].name)->isChecked(),
              c.mulDiv);
    EXPECT_EQ(control<QLineEdit>(&window, settings_design::kCount.name)->text(), "10");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsWindowFill,
    ::testing::Values(
        FillCase{"StartUp", kStartUp, "0", "10", "4", true, false},
        FillCase{"MulDiv", {-5, 30, QuestionKinds::MulDiv, 12, 20}, "-5", "30", "12", false, true}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(SettingsWindowTest, OkStoresEachFieldIntoItsOwnSetting) {
    open();
    NoModalWatchdog noBox;
    changeEverything();  // 加减 off, 乘除 on
    clickOk();
    EXPECT_EQ(settings, (DrillSettings{3, 17, QuestionKinds::MulDiv, 7, 20}));
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
}

struct KindsCase {
    const char* name;
    bool clickAddSub, clickMulDiv;  // from the start-up state: 加减 checked
    std::int32_t kinds;             // 0: refused
};

class SettingsWindowKinds : public SettingsWindowTest,
                            public ::testing::WithParamInterface<KindsCase> {};

// Clicking the boxes stores their kinds, or is refused with the window left
// open; which boxes give which kinds is the engine's table (ApplySettings).
TEST_P(SettingsWindowKinds, CheckBoxesChooseTheKinds) {
    const KindsCase& c = GetParam();
    open();
    retype(edit(settings_design::kMinimum.name), "2");
    retype(edit(settings_design::kMaximum.name), "9");
    if (c.clickAddSub) clickCheck(settings_design::kKindCheckBoxes[0].name);
    if (c.clickMulDiv) clickCheck(settings_design::kKindCheckBoxes[1].name);
    if (c.kinds != 0) {
        NoModalWatchdog noBox;
        clickOk();
        EXPECT_EQ(settings, (DrillSettings{2, 9, c.kinds, 4, 10}));
        EXPECT_FALSE(window->isVisible());
        return;
    }
    SeenMessage seen;
    answerMessage(QStringLiteral("确定"), &seen);
    clickOk();
    EXPECT_EQ(seen.text, QStringLiteral("请选择题目类型"));
    EXPECT_EQ(seen.title, QStringLiteral(" "));
    // The range is already stored; the rest keeps its old values.
    EXPECT_EQ(settings, (DrillSettings{2, 9, QuestionKinds::AddSub, 4, 0}));
    EXPECT_TRUE(window->isVisible());
    window->close();
    EXPECT_EQ(settings, (DrillSettings{2, 9, QuestionKinds::AddSub, 4, 0}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsWindowKinds,
                         ::testing::Values(KindsCase{"MulDiv", true, true, QuestionKinds::MulDiv},
                                           KindsCase{"Neither", true, false, 0}),
                         [](const ::testing::TestParamInfo<KindsCase>& info) {
                             return info.param.name;
                         });

// Which empty bound is named is the engine's table (RefusedSettings); here,
// that a refusal leaves the window open with its texts and its focus.
TEST_F(SettingsWindowTest, AnEmptyBoundIsRefusedAndNothingIsStored) {
    struct Case {
        const char* name;
        QString minimum, maximum;
        QString message;
    };
    const Case cases[] = {
        {"largest empty", "3", "", QStringLiteral("请正确输入最大数！")},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        retype(edit(settings_design::kMinimum.name), c.minimum);
        retype(edit(settings_design::kMaximum.name), c.maximum);
        clickCheck(settings_design::kKindCheckBoxes[1].name);
        SeenMessage seen;
        answerMessage(QStringLiteral("确定"), &seen);
        clickOk();
        EXPECT_EQ(seen.text, c.message);
        EXPECT_EQ(seen.title, QStringLiteral("信息："));
        EXPECT_EQ(settings, kStartUp);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(edit(settings_design::kMinimum.name)->text(), c.minimum);
        EXPECT_EQ(edit(settings_design::kMaximum.name)->text(), c.maximum);
        // The focus stays where the click put it. Without a window manager
        // nothing activates the window again, so ask the window itself.
        EXPECT_EQ(window->focusWidget(), control(window.get(), settings_design::kOk.name));
        showActive(*window);
    }
}

TEST_F(SettingsWindowTest, SecondsComeFromTheComboBoxEditField) {
    struct Case {
        const char* name;
        std::function<void(QComboBox*)> enter;
        QString field;
        std::int32_t seconds;
    };
    auto typed = [](QString text) {
        return [text](QComboBox* combo) { retype(combo->lineEdit(), text); };
    };
    auto picked = [](int row) {
        return [row](QComboBox* combo) {
            combo->showPopup();
            QAbstractItemView* list = combo->view();
            ASSERT_TRUE(list->isVisible());
            // The list shows fewer than its ten items: scroll to the one wanted.
            list->scrollTo(list->model()->index(row, 0));
            const QRect item = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        };
    };
    const Case cases[] = {
        {"picked from the list", picked(9), "25", 25},
        {"typed", typed("7"), "7", 7},
        // What the pupil typed, not the first item that begins with it.
        {"typed start of an item", typed("2"), "2", 2},
        {"typed start of another item", typed("1"), "1", 1},
        {"no filter", typed("5s"), "5s", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = kStartUp;
        open();
        NoModalWatchdog noBox;
        c.enter(seconds());
        EXPECT_EQ(seconds()->currentText(), c.field);
        clickOk();
        EXPECT_EQ(settings.secondsPerQuestion, c.seconds);
        EXPECT_FALSE(window->isVisible());
    }
}

// Less than a second per question is refused after the other checks; the
// pupil is taken to the seconds field. Which texts are below a second is the
// engine's table (TakesSecondsOfOneOrMore).
TEST_F(SettingsWindowTest, SecondsBelowOneAreRefusedWithTheFocusOnTheirField) {
    settings = kStartUp;
    open();
    retype(edit(settings_design::kMinimum.name), "3");
    clickCheck(settings_design::kKindCheckBoxes[1].name);
    retype(seconds()->lineEdit(), "0");
    retype(edit(settings_design::kCount.name), "20");
    SeenMessage seen;
    answerMessage(QStringLiteral("确定"), &seen);
    clickOk();
    EXPECT_EQ(seen.text, QStringLiteral("请正确输入秒数！"));
    EXPECT_EQ(seen.title, QStringLiteral("信息："));
    EXPECT_TRUE(window->isVisible());
    // The combo box hands its focus on to its edit field.
    EXPECT_EQ(window->focusWidget(), seconds());
    EXPECT_EQ(seconds()->currentText(), QStringLiteral("0"));
    // What the earlier checks stored stays stored; the seconds and the
    // count are not.
    EXPECT_EQ(settings, (DrillSettings{3, 10, QuestionKinds::All, kStartUp.secondsPerQuestion, 0}));
}

TEST_F(SettingsWindowTest, BoxesRejectTypedLettersButNeverTidy) {
    open();
    NoModalWatchdog noBox;
    retype(edit(settings_design::kMinimum.name), "-0a7");
    retype(edit(settings_design::kMaximum.name), "x012");
    retype(edit(settings_design::kCount.name), "007");
    QTest::keyClick(edit(settings_design::kCount.name), Qt::Key_Tab);
    EXPECT_EQ(edit(settings_design::kMinimum.name)->text(), "-07");
    EXPECT_EQ(edit(settings_design::kMaximum.name)->text(), "012");
    EXPECT_EQ(edit(settings_design::kCount.name)->text(), "007");
    clickOk();
    EXPECT_EQ(settings, (DrillSettings{-7, 12, QuestionKinds::AddSub, 4, 7}));
}

TEST_F(SettingsWindowTest, ClosingOtherwiseStoresNothing) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> close;
    };
    const Case cases[] = {
        {"Escape", [](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); }},
        {"Escape in the seconds field",
         [](QWidget* w) {
             QWidget* field = control<QComboBox>(w, settings_design::kSeconds.name)->lineEdit();
             field->setFocus();
             QTest::keyClick(field, Qt::Key_Escape);
         }},
        {"close box", [](QWidget* w) { w->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        NoModalWatchdog noBox;
        changeEverything();
        c.close(window.get());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Rejected);
        EXPECT_EQ(settings, kStartUp);
    }
}

TEST_F(SettingsWindowTest, EnterClicksNothing) {
    open();
    NoModalWatchdog noBox;
    changeEverything();
    for (const char* name :
         {settings_design::kMinimum.name, settings_design::kMaximum.name,
          settings_design::kSeconds.name, settings_design::kKindCheckBoxes[0].name,
          settings_design::kCount.name, settings_design::kOk.name}) {
        SCOPED_TRACE(name);
        QWidget* widget = control(window.get(), name);
        widget->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(QApplication::focusWidget()->window(), window.get());
            EXPECT_TRUE(widget->hasFocus());
        }
    }
    EXPECT_EQ(settings, kStartUp);
    EXPECT_FALSE(check(settings_design::kKindCheckBoxes[0].name)->isChecked());
}

// Each opening is built anew: the count box shows "10" again, whatever the
// last OK stored.
TEST(SettingsFromMainWindow, EveryOpeningStartsFromTheDesign) {
    MainWindow w;
    Drill& d = w.drill();
    d.settings = kStartUp;
    testing::whenModalOpens([](QWidget* window) {
        retype(control(window, settings_design::kCount.name), "20");
        testing::clickButton(window, QStringLiteral("确定"));
    });
    w.showSettingsWindow();
    EXPECT_EQ(d.settings.questionCount, 20);

    QString countShown;
    testing::whenModalOpens([&countShown](QWidget* window) {
        countShown = control<QLineEdit>(window, settings_design::kCount.name)->text();
        testing::clickButton(window, QStringLiteral("确定"));
    });
    w.showSettingsWindow();
    EXPECT_EQ(countShown, "10");
    EXPECT_EQ(d.settings.questionCount, 10);
}

// A launcher's preset count takes the place of "10" at every opening.
TEST(SettingsFromMainWindow, OpensWithAPresetCount) {
    MainWindow w;
    w.drill().settings = kStartUp;
    w.drill().openingCount = 25;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        QString countShown;
        testing::whenModalOpens([&countShown](QWidget* window) {
            countShown = control<QLineEdit>(window, settings_design::kCount.name)->text();
            testing::clickButton(window, QStringLiteral("确定"));
        });
        w.showSettingsWindow();
        EXPECT_EQ(countShown, "25");
        EXPECT_EQ(w.drill().settings.questionCount, 25);
    }
}

}  // namespace
}  // namespace numbrio
