#pragma once
// The page protocol's constants by the names that the page's script (page.js)
// uses: the kinds of event, the results a window closes with, the engine's key
// codes and the main window's roles. The page generator writes them into the
// page as NumbrioProtocol, so that the script types none of their values.
#include <array>
#include <cstddef>

#include "engine/main_controls.h"
#include "engine/navigation.h"
#include "rules/message.h"
#include "web/page.h"

namespace numbrio::page {

struct NamedConstant {
    const char* name;
    int value;
};

inline constexpr std::array kEventKindNames{
    NamedConstant{"Click", static_cast<int>(EventKind::Click)},
    NamedConstant{"KeyDown", static_cast<int>(EventKind::KeyDown)},
    NamedConstant{"Edited", static_cast<int>(EventKind::Edited)},
    NamedConstant{"FocusLeft", static_cast<int>(EventKind::FocusLeft)},
    NamedConstant{"Tick", static_cast<int>(EventKind::Tick)},
    NamedConstant{"SettingsMenu", static_cast<int>(EventKind::SettingsMenu)},
    NamedConstant{"Quit", static_cast<int>(EventKind::Quit)},
    NamedConstant{"Confirm", static_cast<int>(EventKind::Confirm)},
    NamedConstant{"Closed", static_cast<int>(EventKind::Closed)},
};

// Every kind of event has its name: the kinds run from 1 to Closed.
constexpr bool everyEventKindNamedOnce() {
    for (std::size_t i = 0; i < kEventKindNames.size(); ++i) {
        if (kEventKindNames[i].value != static_cast<int>(i) + 1) return false;
    }
    return kEventKindNames.back().value == static_cast<int>(EventKind::Closed);
}
static_assert(everyEventKindNamedOnce());

inline constexpr std::array kResultNames{
    NamedConstant{"Ok", MessageResult::Ok},
    NamedConstant{"Cancel", kCancelled},
    NamedConstant{"Yes", MessageResult::Yes},
    NamedConstant{"No", MessageResult::No},
};

static_assert(kCancelled != MessageResult::Ok && kCancelled != MessageResult::Yes &&
                  kCancelled != MessageResult::No,
              "a window closed without its OK button is told apart from every button");

inline constexpr std::array kKeyNames{NamedConstant{"Enter", kEnterKey}};

}  // namespace numbrio::page
