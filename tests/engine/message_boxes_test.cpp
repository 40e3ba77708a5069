/*
 * Checks showMessage, which hands the message, buttons and title to a MessageBoxes implementation
 * and returns its result. FakeMessageBoxes records every call and closes each box with the reply
 * given at construction. An omitted title is replaced by the default one, while a given title,
 * even an empty one, is passed unchanged. The button and result constants are pinned to fixed
 * numbers.
 */
#include "engine/message_boxes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/codepage.h"

namespace numbrio {
namespace {

// Records each box and closes it with a preset button.
class FakeMessageBoxes : public MessageBoxes {
  public:
    struct Shown {
        Text message;
        int buttons;
        Text title;
    };

    // The preset reply is returned by every box.
    explicit FakeMessageBoxes(int answer) : answer_(answer) {}

    int messageBox(const Text& message, int buttons, const Text& title) override {
        shown.push_back({message, buttons, title});
        return answer_;
    }

    std::vector<Shown> shown;

  private:
    int answer_;
};

// An omitted title is std::nullopt; shownTitle is what the fake must receive.
struct TitleRow {
    const char* name;
    std::optional<Text> title;
    Text shownTitle;
};

class ShowMessageTitle : public testing::TestWithParam<TitleRow> {};

TEST_P(ShowMessageTitle, UsesGivenOrDefaultTitle) {
    FakeMessageBoxes boxes(MessageResult::Ok);
    showMessage(boxes, gbk("请先出题"), MessageButtons::OkOnly, GetParam().title);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, GetParam().shownTitle);
}

// The omitted row spells the default title as raw bytes; the others show that an empty or
// default-like given title is never replaced.
INSTANTIATE_TEST_SUITE_P(
    Titles, ShowMessageTitle,
    testing::Values(TitleRow{"Omitted", std::nullopt, "\xD0\xC5\xCF\xA2\xA3\xBA"},
                    TitleRow{"GivenEmpty", Text(), Text()},
                    TitleRow{"Given", gbk("提示"), gbk("提示")},
                    TitleRow{"GivenLikeDefaultWithoutColon", gbk("信息"), gbk("信息")}),
    [](const testing::TestParamInfo<TitleRow>& info) { return std::string(info.param.name); });

// With only a message, the box is OK-only under the default title, and the fake's reply comes back
// as the result.
TEST(ShowMessage, DefaultsToOkBoxWithDefaultTitle) {
    FakeMessageBoxes boxes(MessageResult::Ok);
    EXPECT_EQ(showMessage(boxes, gbk("完成")), MessageResult::Ok);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, 0);
    EXPECT_EQ(boxes.shown[0].title, gbk("信息："));
}

TEST(ShowMessage, PassesMessageAndButtonsUnchanged) {
    const Text twoLines = gbk("时间到！\r\n自动交卷");
    FakeMessageBoxes boxes(MessageResult::Ok);
    showMessage(boxes, twoLines, MessageButtons::YesNoQuestion, Text());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].message, twoLines);
    // YesNoQuestion is 36, the sum pinned below.
    EXPECT_EQ(boxes.shown[0].buttons, 36);
}

TEST(MessageCodes, MatchThePlatformValues) {
    EXPECT_EQ(MessageButtons::OkOnly, 0);
    EXPECT_EQ(MessageButtons::YesNoQuestion, 4 + 32);
    EXPECT_EQ(MessageResult::Ok, 0);
    EXPECT_EQ(MessageResult::Yes, 5);
    EXPECT_EQ(MessageResult::No, 6);
}

}  // namespace
}  // namespace numbrio
