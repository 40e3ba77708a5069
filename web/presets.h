#pragma once
// A class's link: the settings that the first settings window shows, taken
// from the page's address (?min=0&max=20&seconds=5&kinds=muldiv&count=20).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings.h"

namespace numbrio {

struct AddressPresets {
    std::optional<Text> minOperand, maxOperand, secondsPerQuestion, questionCount;
    std::optional<std::int32_t> questionKinds;  // as DrillSettings holds them
    // What was wrong with the address, for the pupil and the teacher, in
    // UTF-8; empty when every name and value was good.
    std::string notice;
};

// Reads the query part of an address. Each value is checked as the desktop
// program's launcher options are; one that is refused is named in the notice
// and leaves its field as it would have been.
AddressPresets readPresets(std::string_view query);

void applyPresets(const AddressPresets& presets, SettingsForm& form);

}  // namespace numbrio
