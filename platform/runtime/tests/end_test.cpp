/*
 * Checks how a program ends through Halt and RunError. Each ending runs inside EXPECT_EXIT, in a
 * child process of its own, so hooks registered there never reach the next check, and the pattern
 * is matched against what the child wrote to stderr.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "vt/runtime.h"

namespace vt {
namespace {

void Say(const char* s) { std::fputs(s, stderr); }

TEST(ProgramEnd, HaltRunsTheHooksMostRecentFirst) {
  EXPECT_EXIT(
      {
        AddExitHook([] { Say("first;"); });
        AddExitHook([] { Say("second;"); });
        Halt(3);
      },
      testing::ExitedWithCode(3), "^second;first;$");
  EXPECT_EXIT(Halt(), testing::ExitedWithCode(0), "");
}

TEST(ProgramEnd, RunErrorReportsAfterTheHooks) {
  EXPECT_EXIT(
      {
        AddExitHook([] { Say("display restored\n"); });
        RunError(kInvalidNumericFormat, "invalid numeric format");
      },
      testing::ExitedWithCode(106), "^display restored\nRuntime error 106: invalid numeric format\n$");
  EXPECT_EXIT(RunError(kFileNotFound, "file not found: Cidades2.dad"), testing::ExitedWithCode(2),
              "Runtime error 2: file not found: Cidades2.dad");
}

// After a nested Halt the remaining hooks still run once, giving c, b, a, and the first code 4
// stands against 9. A RunError raised in a hook does replace the code: 0 becomes 101.
TEST(ProgramEnd, HaltInsideAHookDoesNotStartOver) {
  EXPECT_EXIT(
      {
        AddExitHook([] { Say("a;"); });
        AddExitHook([] {
          Say("b;");
          Halt(9);
        });
        AddExitHook([] { Say("c;"); });
        Halt(4);
      },
      testing::ExitedWithCode(4), "^c;b;a;$");
  EXPECT_EXIT(
      {
        AddExitHook([] { RunError(kDiskWriteError, "disk write error: LPT1"); });
        Halt(0);
      },
      testing::ExitedWithCode(101), "Runtime error 101: disk write error: LPT1");
}

}  // namespace
}  // namespace vt
