// The backend under the console: the keyboard queue, the waits, the clock of
// headless runs and the hand-over of the keyboard to a child program. The
// console (vt/crt.h, vt/dos.h) calls this; programs do not.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
// How many frames the window has shown so far (0 headless).
std::uint64_t FramesShown();
// Opens the window for the graphics mode; false when no display can be opened.
// Headless: always true.
bool OpenDisplay();
// The line of a failure that ends the program (the caller ends it), for a user
// who sees only the window: where the window backend finds a display, the
// window shows the screen as it stands and a message box of the window
// library shows the line; returns once the box is closed. Headless, or with
// no display: nothing. (The graphics start-up calls this too.)
void ShowStartFailure(const std::string& line);

// Program start. PrepareChild writes what the child takes over (the queued
// keys; headless also the rest of the script and the clock) into a new file,
// whose path goes into the child's environment as VT_HANDOFF, with the other
// entries of env. In the window backend the child's window takes the place of
// this one: this window stays shown until the child's first frame is on
// screen, and comes back, with its next frame, before the child's goes.
struct ChildStart {
  std::string handoffPath;        // empty when nothing could be written
  std::vector<std::string> env;   // NAME=value entries for the child
  int childFd = -1;               // a descriptor the child inherits, or -1
  int ownFd = -1;                 // this program's end of it
};
ChildStart PrepareChild();
// The child could not be started: undoes what PrepareChild did.
void ChildNotStarted(ChildStart& start);
// Waits until the child ends (in the window: until it says it is ending), takes
// back what it left (keys, the text screen, the script and clock) and traces
// "ended NAME CODE" once its exit code is known.
void AwaitChild(int pid, ChildStart& start, const std::string& name);

// Appends one line to the trace file (VT_TRACE), when there is one.
void Trace(std::string_view line);

// The running program's name (the file name it was started by).
const std::string& ProgramName();

// The screen changed mode (the window shows the other mode from now on).
void ModeChanged();

}  // namespace vt::backend
