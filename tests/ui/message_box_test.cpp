/*
 * Tests for showing a message box through the program's rule: the title it picks, line breaks, and
 * which result each way of leaving the box reports. `show` registers a hook with `whenModalOpens`
 * before calling `showMessage`, which blocks until the box closes. The hook records what the box
 * shows, checks that it is application-modal, then answers it.
 */
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <optional>

#include "rules/codepage.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::SeenMessage;
using testing::whenModalOpens;

// Shows a box through the program's own rule and answers it with `answer`.
int show(const Text& message, int buttons, const std::optional<Text>& title,
         std::function<void(QWidget*)> answer, SeenMessage* seen) {
    QtMessageBoxes boxes;
    // The hook must be registered before the blocking call, or the box would wait for an answer
    // that never comes.
    whenModalOpens([answer, seen](QWidget* box) {
        *seen = testing::describeMessage(box);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        answer(box);
    });
    // Returns the `MessageResult` code that `showMessage` derives from how the box was left.
    return showMessage(boxes, message, buttons, title);
}

void pressEscape(QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }
void closeBox(QWidget* box) { box->close(); }
// The button is found by its caption, given as UTF-8 source text.
std::function<void(QWidget*)> click(const char* button) {
    return [button](QWidget* box) { testing::clickButton(box, QString::fromUtf8(button)); };
}

TEST(MessageBox, TitleIsTheDefaultGivenOrBlank) {
    struct Case {
        const char* name;
        std::optional<Text> title;
        QString shown;
    };
    // Only a missing title falls back to "信息："; a given title is shown as written, once decoded
    // from GBK.
    const Case cases[] = {
        {"none given", std::nullopt, QStringLiteral("信息：")},
        // The toolkit would fill an empty title with the program's name.
        {"empty given", Text{}, QStringLiteral(" ")},
        {"given", gbk("提示"), QStringLiteral("提示")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeenMessage seen;
        // The message goes in GBK-encoded and must come out as the same Chinese text.
        show(gbk("请输入答案"), MessageButtons::OkOnly, c.title, click("确定"), &seen);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, c.shown);
        EXPECT_EQ(seen.text, QStringLiteral("请输入答案"));
    }
}

// A "\r\n" pair must become a single "\n", not two breaks.
TEST(MessageBox, CarriageReturnLineFeedBreaksTheLine) {
    SeenMessage seen;
    show(gbk("时间到了！\r\n自动交卷！"), MessageButtons::OkOnly, std::nullopt, click("确定"),
         &seen);
    EXPECT_EQ(seen.text, QStringLiteral("时间到了！\n自动交卷！"));
}

// `answer` is what the test does to the open box; `result` is the code `show` must return.
struct AnswerCase {
    const char* name;
    int buttons;
    std::function<void(QWidget*)> answer;
    int result;
};

class MessageBoxAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswer, ReportsTheButtonPressed) {
    const AnswerCase& c = GetParam();
    SeenMessage seen;
    EXPECT_EQ(show(gbk("你确认交卷吗？"), c.buttons, std::nullopt, c.answer, &seen), c.result);
    ASSERT_TRUE(seen.shown);
    // A question box shows 是 and 否 with a question icon; any other box shows only 确定.
    if (c.buttons == MessageButtons::YesNoQuestion) {
        EXPECT_EQ(seen.buttons, QStringList({QStringLiteral("是"), QStringLiteral("否")}));
        EXPECT_TRUE(seen.questionIcon);
    } else {
        EXPECT_EQ(seen.buttons, QStringList({QStringLiteral("确定")}));
        EXPECT_FALSE(seen.questionIcon);
    }
}

// An OK-only box reports Ok however it is left.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxAnswer,
    ::testing::Values(
        AnswerCase{"OkClicked", MessageButtons::OkOnly, click("确定"), MessageResult::Ok},
        AnswerCase{"OkEscape", MessageButtons::OkOnly, pressEscape, MessageResult::Ok},
        AnswerCase{"OkClosed", MessageButtons::OkOnly, closeBox, MessageResult::Ok},
        AnswerCase{"YesClicked", MessageButtons::YesNoQuestion, click("是"), MessageResult::Yes},
        AnswerCase{"NoClicked", MessageButtons::YesNoQuestion, click("否"), MessageResult::No},
        // Leaving the question any other way is a refusal.
        AnswerCase{"YesNoEscape", MessageButtons::YesNoQuestion, pressEscape, MessageResult::No},
        AnswerCase{"YesNoClosed", MessageButtons::YesNoQuestion, closeBox, MessageResult::No}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace numbrio
