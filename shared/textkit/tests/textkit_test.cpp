// Colours, upper-casing, the angle prompt, the delay calibration, the program
// starter and the pause key, in-process on the headless backend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <limits>
#include <vector>

#include <unistd.h>

#include "vt/crt.h"
#include "vt/headless.h"
#include "vt/screen.h"
#include "vt/textkit.h"

using namespace vt::literals;

namespace {

std::string ScreenRow(int row) {  // 1-based
  std::string s;
  for (int c = 0; c < vt::kTextCols; ++c) s += static_cast<char>(vt::TheScreen().Char(c, row - 1));
  return s;
}

TEST(SetTextColors, BackgroundKeepsItsLowThreeBits) {
  struct Case { int back, fore, shownBack; };
  for (const Case c : {Case{13, 15, 5}, Case{15, 0, 7}, Case{12, 14, 4}, Case{2, 0, 2}}) {
    vt::SetTextColors(c.back, c.fore);
    EXPECT_EQ(vt::TextAttr(), (c.shownBack << 4) | c.fore) << c.back << "," << c.fore;
  }
}

TEST(UpperCaseString, OnlyPlainSmallLettersChange) {
  struct Case { vt::String in, out; };
  for (const Case& c : {Case{"", ""}, Case{"abcxyz", "ABCXYZ"}, Case{"Sp 1-z{", "SP 1-Z{"},
                        Case{"ação é"_cp, "AçãO é"_cp}}) {
    vt::String s = c.in;
    vt::UpperCaseString(s);
    EXPECT_EQ(s, c.out);
  }
}

TEST(AskAngleDMS, WritesThePromptAndKeepsEachSign) {
  vt::Window(1, 1, 80, 25);
  vt::ClrScr();
  vt::headless::SetKeyScript("-23 30 0 99{Enter}");
  vt::Extended d = 1, m = 1, s = 1;
  vt::AskAngleDMS("Latitude", d, m, s);
  EXPECT_EQ(d, -23);
  EXPECT_EQ(m, 30);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(ScreenRow(1).substr(0, 30), "Latitude [g m s] = -23 30 0 99");
}

TEST(CalibrateDelayFactor, RetriesOnceThenFallsBackToOne) {
  const vt::Extended nan = std::numeric_limits<vt::Extended>::quiet_NaN();
  struct Case {
    std::vector<vt::Extended> intervals;  // seconds each measurement gives
    vt::Extended factor;
    std::size_t measured;
  };
  const Case cases[] = {
      {{1.04L}, 1 / 1.04L, 1},       // 10:00:00.00 to 10:00:01.04
      {{1.0L}, 1, 1},
      {{0.5L}, 2, 1},                // the edges are accepted
      {{2.0L}, 0.5L, 1},
      {{0, 1.04L}, 1 / 1.04L, 2},    // the clock did not move: measure again
      {{-65535.0L, 0.8L}, 1.25L, 2}, // a reading that went back
      {{0.4L, 1.25L}, 0.8L, 2},      // factor 2.5 is out of range
      {{0, 0}, 1, 2},
      {{-1, 3}, 1, 2},
      {{nan, nan}, 1, 2},
  };
  for (const Case& c : cases) {
    std::size_t calls = 0;
    const vt::Extended f = vt::CalibrateDelayFactor([&] { return c.intervals.at(calls++); });
    EXPECT_NEAR(static_cast<double>(f), static_cast<double>(c.factor), 1e-15) << c.intervals[0];
    EXPECT_EQ(calls, c.measured) << c.intervals[0];
  }
}

TEST(MeasureDelayFactor, IsExactlyOneHeadlessAtAnyHourOfTheDay) {
  // 18:12:16 is 65536 seconds into the day; midnight turns the day.
  for (const char* start : {"1995-06-15 10:00:00.00", "1995-06-15 18:12:15.50", "1995-06-15 23:59:59.50"}) {
    vt::headless::SetClockStart(start);
    vt::headless::ClearDelays();
    vt::DelayFactor = 0;
    vt::MeasureDelayFactor();
    EXPECT_EQ(vt::DelayFactor, 1) << start;
    EXPECT_EQ(vt::headless::Delays(), std::vector<unsigned>{1000}) << start;
  }
}

TEST(RunProgram, AMissingProgramReturnsSilently) {
  vt::headless::SetKeyScript("q");
  vt::RunProgram("NoSuchProgram.exe");
  EXPECT_EQ(vt::ReadKey(), 'q');
}

TEST(RunProgram, TheKeyThatClosesTheChildsFarewellComesBack) {
  // The child is started from the current directory, so run in a scratch one
  // that holds the probe.
  const std::filesystem::path home = std::filesystem::current_path();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("textkit-run-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::create_symlink(VT_TEXTKIT_PROBE, dir / "TextKitProbe");
  std::filesystem::current_path(dir);
  ::setenv("TEXTKIT_PROBE", "farewell", 1);
  vt::headless::SetKeyScript("x");
  vt::RunProgram("TextKitProbe.exe");
  ::unsetenv("TEXTKIT_PROBE");
  std::filesystem::current_path(home);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(vt::KeyPressed());
  EXPECT_EQ(vt::ReadKey(), 'x');
}

// An animation of 100 frames of 10 ms that asks the key rule between frames.
struct Animation {
  int frames = 0;
  char key = '-';
};

Animation Animate(vt::PauseMode mode, const char* script) {
  vt::headless::SetKeyScript(script);
  Animation a;
  for (int i = 0; i < 100; ++i) {
    ++a.frames;
    if (vt::PollPauseKey(mode, a.key)) break;
    vt::Delay(10);
  }
  return a;
}

TEST(PollPauseKey, ThreeForms) {
  using M = vt::PauseMode;
  struct Case {
    M mode;
    const char* script;
    int frames;  // frames shown until the animation ended (100: it ran through)
    char key;
  };
  const Case cases[] = {
      {M::Standard, "", 100, '-'},
      {M::Standard, "{+55}xf", 7, 'F'},      // pause, then "F" ends
      {M::Standard, "{+55}xa", 100, 'A'},    // pause, then resume
      {M::Standard, "{+55}fq", 100, 'Q'},    // the pausing "F" itself is dropped
      {M::Immediate, "{+55}f", 7, 'F'},      // "F" ends at once
      {M::Immediate, "{+55}xF", 100, 'F'},   // pause; an "F" then only resumes
      {M::SingleKey, "{+55}x", 100, 'X'},    // dropped without a pause
      {M::SingleKey, "{+55}f", 7, 'F'},
  };
  for (const Case& c : cases) {
    const Animation a = Animate(c.mode, c.script);
    EXPECT_EQ(a.frames, c.frames) << c.script;
    EXPECT_EQ(a.key, c.key) << c.script;
    EXPECT_EQ(vt::headless::RemainingKeys(), "") << c.script;
  }
}

TEST(PollPauseKey, NeverWaitsWithoutAWaitingKey) {
  vt::headless::SetKeyScript("{+5000}x");
  const std::int64_t before = vt::headless::VirtualMillis();
  EXPECT_FALSE(vt::PollPauseKey(vt::PauseMode::Standard));
  EXPECT_EQ(vt::headless::VirtualMillis(), before);
  vt::headless::SetKeyScript("");
}

}  // namespace
