// Ending a program: Halt and the platform's run-time errors.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vt {

// Run-time error numbers of the platform.
enum RunErrorCode : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kFileAccessDenied = 5,
  kDiskReadError = 100,
  kDiskWriteError = 101,
  kFileNotAssigned = 102,
  kFileNotOpen = 103,
  kFileNotOpenForInput = 104,
  kFileNotOpenForOutput = 105,
  kInvalidNumericFormat = 106,
  kDivisionByZero = 200,
  kRangeCheck = 201,
  kStackOverflow = 202,
  kHeapOverflow = 203,
  kInvalidPointer = 204,
  kFloatingOverflow = 205,
  kInvalidFloatOperation = 207,
};

// Ends the program with this exit code, after the exit hooks have run (they put
// the display back, flush the printer, hand unread keys back to the parent).
[[noreturn]] void Halt(int code = 0);

// Ends the program with a run-time error: the exit hooks run, then
// "Runtime error N: <cause>" goes to the error stream (cause: what failed, and
// the file's name for a file error), and the exit code is N.
[[noreturn]] void RunError(int code, const std::string& cause);

// Registers a hook that Halt and RunError run, most recently added first.
void AddExitHook(std::function<void()> hook);

// The text RunError writes for a run-time error: "Runtime error N: cause".
std::string RunErrorText(int code, const std::string& cause);

// SIGTERM, SIGHUP and SIGINT end a program as Ctrl-Break does. The handler
// only records the signal and makes SignalWakeFd readable; the waits of the
// keyboard, the delays and the wait for a child notice it and end the program
// there, through Halt, so the exit hooks run as for any other end.
// CatchTerminationSignals installs the handler (once; a signal the program was
// started with ignored stays ignored).
void CatchTerminationSignals();
// From here on those signals take their default action again (they end the
// program at once), for a wait that nothing can interrupt.
void ReleaseTerminationSignals();
// The signal that came, or 0.
int PendingSignal();
// A descriptor that becomes readable when a signal has come (for poll), or -1.
int SignalWakeFd();

// Waits up to ms milliseconds for the child pid to end, looking now and then;
// with stopOnSignal a signal that ends this program stops the wait at once. A
// child still running then is killed (with wholeGroup, its whole process
// group, whose leader it is) and reaped, and killed (when given) says so. The
// child's wait status, or nothing when pid is no child of this program.
std::optional<int> WaitChildWithin(int pid, std::int64_t ms, bool wholeGroup, bool stopOnSignal,
                                   bool* killed = nullptr);

}  // namespace vt
