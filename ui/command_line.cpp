#include "ui/command_line.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/generation.h"

namespace numbrio {

namespace {

// The help, with the presets as engine/presets.h has them.
std::string usage() {
    std::string text =
        "Usage: numbrio [OPTION]... [QT-OPTION]...\n"
        "Timed mental-arithmetic drills for primary-school pupils.\n"
        "\n"
        "  -h, --help       show this help and exit\n"
        "      --version    show the version and exit\n"
        "\n"
        "The settings window opens first, with these values (defaults in brackets):\n";
    constexpr std::size_t kColumn = 11;  // where the help starts after "--"
    for (const PresetOption& option : presetOptions()) {
        std::string named = option.name + " " + option.value;
        named.resize(std::max(named.size() + 1, kColumn), ' ');
        text += "      --" + named + option.help + " [" + option.defaultValue + "]\n";
    }
    return text + "A value may also follow '=' (--kinds=" + kAllKindsPresetName +
           ").\n"
           "\n"
           "Qt's own options are accepted too, for example -platform NAME, -display DISPLAY,\n"
           "-style STYLE and -geometry WIDTHxHEIGHT+X+Y. Numbrio takes no other arguments.\n";
}

// How a Qt option takes its value: as the next argument (-platform xcb), joined
// with '=' (-qmljsdebugger=port:3768), either way (-style fusion, -style=fusion)
// or not at all (-reverse).
struct QtOption {
    std::string_view name;
    bool valueFollows;
    bool valueJoined;
};

// The options that QApplication and its X11 platform read from the command
// line. Qt takes each of them with one dash or two.
constexpr QtOption kQtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qmljsdebugger", false, true},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"reverse", false, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    {"testability", false, false},
    // X11 only
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

const QtOption* findQtOption(std::string_view name) {
    for (const QtOption& option : kQtOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Writes "numbrio: BEFORE 'ARGUMENT'AFTER" and a pointer to --help.
int usageError(std::ostream& err, std::string_view before, std::string_view argument,
               std::string_view after = {}) {
    err << "numbrio: " << before << "'" << argument << "'" << after << "\n"
        << "Try 'numbrio --help' for more information.\n";
    return kUsageErrorStatus;
}

}  // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, Presets& presets) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            out << usage();
            return 0;
        }
        if (arg == "--version") {
            out << "numbrio " NUMBRIO_VERSION "\n";
            return 0;
        }
        if (!arg.starts_with('-') || arg == "-" || arg == "--") {
            return usageError(err, "unexpected argument ", arg);
        }
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool joined = equals != std::string_view::npos;
        if (joined) name = name.substr(0, equals);
        if (arg.starts_with("--") && isPresetName(name)) {
            if (!joined && i + 1 == argc) return usageError(err, "", arg, " needs a value");
            const std::string_view value = joined ? arg.substr(2 + equals + 1) : argv[++i];
            if (const auto refusal = readPreset(presets, name, value)) {
                return usageError(err, "invalid value ", value,
                                  " for --" + std::string(name) + ": " + *refusal);
            }
            continue;
        }
        const QtOption* option = findQtOption(name);
        if (option == nullptr) return usageError(err, "unknown option ", arg);
        if (joined && !option->valueJoined) {
            return usageError(err, "", arg,
                              option->valueFollows ? ": give the value as the next argument"
                                                   : ": the option takes no value");
        }
        if (!joined && option->valueJoined && !option->valueFollows) {
            return usageError(err, "", arg, " needs '=VALUE'");
        }
        if (!joined && option->valueFollows && ++i == argc) {
            return usageError(err, "", arg, " needs a value");
        }
    }
    // The drill the presets open with must fit the countdown, as generating
    // it will require; only a preset count can make it too long.
    const std::int32_t seconds = presets.settings.secondsPerQuestion;
    if (!drillTimeFits(presets.count, seconds)) {
        return usageError(err, "", "--count=" + std::to_string(presets.count),
                          " with '--seconds=" + std::to_string(seconds) + "': longer than " +
                              std::to_string(kMaxAllowedSeconds) + " seconds in all");
    }
    return std::nullopt;
}

}  // namespace numbrio
