/*
 * Checks how drill presets are read from setting names and text values. readPreset parses one pair
 * into a Presets and returns no value when it is taken, or the reason text when it is refused.
 * readLinkPresets runs a link's pairs the same way and builds one notice that names each refused
 * pair. The start-up tests read presets first, then hand them to startUp while the fixture's fake
 * window answers the settings dialog, and check both the form it shows and the drill it generates.
 */
#include "engine/presets.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/settings.h"
#include "engine/startup.h"
#include "tests/engine/drill_fixture.h"

namespace numbrio::testing {
namespace {

// Each value lands in its own setting; the rest keep start-up's defaults.
TEST(ReadPreset, TakesEachValueIntoItsSetting) {
    // Settings are listed as min, max, kinds, seconds per question, question count. The settings'
    // own count stays 0 unless a count is given, while the separate presets count opens at 10, and
    // a count preset writes both, so 100000 shows in each.
    const struct {
        const char *name, *value;
        DrillSettings settings;
        std::int32_t count;
    } cases[] = {
        {"min", "-20", {-20, 10, QuestionKinds::AddSub, 4, 0}, 10},
        {"max", "2147483647", {0, 2147483647, QuestionKinds::AddSub, 4, 0}, 10},
        {"seconds", "1", {0, 10, QuestionKinds::AddSub, 1, 0}, 10},
        {"kinds", "muldiv", {0, 10, QuestionKinds::MulDiv, 4, 0}, 10},
        {"kinds", "all", {0, 10, QuestionKinds::All, 4, 0}, 10},
        {"kinds", "addsub", {0, 10, QuestionKinds::AddSub, 4, 0}, 10},
        {"count", "100000", {0, 10, QuestionKinds::AddSub, 4, 100000}, 100000},
        {"count", "1", {0, 10, QuestionKinds::AddSub, 4, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        Presets presets;
        // Kinds is cleared before a kinds row, so the addsub row proves the value was written
        // rather than left at its default.
        presets.settings.questionKinds = c.name == std::string("kinds") ? 0 : QuestionKinds::AddSub;
        EXPECT_EQ(readPreset(presets, c.name, c.value), std::nullopt);
        EXPECT_EQ(presets.settings, c.settings);
        EXPECT_EQ(presets.count, c.count);
    }
}

// A refused value says why and changes nothing.
TEST(ReadPreset, RefusesWhatTheSettingsWouldNotTake) {
    // Text is parsed as a 32-bit whole number before any range check, so count 4294967297 gets the
    // number refusal and not the count one. A leading space, a decimal point or a trailing unit
    // all fail parsing, and kinds words match only in lower case.
    const struct {
        const char *name, *value, *why;
    } cases[] = {
        {"seconds", "0", "less than 1 second per question"},
        {"seconds", "-5", "less than 1 second per question"},
        {"count", "0", "fewer than 1 question"},
        {"count", "-3", "fewer than 1 question"},
        {"count", "100001", "more than 100000 questions"},
        {"kinds", "", "not addsub, muldiv or all"},
        {"kinds", "MulDiv", "not addsub, muldiv or all"},
        {"kinds", "3", "not addsub, muldiv or all"},
        {"min", "", "not a whole number from -2147483648 to 2147483647"},
        {"min", "abc", "not a whole number from -2147483648 to 2147483647"},
        {"max", "2147483648", "not a whole number from -2147483648 to 2147483647"},
        {"max", "-2147483649", "not a whole number from -2147483648 to 2147483647"},
        {"count", "4294967297", "not a whole number from -2147483648 to 2147483647"},
        {"min", "3.5", "not a whole number from -2147483648 to 2147483647"},
        {"min", " 3", "not a whole number from -2147483648 to 2147483647"},
        {"seconds", "5s", "not a whole number from -2147483648 to 2147483647"},
        {"level", "3", "not a setting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " '" + c.value + "'");
        Presets presets;
        EXPECT_EQ(readPreset(presets, c.name, c.value), std::optional<std::string>(c.why));
        EXPECT_EQ(presets.settings, (DrillSettings{0, 10, QuestionKinds::AddSub, 4, 0}));
        EXPECT_EQ(presets.count, 10);
    }
}

// A link's names and values: what is taken, and the notice of what is not.
TEST(ReadLinkPresets, TakesWhatFitsAndNamesTheRest) {
    using Given = std::vector<std::pair<std::string, std::string>>;
    constexpr DrillSettings kDefaults{0, 10, QuestionKinds::AddSub, 4, 0};
    // Seconds times count must stay within 2147483647. For example, 21474836 × 100 = 2147483600
    // fits, but 21474837 × 100 = 2147483700 does not, so both go back to their defaults and are
    // named together while min stays 2. Without a count the opening count of 10 is used, so
    // 300000000 seconds fails on its own. A refused count leaves 10, and 200000000 × 10 still
    // fits, so those seconds stay.
    const struct {
        const char* what;
        Given given;
        DrillSettings settings;
        std::int32_t count;
        const char* notice;
    } cases[] = {
        {"every setting",
         {{"min", "5"}, {"max", "9"}, {"seconds", "7"}, {"kinds", "all"}, {"count", "3"}},
         {5, 9, QuestionKinds::All, 7, 3},
         3,
         ""},
        {"the longest drill the countdown holds",
         {{"seconds", "21474836"}, {"count", "100"}},
         {0, 10, QuestionKinds::AddSub, 21474836, 100},
         100,
         ""},
        {"one second too long: both go",
         {{"seconds", "21474837"}, {"count", "100"}, {"min", "2"}},
         {2, 10, QuestionKinds::AddSub, 4, 0},
         10,
         "网址中的“seconds=21474837”和“count=100”无效（总时间不可超过2147483647秒）。"
         "这些设置用默认值。"},
        {"the largest seconds, two questions",
         {{"count", "2"}, {"seconds", "2147483647"}},
         kDefaults,
         10,
         "网址中的“seconds=2147483647”和“count=2”无效（总时间不可超过2147483647秒）。"
         "这些设置用默认值。"},
        {"seconds too long for the opening count of 10",
         {{"seconds", "300000000"}},
         kDefaults,
         10,
         "网址中的“seconds=300000000”无效（总时间不可超过2147483647秒）。这些设置用默认值。"},
        {"a refused count leaves the seconds with the opening count",
         {{"seconds", "200000000"}, {"count", "0"}},
         {0, 10, QuestionKinds::AddSub, 200000000, 0},
         10,
         "网址中的“count=0”无效（应为1到100000的整数）。这些设置用默认值。"},
        {"a space before a name shows",
         {{" count", "20"}},
         kDefaults,
         10,
         "网址中的“ count=20”无效（没有这个设置）。这些设置用默认值。"},
        {"each refusal in turn",
         {{"min", "x"}, {"kinds", "mul"}, {"max", "20"}},
         {0, 20, QuestionKinds::AddSub, 4, 0},
         10,
         "网址中的“min=x”无效（应为整数）；网址中的“kinds=mul”无效（应为 addsub、muldiv 或 all）。"
         "这些设置用默认值。"},
        {"a setting given twice, once badly, keeps its default",
         {{"min", "5"}, {"min", "x"}, {"count", "3"}},
         {0, 10, QuestionKinds::AddSub, 4, 3},
         3,
         "网址中的“min=x”无效（应为整数）。这些设置用默认值。"},
    };
    // Names are not trimmed. Refusals are joined in the order given and followed by one closing
    // sentence. A later bad copy of a setting sends it back to its default even though the earlier
    // copy was taken.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LinkPresets link = readLinkPresets(c.given);
        EXPECT_EQ(link.presets.settings, c.settings);
        EXPECT_EQ(link.presets.count, c.count);
        EXPECT_EQ(link.notice, c.notice);
    }
}

using StartUpWithPresets = DrillFixture;

// The presets are what the settings window first shows; OK stores them.
TEST_F(StartUpWithPresets, OpensTheSettingsWithThem) {
    Presets presets;
    const std::pair<const char*, const char*> given[] = {
        {"min", "3"}, {"max", "20"}, {"seconds", "5"}, {"kinds", "muldiv"}, {"count", "7"}};
    for (const auto& [name, value] : given) {
        ASSERT_EQ(readPreset(presets, name, value), std::nullopt);
    }
    SettingsForm shown;
    // This hook plays the settings window. It fills the form from the drill's settings and opening
    // count as they stand when startUp opens it, and it reports OK only if applySettings stores
    // the form.
    fake.onSettings = [&] {
        shown = fillSettings(drill.settings, drill.openingCount);
        return applySettings(shown, drill.settings, fake) == SettingsOutcome::Stored;
    };

    // The form shows the preset values only if startUp writes the presets into the drill before it
    // opens the window.
    startUp(drill, presets);

    EXPECT_EQ(shown.minOperand, "3");
    EXPECT_EQ(shown.maxOperand, "20");
    EXPECT_EQ(shown.secondsPerQuestion, "5");
    EXPECT_FALSE(shown.kinds[0]);  // 加减
    EXPECT_TRUE(shown.kinds[1]);   // 乘除
    EXPECT_EQ(shown.questionCount, "7");
    // Seven records and 7 × 5 = 35 seconds show that the stored settings drive the first drill.
    EXPECT_EQ(drill.session.records.length(), 7);
    EXPECT_EQ(drill.session.remainingSeconds, 35);
    EXPECT_EQ(fake.utf8(Ctl::CountBox), "7");
}

// Closing the settings window keeps every preset, the count among them;
// without a preset count it is 0, as start-up's own.
TEST_F(StartUpWithPresets, KeepsThemWhenTheSettingsWindowIsClosed) {
    Presets presets;
    ASSERT_EQ(readPreset(presets, "count", "7"), std::nullopt);
    ASSERT_EQ(readPreset(presets, "seconds", "5"), std::nullopt);
    // Returning false means the window was closed without OK.
    fake.onSettings = [] { return false; };

    startUp(drill, presets);

    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.utf8(Ctl::CountBox), "7");
    // The drill still gets 7 questions and 35 seconds, so the presets reach it without the
    // window's OK.
    EXPECT_EQ(drillSize(drill.session), 7);
    EXPECT_EQ(drill.session.remainingSeconds, 35);
}

}  // namespace
}  // namespace numbrio::testing
