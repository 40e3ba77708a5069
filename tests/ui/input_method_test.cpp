// Text typed through an input method (fcitx5, IBus) arrives as pre-edit
// strings and commits, not as key presses. Each edit box of the program must
// treat a commit as typed text.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "design/main_window.h"
#include "design/settings_window.h"
#include "engine/generation.h"
#include "ui/main_window.h"
#include "ui/number_edit.h"
#include "ui/settings_window.h"
#include "ui/text_bridge.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::control;
using testing::NoModalWatchdog;
using testing::showActive;
using testing::typeInto;

void preedit(QWidget* box, const QString& text) {
    QInputMethodEvent event(text, {});
    QApplication::sendEvent(box, &event);
}

void commit(QWidget* box, const QString& text, int from = 0, int length = 0) {
    QInputMethodEvent event;
    event.setCommitString(text, from, length);
    QApplication::sendEvent(box, &event);
}

// The edit boxes of both windows that take text, each with the signal by
// which the program hears of a change.
struct Box {
    const char* name;
    const char* window;  // "main" or "settings"
    const char* control;
    bool filtered;
};
void PrintTo(const Box& box, std::ostream* out) { *out << box.name; }

const Box kBoxes[] = {
    {"AnswerBox", "main", design(Ctl::AnswerBox).name, true},
    {"CountBox", "main", design(Ctl::CountBox).name, true},
    {"SmallestOperand", "settings", settings_design::kMinimum.name, true},
    {"LargestOperand", "settings", settings_design::kMaximum.name, true},
    {"QuestionCount", "settings", settings_design::kCount.name, true},
    {"SecondsField", "settings", settings_design::kSeconds.name, false},
};

class InputMethod : public ::testing::TestWithParam<Box> {
  protected:
    void SetUp() override {
        const Box& b = GetParam();
        QWidget* window = &main;
        if (std::string_view(b.window) == "settings") {
            settings = std::make_unique<SettingsWindow>(main.drill().settings, boxes);
            window = settings.get();
        }
        if (std::string_view(b.control) == settings_design::kSeconds.name) {
            box = control<QComboBox>(window, b.control)->lineEdit();
            changes = std::make_unique<QSignalSpy>(box, &QLineEdit::textEdited);
        } else {
            auto* edit = control<NumberEdit>(window, b.control);
            box = edit;
            changes = std::make_unique<QSignalSpy>(edit, &NumberEdit::changed);
        }
        box->setText({});
        changes->clear();
    }

    // What typing the text key by key leaves in an empty box of this kind.
    QString typedByKeys(const QString& text) {
        const QString before = box->text();
        box->setText({});
        typeInto(box, text);
        const QString typed = box->text();
        box->setText(before);
        changes->clear();
        return typed;
    }

    struct NoBoxes : MessageBoxes {
        int messageBox(const Text&, int, const Text&) override { return MessageResult::Ok; }
    } boxes;
    MainWindow main;
    std::unique_ptr<SettingsWindow> settings;
    QLineEdit* box = nullptr;
    std::unique_ptr<QSignalSpy> changes;
};

// Half-width and full-width digits, minus signs, Chinese numerals and letters
// as an input method commits them, alone and mixed.
TEST_P(InputMethod, CommitKeepsWhatKeysWouldKeep) {
    const QString commits[] = {
        "12",
        "-3",
        QStringLiteral("１２"),
        QStringLiteral("－３"),
        QStringLiteral("一二"),
        QStringLiteral("十五"),
        "ab",
        QStringLiteral("3二a4-"),
        QStringLiteral("。"),
    };
    for (const QString& text : commits) {
        SCOPED_TRACE(text.toStdString());
        const QString expected = typedByKeys(text);
        commit(box, text);
        EXPECT_EQ(box->text(), expected);
        if (!GetParam().filtered) {
            EXPECT_EQ(box->text(), text);
        }
        // One commit is one edit: one change when it keeps anything, none when not.
        EXPECT_EQ(changes->count(), expected.isEmpty() ? 0 : 1);
        box->setText({});
        changes->clear();
    }
}

TEST_P(InputMethod, PreEditShowsNothingUntilItsCommit) {
    preedit(box, "wu");
    preedit(box, "wuw");
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(changes->count(), 0) << "a pre-edit string is not yet text";
    commit(box, "5");
    EXPECT_EQ(box->text(), "5");
    EXPECT_EQ(changes->count(), 1);
}

