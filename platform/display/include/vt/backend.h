// The backend under the console: the keyboard queue, the waits, the clock of
// headless runs and the hand-over of the keyboard to a child program. The
// console (vt/crt.h, vt/dos.h) calls this; programs do not.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vt::backend {

// True when this process runs headless (VT_BACKEND, see the README).
bool IsHeadless();

// The keyboard. KeyPressed never waits for a key (headless: a loop that does
// nothing but poll is a wait, see the README); ReadKey waits, showing the
// screen first. Codes are bytes: a key without a character is 0, then its scan
// code.
bool KeyPressed();
std::uint8_t ReadKey();
// Puts a key code at the end of the queue, as a key press does.
void PushKey(std::uint8_t code);

// Waits ms milliseconds; headless, the virtual clock advances at once.
void Delay(unsigned ms);
// Milliseconds since an arbitrary start, never wrapping: the virtual clock in
// headless runs, a monotonic clock otherwise.
std::int64_t Millis();

// The virtual clock of headless runs as civil milliseconds since 1970-01-01
// 00:00:00 (a wall-clock reading, no time zone). Setting it moves the clock.
std::int64_t VirtualCivilMillis();
void SetVirtualCivilMillis(std::int64_t civilMs);

// Shows the screen now, whatever the frame rate (benchmarks); headless: nothing.
void PresentNow();
// Opens the window for the graphics mode; false when no display can be opened.
// Headless: always true.
bool OpenDisplay();

// Program start. PrepareChild writes what the child takes over (the queued
// keys; headless also the rest of the script and the clock) into a new file
// and returns its path, to be passed in the child's environment as
// VT_HANDOFF; it also hides the window. ChildEnded takes back what the child
// left (if it wrote anything), removes the file and shows the window again.
std::string PrepareChild();
void ChildEnded(const std::string& handoffPath);

// Appends one line to the trace file (VT_TRACE), when there is one.
void Trace(std::string_view line);

// The running program's name (the file name it was started by).
const std::string& ProgramName();

// The screen changed mode (the window shows the other mode from now on).
void ModeChanged();

}  // namespace vt::backend
