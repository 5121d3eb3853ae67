// The suite's clock outside headless runs: the system clock plus an offset
// kept for the user, so that setting the date or time changes it for every
// program of the suite and never touches the machine's own clock.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vt::userclock {

// The folder of the user's state: VT_STATE_DIR, else $XDG_STATE_HOME/vantorim,
// else ~/.local/state/vantorim.
std::string StateDir();
// The file that holds the offset in milliseconds ("clock-offset" there).
std::string OffsetFile();

// The offset the user set (0 when none is saved or the file is unreadable).
std::int64_t ReadOffset();
// Saves the offset atomically (a new file renamed over the old one); false
// (and the reason on the error stream) when it could not be saved.
bool WriteOffset(std::int64_t offsetMs);

// The system's local wall-clock time as civil milliseconds (vt/civiltime.h).
std::int64_t SystemCivilMillis();

// Makes GetDate, GetTime, SetDate and SetTime use the system clock and the
// offset even in headless runs (for tests of the offset itself).
void UseSystemClock(bool on);

}  // namespace vt::userclock
