#pragma once

namespace numbrio::driver {

// One whole run of the program as a pupil has it, from start-up with the
// settings window to closing the main window: several drills, hand-in,
// time-out, reports, the wrong-answer list, the settings from the menu and a
// refused count. Runs the program's own event loop and returns its exit code,
// or 1 when a window did not come or go as planned; for leak checks.
int runLifecycle();

}  // namespace numbrio::driver
