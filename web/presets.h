#pragma once
// A class's link: start-up's settings and the count each settings window
// opens with, taken from the page's address
// (?min=0&max=20&seconds=5&kinds=muldiv&count=20), as the desktop program
// takes them from its command line.
#include <string>
#include <string_view>

#include "engine/presets.h"

namespace numbrio {

struct AddressPresets {
    // What start-up is given, as the desktop's launcher gives it.
    Presets presets;
    // What was wrong with the address, for the pupil and the teacher, in
    // UTF-8; empty when every name and value was good.
    std::string notice;
};

// Reads the query part of an address. Each value is checked as the desktop
// program's launcher options are; one that is refused is named in the notice
// and its setting keeps the default.
AddressPresets readPresets(std::string_view query);

}  // namespace numbrio
