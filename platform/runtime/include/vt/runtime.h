// Ending a program: Halt and the platform's run-time errors.
#pragma once
#include <functional>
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

}  // namespace vt
