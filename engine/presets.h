#pragma once
// Start-up values a launcher gives, for a class that should all practise the
// same drill: the desktop program's command line (--min 0 --max 20 --seconds 5
// --kinds muldiv --count 20) and the browser page's address (?min=0&kinds=muldiv).
// They are the settings window's first values; the window still opens first,
// and nothing is kept between runs.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/drill.h"

namespace numbrio {

struct Presets {
    // The settings start-up sets before it opens the settings window. Their
    // count is what a settings window closed without OK leaves: 0 (the
    // zero-count message) unless a launcher presets one.
    DrillSettings settings{0, 10, QuestionKinds::AddSub, 4, 0};
    // The count the settings window's count box opens with.
    std::int32_t count = kOpeningCount;
};

// Whether a launcher's option of this name (min, max, seconds, kinds, count)
// is a preset.
bool isPresetName(std::string_view name);

// Reads one preset's value into presets and checks it as the settings window
// checks its field, the count as generating a drill checks it. Numbers are
// whole numbers in the 32-bit range; kinds are addsub, muldiv or all. Returns
// nothing when the value is taken, else why it is refused (plain ASCII).
std::optional<std::string> readPreset(Presets& presets, std::string_view name,
                                      std::string_view value);

// Presets from a class's link: its names and values, decoded, in order.
struct LinkPresets {
    Presets presets;
    // What was wrong with the link, for the pupil and the teacher, in UTF-8;
    // empty when every name and value was good.
    std::string notice;
};

// Reads every name and value as readPreset does. A setting with a refused
// value keeps its default, even where the link gave a good value as well; so
// do the count and the seconds per question when a drill of them would last
// longer than the countdown can hold, as generating it would refuse. The
// notice names each refusal, the name and value quoted as given.
LinkPresets readLinkPresets(const std::vector<std::pair<std::string, std::string>>& given);

}  // namespace numbrio
