#include "engine/startup.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "tests/engine/drill_fixture.h"

namespace numbrio::testing {
namespace {

using Lines = std::vector<std::string>;

using StartUp = DrillFixture;

TEST_F(StartUp, AsksForSettingsWithTheDefaultsBeforeAnythingElse) {
    SettingsForm shown;
    std::int32_t indexWhenShown = -1;
    fake.onSettings = [&] {
        shown = fillSettings(drill.settings);
        indexWhenShown = drill.session.currentIndex;
        EXPECT_TRUE(fake.log == Lines({"settings"})) << "nothing written before the settings";
        return applySettings(shown, drill.settings, fake) == SettingsOutcome::Stored;
    };

    startUp(drill);

    EXPECT_EQ(fake.settingsOpenings, 1);
    EXPECT_EQ(indexWhenShown, 1);
    EXPECT_EQ(shown.minOperand, "0");
    EXPECT_EQ(shown.maxOperand, "10");
    EXPECT_EQ(shown.secondsPerQuestion, "4");
    EXPECT_EQ(shown.kinds, (std::array{true, false})) << "加减 only";
    EXPECT_EQ(shown.questionCount, "10");
}

struct StartUpCase {
    const char* name;
    // What the pupil does in the settings window; true when OK stored it.
    std::function<bool(Drill&, FakeMainWindow&)> settings;
    const char* countBox;
    std::int32_t questions;  // 0: no drill, the zero message instead
};

// Rows print as their names in failure messages.
void PrintTo(const StartUpCase& c, std::ostream* os) { *os << c.name; }

class StartUpWith : public DrillFixture, public ::testing::WithParamInterface<StartUpCase> {};

// The count box is written once, which sets questionCount through its change
// event, then the first drill is generated from it.
TEST_P(StartUpWith, WritesTheCountBoxOnceThenGenerates) {
    const StartUpCase& c = GetParam();
    fake.onSettings = [&] { return c.settings(drill, fake); };

    startUp(drill);

    EXPECT_EQ(fake.textChangesOfCountBox, 1);
    ASSERT_GE(fake.log.size(), 2u);
    EXPECT_EQ(fake.log[0], "settings");
    EXPECT_EQ(fake.log[1], std::string("text CountBox ") + c.countBox);
    EXPECT_EQ(drill.settings.questionCount, c.questions);
    EXPECT_EQ(drill.session.records.length(), c.questions);
    if (c.questions > 0) {
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_EQ(drill.session.remainingSeconds, c.questions * 4);
        EXPECT_EQ(fake.timerPeriod, 1000);
        EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第1题，共" + std::to_string(c.questions) + "题");
        EXPECT_EQ(fake.focus, Ctl::AnswerBox);
    } else {
        EXPECT_EQ(fake.log, Lines({"settings", std::string("text CountBox ") + c.countBox,
                                   "message 题目数不可为0", "focus CountBox"}));
        EXPECT_EQ(fake.messages[0].title, "信息：");
        EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第1题");
        EXPECT_EQ(fake.utf8(Ctl::Question), "题目");
        EXPECT_EQ(fake.timerPeriod, 0);
    }
}

bool confirm(Drill& drill, FakeMainWindow& fake, const char* count) {
    SettingsForm form = fillSettings(drill.settings);
    form.questionCount = count;
    return applySettings(form, drill.settings, fake) == SettingsOutcome::Stored;
}

const StartUpCase kStartUps[] = {
    {"ConfirmedUnchanged", [](Drill& d, FakeMainWindow& f) { return confirm(d, f, "10"); }, "10",
     10},
    {"ConfirmedWithTwenty", [](Drill& d, FakeMainWindow& f) { return confirm(d, f, "20"); }, "20",
     20},
    {"ClosedWithoutOk", [](Drill&, FakeMainWindow&) { return false; }, "0", 0},
};

INSTANTIATE_TEST_SUITE_P(Settings, StartUpWith, ::testing::ValuesIn(kStartUps),
                         [](const auto& info) { return std::string(info.param.name); });

// An OK refused for want of a kind has stored the range already.
TEST_F(StartUp, RangeStoredByARefusedOkOutlivesTheWindow) {
    fake.onSettings = [&] {
        SettingsForm form = fillSettings(drill.settings);
        form.minOperand = "3";
        form.maxOperand = "7";
        form.kinds = {};
        return applySettings(form, drill.settings, fake) == SettingsOutcome::Stored;
    };

    startUp(drill);

    EXPECT_EQ(drill.settings.minOperand, 3);
    EXPECT_EQ(drill.settings.maxOperand, 7);
    EXPECT_EQ(drill.settings.questionKinds, QuestionKinds::AddSub);
    EXPECT_EQ(drill.settings.questionCount, 0);
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text, "请选择题目类型");
    EXPECT_EQ(fake.messages[1].text, "题目数不可为0");
}

// From the menu during a drill: a stored count goes into the count box, so the
// box shows the size of the next drill; the drill on show keeps its size.
TEST_F(StartUp, SettingsFromTheMenuWriteAStoredCountIntoTheCountBox) {
    const struct {
        const char* name;
        const char* count;  // typed in the settings window; null: closed without OK
        const char* countBox;
    } cases[] = {{"Twenty", "20", "20"}, {"Zero", "0", "0"}, {"ClosedWithoutOk", nullptr, "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        generate(10);
        fake.onSettings = [&] { return c.count != nullptr && confirm(drill, fake, c.count); };

        openSettings(drill);

        EXPECT_EQ(fake.utf8(Ctl::CountBox), c.countBox);
        EXPECT_EQ(drill.settings.questionCount, std::stoi(c.countBox));
        EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第1题，共10题");
        EXPECT_EQ(drill.session.records.length(), 10);
    }
}

}  // namespace
}  // namespace numbrio::testing
