/*
 * Tests the settings form round trip. fillSettings turns stored settings into the form's texts and
 * two kind check boxes. applySettings reads them back in the order minimum, maximum, kinds,
 * seconds, count, storing each step as it passes and stopping at the first refusal with one
 * OK-only message on the window. A refused seconds value has its own outcome, apart from the other
 * refusals, and FakeMainWindow collects the messages so they can be counted.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "rules/codepage.h"
#include "tests/engine/fake_main_window.h"

namespace numbrio::testing {
namespace {

const DrillSettings kStartUp{0, 10, QuestionKinds::AddSub, 4, 0};

// --- fillSettings ---------------------------------------------------------------

TEST(FillSettings, ShowsTheSettingsAndAlwaysTenQuestions) {
    // The one-argument form ignores the stored count of 20 and offers 10 questions.
    const SettingsForm form = fillSettings({-5, 2147483647, QuestionKinds::MulDiv, 25, 20});
    EXPECT_EQ(form.minOperand, "-5");
    EXPECT_EQ(form.maxOperand, "2147483647");
    EXPECT_EQ(form.secondsPerQuestion, "25");
    EXPECT_EQ(form.questionCount, "10");
}

TEST(FillSettings, ChecksTheBoxesOfTheKinds) {
    // Only the three known kind values check boxes; 0, 4 and -1 leave both unchecked.
    const struct {
        std::int32_t kinds;
        bool addSub, mulDiv;
    } cases[] = {{QuestionKinds::AddSub, true, false},
                 {QuestionKinds::MulDiv, false, true},
                 {QuestionKinds::All, true, true},
                 {0, false, false},
                 {4, false, false},
                 {-1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("questionKinds " + std::to_string(c.kinds));
        const SettingsForm form = fillSettings({0, 10, c.kinds, 4, 0});
        EXPECT_EQ(form.kinds, (std::array{c.addSub, c.mulDiv}));
    }
}

// --- applySettings ---------------------------------------------------------------

TEST(ApplySettings, FirstOpeningConfirmedStoresTheDefaults) {
    FakeMainWindow boxes;
    DrillSettings settings = kStartUp;
    // The stored count of 0 becomes 10, because the form offers 10 questions, and no message is
    // shown.
    EXPECT_EQ(applySettings(fillSettings(settings), settings, boxes), SettingsOutcome::Stored);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(settings.minOperand, 0);
    EXPECT_EQ(settings.maxOperand, 10);
    EXPECT_EQ(settings.questionKinds, QuestionKinds::AddSub);
    EXPECT_EQ(settings.secondsPerQuestion, 4);
    EXPECT_EQ(settings.questionCount, 10);
}

TEST(ApplySettings, KindsFromTheCheckBoxes) {
    const struct {
        bool addSub, mulDiv;
        std::int32_t kinds;
    } cases[] = {{true, false, QuestionKinds::AddSub},
                 {false, true, QuestionKinds::MulDiv},
                 {true, true, QuestionKinds::All}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.addSub) + std::to_string(c.mulDiv));
        FakeMainWindow boxes;
        DrillSettings settings = kStartUp;
        SettingsForm form = fillSettings(settings);
        form.kinds = {c.addSub, c.mulDiv};
        EXPECT_EQ(applySettings(form, settings, boxes), SettingsOutcome::Stored);
        EXPECT_EQ(settings.questionKinds, c.kinds);
    }
}

// Texts read as numbers, toward zero and clamped to the 32-bit range as the
// count box clamps; the range and the count are not checked.
TEST(ApplySettings, ReadsNumbersFromTheTexts) {
    // Reading takes the leading number and stops at other text, so 12abc gives 12 and 3.9 gives 3.
    // Full-width digits read as plain ones once they pass through GBK, and text without a number
    // gives 0. Both 1e999 and a 32767-digit number read as infinite and clamp to 2147483647.
    const struct {
        std::string text;
        std::int32_t value;
    } cases[] = {{"25", 25},
                 {"7", 7},
                 {"", 0},
                 {"-", 0},
                 {"3.9", 3},
                 {"-5", -5},
                 {"12abc", 12},
                 {"１５", 15},
                 {"abc", 0},
                 {"2147483647", 2147483647},
                 {"4294967297", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"-4294967297", -2147483647 - 1},
                 {"1e999", 2147483647},
                 // Pasted: a number too long for a double reads as infinite.
                 {std::string(32767, '9'), 2147483647},
                 {"-" + std::string(32767, '9'), -2147483647 - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        FakeMainWindow boxes;
        DrillSettings settings = kStartUp;
        SettingsForm form = fillSettings(settings);
        form.questionCount = gbk(c.text);
        // An empty minimum or maximum would be refused, so only the count takes the empty text,
        // and the count is stored as 0 without a check.
        if (!c.text.empty()) {
            form.minOperand = gbk(c.text);
            form.maxOperand = gbk(c.text);
        }
        EXPECT_EQ(applySettings(form, settings, boxes), SettingsOutcome::Stored);
        EXPECT_EQ(settings.questionCount, c.value);
        if (!c.text.empty()) {
            EXPECT_EQ(settings.minOperand, c.value);
            EXPECT_EQ(settings.maxOperand, c.value);
        }
    }
}

// At least one second per question; a text below that is refused.
TEST(ApplySettings, TakesSecondsOfOneOrMore) {
    // Seconds are read like the other numbers and must then be at least 1. So 0.9 reads as 0 and
    // is refused, 1.9 reads as 1, and oversized values clamp to 2147483647 and are kept.
    const struct {
        const char* text;
        std::int32_t value;  // 0: refused
    } cases[] = {{"25", 25},
                 {"7", 7},
                 {"1", 1},
                 {"1.9", 1},
                 {"１５", 15},
                 {"12abc", 12},
                 {"", 0},
                 {"0", 0},
                 {"0.9", 0},
                 {"-", 0},
                 {"-5", 0},
                 {"abc", 0},
                 {"4294967297", 2147483647},
                 {"2147483648", 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FakeMainWindow boxes;
        DrillSettings settings = kStartUp;
        SettingsForm form = fillSettings(settings);
        form.secondsPerQuestion = gbk(c.text);
        const SettingsOutcome outcome = applySettings(form, settings, boxes);
        if (c.value > 0) {
            EXPECT_EQ(outcome, SettingsOutcome::Stored);
            EXPECT_EQ(settings.secondsPerQuestion, c.value);
            EXPECT_TRUE(boxes.messages.empty());
        } else {
            EXPECT_EQ(outcome, SettingsOutcome::SecondsRefused);
            EXPECT_EQ(settings.secondsPerQuestion, kStartUp.secondsPerQuestion);
            EXPECT_EQ(boxes.messages.size(), 1u);
        }
    }
}

struct RefusalCase {
    const char* name;
    const char* minOperand;
    const char* maxOperand;
    bool addSub, mulDiv;
    const char* seconds;
    const char* message;
    const char* title;
    SettingsOutcome outcome;
    bool rangeStored, kindsStored;
};

// Rows print as their names in failure messages.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedSettings : public ::testing::TestWithParam<RefusalCase> {};

// One message per OK; what was checked before the failing step is stored.
TEST_P(RefusedSettings, TellsWhyAndStoresOnlyWhatPassed) {
    const RefusalCase& c = GetParam();
    FakeMainWindow boxes;
    // The starting settings differ from every form value, so each field shows whether it was
    // stored or left alone. The form asks for 3 to 8 with both kinds, which is stored as All.
    DrillSettings settings{1, 9, QuestionKinds::MulDiv, 6, 7};
    const DrillSettings old = settings;
    // Every row is refused before the count is reached, so its text of 30 is never stored.
    SettingsForm form{
        gbk(c.minOperand), gbk(c.maxOperand), gbk(c.seconds), {c.addSub, c.mulDiv}, "30"};

    EXPECT_EQ(applySettings(form, settings, boxes), c.outcome);

    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, c.message);
    EXPECT_EQ(boxes.messages[0].buttons, MessageButtons::OkOnly);
    EXPECT_EQ(boxes.messages[0].title, c.title);
    EXPECT_EQ(settings.minOperand, c.rangeStored ? 3 : old.minOperand);
    EXPECT_EQ(settings.maxOperand, c.rangeStored ? 8 : old.maxOperand);
    EXPECT_EQ(settings.questionKinds, c.kindsStored ? QuestionKinds::All : old.questionKinds);
    EXPECT_EQ(settings.secondsPerQuestion, old.secondsPerQuestion);
    EXPECT_EQ(settings.questionCount, old.questionCount);
}

constexpr auto kRefused = SettingsOutcome::Refused;
constexpr auto kSecondsRefused = SettingsOutcome::SecondsRefused;

// The minimum is checked first, so an empty form reports only the minimum. The range is stored
// before the kinds are checked, and the kinds before the seconds. The kinds message has an empty
// title, and an empty or zero seconds value gives the seconds outcome.
const RefusalCase kRefusals[] = {
    {"NoMinimum", "", "8", true, true, "20", "请正确输入最小数！", "信息：", kRefused, false,
     false},
    {"NoOperandsAsksForTheMinimumOnly", "", "", false, false, "", "请正确输入最小数！", "信息：",
     kRefused, false, false},
    {"NoMaximum", "3", "", true, true, "20", "请正确输入最大数！", "信息：", kRefused, false,
     false},
    {"NoKindsAfterTheRangeIsStored", "3", "8", false, false, "", "请选择题目类型", "", kRefused,
     true, false},
    {"NoSecondsAfterTheRangeAndKindsAreStored", "3", "8", true, true, "", "请正确输入秒数！",
     "信息：", kSecondsRefused, true, true},
    {"ZeroSeconds", "3", "8", true, true, "0", "请正确输入秒数！", "信息：", kSecondsRefused, true,
     true},
};

INSTANTIATE_TEST_SUITE_P(Forms, RefusedSettings, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numbrio::testing
