// The launcher's help against what its presets really do: every option the
// help lists, its default and the kinds it names.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/generation.h"
#include "engine/presets.h"
#include "engine/question_kinds.h"
#include "ui/command_line.h"

namespace numbrio::testing {
namespace {

struct Outcome {
    std::optional<int> status;
    std::string out, err;
    Presets presets;
};

Outcome launch(std::vector<std::string> args) {
    args.insert(args.begin(), "numbrio");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out, err;
    Outcome r;
    r.status = handleCommandLine(static_cast<int>(argv.size()), argv.data(), out, err, r.presets);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The count box opens with the default count; a count given on the command
// line is also kept when the first settings window closes without OK, where
// none given leaves 0, so the settings' own count is not compared.
bool sameAsDefaults(Presets presets) {
    const Presets defaults;
    presets.settings.questionCount = defaults.settings.questionCount;
    return presets.settings == defaults.settings && presets.count == defaults.count;
}

// The help's preset lines, "      --min N      smallest operand [0]", by
// option name: {help, default}.
std::map<std::string, std::pair<std::string, std::string>> helpPresets() {
    const std::string help = launch({"--help"}).out;
    static const std::regex line(R"(^      --(\w+) [NK] +(.*) \[(.*)\]$)");
    std::map<std::string, std::pair<std::string, std::string>> presets;
    std::istringstream lines(help);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_match(l, m, line)) presets[m[1]] = {m[2], m[3]};
    }
    return presets;
}

// Each preset the help lists, given its default in brackets, leaves every
// preset at its default: the help's defaults are the program's.
TEST(CommandLineHelp, DefaultsAreThePresetsDefaults) {
    const auto listed = helpPresets();
    ASSERT_EQ(listed.size(), 5u) << launch({"--help"}).out;
    for (const auto& [name, helpAndDefault] : listed) {
        SCOPED_TRACE("--" + name + " " + helpAndDefault.second);
        const Outcome r = launch({"--" + name, helpAndDefault.second});
        EXPECT_FALSE(r.status) << r.err;
        EXPECT_TRUE(sameAsDefaults(r.presets));
    }
}

// Every kind of question, and all of them, by the name the help gives it.
TEST(CommandLineHelp, NamesEveryKind) {
    const std::string kindsHelp = helpPresets()["kinds"].first;
    struct Row {
        std::string name;
        std::int32_t kinds;
    };
    std::vector<Row> rows;
    for (std::size_t row = 0; row < kQuestionKinds.size(); ++row) {
        rows.push_back({kQuestionKinds[row].presetName, kindBit(row)});
    }
    rows.push_back({kAllKindsPresetName, QuestionKinds::All});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NE(kindsHelp.find(row.name), std::string::npos) << kindsHelp;
        const Outcome r = launch({"--kinds=" + row.name});
        EXPECT_FALSE(r.status) << r.err;
        EXPECT_EQ(r.presets.settings.questionKinds, row.kinds);
    }
    const Outcome unknown = launch({"--kinds", "nosuchkind"});
    EXPECT_EQ(unknown.status, kUsageErrorStatus);
    for (const Row& row : rows) EXPECT_NE(unknown.err.find(row.name), std::string::npos);
}

// The largest count the help names is the largest drill.
TEST(CommandLineHelp, CountRangeIsTheDrillsRange) {
    const std::string largest = std::to_string(kMaxQuestionCount);
    EXPECT_NE(helpPresets()["count"].first.find("1 to " + largest), std::string::npos);
    EXPECT_FALSE(launch({"--count", largest}).status);
    EXPECT_EQ(launch({"--count", std::to_string(kMaxQuestionCount + 1)}).status, kUsageErrorStatus);
    EXPECT_FALSE(launch({"--count", "1"}).status);
    EXPECT_EQ(launch({"--count", "0"}).status, kUsageErrorStatus);
}

}  // namespace
}  // namespace numbrio::testing