// A number box keeps the selection while the pupil composes, so that a
// refused commit leaves the box as it was; the free field, like any line
// edit, drops it as soon as the composition begins.
TEST_P(InputMethod, CommitReplacesTheSelection) {
    struct Case {
        const char* name;
        bool withPreEdit;
        QString committed;
        QString filteredResult;  // where the box filters
        QString freeResult;      // where it takes anything
    };
    const Case cases[] = {
        {"direct digit", false, "7", "173", "173"},
        {"digit after pre-edit", true, "7", "173", "173"},
        {"refused after pre-edit", true, QStringLiteral("七"), "123", QStringLiteral("1七3")},
        {"refused directly", false, QStringLiteral("七"), "123", QStringLiteral("1七3")},
        {"cancelled pre-edit", true, "", "123", "13"},
    };
    const bool filtered = GetParam().filtered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->setText("123");
        box->setSelection(1, 1);
        changes->clear();
        if (c.withPreEdit) {
            preedit(box, "qi");
            if (filtered) {
                EXPECT_EQ(box->text(), "123") << "the selection stays until the commit";
                EXPECT_EQ(changes->count(), 0);
            }
        }
        commit(box, c.committed);
        EXPECT_EQ(box->text(), filtered ? c.filteredResult : c.freeResult);
        if (!filtered) continue;
        const bool refused = c.filteredResult == "123";
        EXPECT_EQ(changes->count(), refused ? 0 : 1);
        if (refused) {
            EXPECT_EQ(box->selectedText(), "2") << "the selection is as it was";
        }
    }
}

// An input method may replace text around the caret with its commit.
TEST_P(InputMethod, RefusedCommitRemovesNothingAroundTheCaret) {
    box->setText("12");
    changes->clear();
    commit(box, QStringLiteral("二"), -1, 1);
    EXPECT_EQ(box->text(), GetParam().filtered ? "12" : QStringLiteral("1二"));
    commit(box, "3", -1, 1);
    EXPECT_EQ(box->text(), "13");
}

INSTANTIATE_TEST_SUITE_P(Boxes, InputMethod, ::testing::ValuesIn(kBoxes),
                         [](const ::testing::TestParamInfo<Box>& info) { return info.param.name; });

// The count box reads a committed count like a typed one, and tidies it when
// left, also when the pupil leaves in the middle of a composition.
TEST(InputMethodCountBox, CommittedCountIsTidiedWhenLeft) {
    MainWindow w;
    showActive(w);
    auto* count = control<NumberEdit>(&w, design(Ctl::CountBox).name);
    count->setFocus();
    count->writeText({});
    commit(count, "007");
    EXPECT_EQ(w.drill().settings.questionCount, 7);
    preedit(count, "ling");
    QSignalSpy changes(count, &NumberEdit::changed);
    QTest::keyClick(count, Qt::Key_Tab);
    ASSERT_FALSE(count->hasFocus());
    EXPECT_EQ(count->text(), "7");
    EXPECT_EQ(changes.count(), 1) << "the tidying is one write";
    EXPECT_FALSE(count->composing());
}

class InputMethodAnswer : public ::testing::Test {
  protected:
    void SetUp() override {
        d.settings = {0, 10, QuestionKinds::AddSub, 4, 0};
        control<NumberEdit>(&w, design(Ctl::CountBox).name)->writeText("3");
        generateDrill(d);
        answerBox = control<NumberEdit>(&w, design(Ctl::AnswerBox).name);
    }
    MainWindow w;
    Drill& d = w.drill();
    NumberEdit* answerBox = nullptr;
};

// The Enter that confirms a composition belongs to the input method; only
// the pupil's next Enter hands the answer in.
TEST_F(InputMethodAnswer, EnterThatConfirmsAPreEditDoesNotSubmit) {
    NoModalWatchdog noBox;  // "请输入答案" would mean the Enter went through
    preedit(answerBox, QStringLiteral("５"));
    QTest::keyClick(answerBox, Qt::Key_Return);
    commit(answerBox, "5");
    EXPECT_EQ(d.session.currentIndex, 1);
    EXPECT_EQ(answeredCount(d.session), 0);
    EXPECT_EQ(answerBox->text(), "5");

    QTest::keyClick(answerBox, Qt::Key_Return);
    EXPECT_EQ(toQString(d.session.records.at(1).givenAnswer), "5");
    EXPECT_EQ(d.session.currentIndex, 2);
}

TEST_F(InputMethodAnswer, CommittedAnswerIsStoredAsCommitted) {
    NoModalWatchdog noBox;
    commit(answerBox, "-12");
    QTest::keyClick(answerBox, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(toQString(d.session.records.at(1).givenAnswer), "-12");
    EXPECT_EQ(answeredCount(d.session), 1);
}

}  // namespace
}  // namespace numbrio
