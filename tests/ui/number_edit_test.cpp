#include "ui/number_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::showActive;
using testing::typeInto;
using Input = NumberEdit::Input;

TEST(NumberEdit, EveryProgramWriteReportsExactlyOneChange) {
    struct Case {
        const char* name;
        QString before;
        QString written;
    };
    const Case cases[] = {
        {"empty over empty", "", ""},
        {"same text", "10", "10"},
        {"new text", "10", "7"},
        {"emptied", "7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberEdit edit(Input::TidiedInteger);
        edit.writeText(c.before);
        QSignalSpy changes(&edit, &NumberEdit::changed);
        edit.writeText(c.written);
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(edit.text(), c.written);
    }
}

struct TypingCase {
    const char* name;
    Input input;
    QString typed;
    QString kept;
};

class NumberEditTyping : public ::testing::TestWithParam<TypingCase> {};

// Each accepted character is one edit and reports one change; a rejected one
// leaves the box and its listeners alone.
TEST_P(NumberEditTyping, KeepsOnlyDigitsAndMinus) {
    const TypingCase& c = GetParam();
    NumberEdit edit(c.input);
    QSignalSpy changes(&edit, &NumberEdit::changed);
    typeInto(&edit, c.typed);
    EXPECT_EQ(edit.text(), c.kept);
    EXPECT_EQ(changes.count(), c.kept.size());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NumberEditTyping,
    ::testing::Values(TypingCase{"CountLetterAfterDigits", Input::TidiedInteger, "12a", "12"},
                      TypingCase{"CountPointPlusAndSpace", Input::TidiedInteger, "1.5 +2", "152"},
                      TypingCase{"AnswerMinusKept", Input::IntegerCharacters, "-3x-", "-3-"},
                      TypingCase{"AnswerFullWidthAndChinese", Input::IntegerCharacters,
                                 QStringLiteral("１二3－"), "3"}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

TEST(NumberEdit, BackspaceStillEdits) {
    NumberEdit edit(Input::TidiedInteger);
    typeInto(&edit, "123");
    QSignalSpy changes(&edit, &NumberEdit::changed);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12");
    EXPECT_EQ(changes.count(), 1);
}

// The shortcut's key event carries the letter with the platform plugins that
// report it so; it must reach the box all the same.
TEST(NumberEdit, PastedTextIsTakenAsItIs) {
    for (const Input input : {Input::TidiedInteger, Input::IntegerCharacters}) {
        SCOPED_TRACE(static_cast<int>(input));
        NumberEdit edit(input);
        QApplication::clipboard()->setText(QStringLiteral("ab-1.5"));
        QSignalSpy changes(&edit, &NumberEdit::changed);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), "ab-1.5");
        EXPECT_EQ(changes.count(), 1);
        // A shortcut that means nothing to the box still types nothing.
        QTest::keyClick(&edit, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), "ab-1.5");
    }
}

// Two boxes in an active window, so that leaving one is a real focus change.
class NumberEditFocus : public ::testing::Test {
  protected:
    void open(Input input) {
        auto* layout = new QVBoxLayout(&window);
        edit = new NumberEdit(input);
        other = new NumberEdit(Input::TidiedInteger);
        layout->addWidget(edit);
        layout->addWidget(other);
        showActive(window);
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
    }
    void leave() {
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_TRUE(other->hasFocus());
    }

    QWidget window;
    NumberEdit* edit = nullptr;
    NumberEdit* other = nullptr;
};

// What the tidy text is, is the input rules' matter; here, that leaving the
// box applies it and writes only a changed text.
TEST_F(NumberEditFocus, CountBoxIsTidiedAsAnIntegerWhenLeft) {
    struct Case {
        const char* name;
        QString held;
        QString tidy;
    };
    const Case cases[] = {
        {"leading zeros", "007", "7"},
        {"zero empties", "0", ""},
        {"already tidy", "-12", "-12"},
    };
    open(Input::TidiedInteger);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->setFocus();
        edit->writeText(c.held);
        QSignalSpy changes(edit, &NumberEdit::changed);
        leave();
        EXPECT_EQ(edit->text(), c.tidy);
        // Only a text that the tidying changes is written again.
        EXPECT_EQ(changes.count(), c.held == c.tidy ? 0 : 1);
    }
}

TEST_F(NumberEditFocus, TidyingPutsTheCaretAtTheOldSelectionStart) {
    open(Input::TidiedInteger);
    edit->writeText("0070");
    edit->setSelection(1, 2);
    leave();
    EXPECT_EQ(edit->text(), "70");
    EXPECT_EQ(edit->cursorPosition(), 1);
}

TEST_F(NumberEditFocus, AnswerBoxIsNeverTidied) {
    open(Input::IntegerCharacters);
    for (const QString held : {"007", "0", "-"}) {
        SCOPED_TRACE(held.toStdString());
        edit->setFocus();
        edit->writeText(held);
        QSignalSpy changes(edit, &NumberEdit::changed);
        leave();
        EXPECT_EQ(edit->text(), held);
        EXPECT_EQ(changes.count(), 0);
    }
}

}  // namespace
}  // namespace numbrio
