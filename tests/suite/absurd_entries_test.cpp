// Absurd numbers typed into the forms. Each entry is either refused and asked
// again, the old value kept, or carried through the program to its farewell
// box; never a run-time error, never a run that does not end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "vt/testscreens.h"

namespace {

struct AbsurdEntry {
  const char* program;
  // The whole key script, from the title to the farewell box. Where the value
  // is refused, the script goes on by typing a sane value at the same prompt.
  const char* keys;
  // Text that some text screen of the run shows once the entry was handled
  // (the form with the kept or the sane value, say); empty: nothing to see.
  const char* shows;
};

std::ostream& operator<<(std::ostream& os, const AbsurdEntry& e) { return os << e.program << " " << e.keys; }

// The sphere programs' form.
const AbsurdEntry kSphereEntries[] = {
    {"SunSweep", " /x", ""},
};

// The star charts, DuskPlot and Rorezavi.
const AbsurdEntry kChartEntries[] = {
    {"EquMap", " /x", ""},
};

// The explanatory animations and the shell.
const AbsurdEntry kOtherEntries[] = {
    {"OrbScale", " /x", ""},
};

// The clock setter and the menu. SetClock reads whole numbers: a number that
// is no whole number, or one beyond the range of a long, is refused and the
// line asked again (the sane date or time typed next is then set); a whole
// number the clock cannot take leaves the clock as it is. From the menu, the
// same entries in SetClock, and the menu's own keys (it reads no numbers).
const AbsurdEntry kShellEntries[] = {
    {"SetClock", "xD1e30 1 1{Enter}2003 11 27{Enter}Nx", " Data = 2003 11 27 "},
    {"SetClock", "xD-1e30 1 1{Enter}2003 11 27{Enter}Nx", " Data = 2003 11 27 "},
    {"SetClock", "xD99999999999999999999 1 1{Enter}2003 11 27{Enter}Nx", " Data = 2003 11 27 "},
    {"SetClock", "xD2003 -99999999999999999999 1{Enter}2003 11 27{Enter}Nx", " Data = 2003 11 27 "},
    {"SetClock", "xD9223372036854775807 1 1{Enter}Nx", " Data = 1995  6 15 "},
    {"SetClock", "xD2003 11 1e30{Enter}2003 11 27{Enter}Nx", " Data = 2003 11 27 "},
    {"SetClock", "xH1e30 0 0{Enter}13 45 30{Enter}Nx", " Hora =   13 45 30.00 "},
    {"SetClock", "xH-1e30 0 0{Enter}13 45 30{Enter}Nx", " Hora =   13 45 30.00 "},
    {"SetClock", "xH99999999999999999999 0 0{Enter}13 45 30{Enter}Nx", " Hora =   13 45 30.00 "},
    {"SetClock", "xH13 45 -9223372036854775808{Enter}Nx", " Hora =   10  0  0.00 "},
    {"SkyIndex", " AAxD1e30 1 1{Enter}2003 11 27{Enter}N@!x", " Data = 2003 11 27 "},
    {"SkyIndex", " AAxH99999999999999999999 0 0{Enter}13 45 30{Enter}N@!x", " Hora =   13 45 30.00 "},
    {"SkyIndex", " 9{F10}{#255}{#0}A{#0}@!x", ""},
};

std::vector<AbsurdEntry> AllEntries() {
  std::vector<AbsurdEntry> all;
  for (const auto& table : {std::vector<AbsurdEntry>(std::begin(kSphereEntries), std::end(kSphereEntries)),
                            std::vector<AbsurdEntry>(std::begin(kChartEntries), std::end(kChartEntries)),
                            std::vector<AbsurdEntry>(std::begin(kOtherEntries), std::end(kOtherEntries)),
                            std::vector<AbsurdEntry>(std::begin(kShellEntries), std::end(kShellEntries))}) {
    all.insert(all.end(), table.begin(), table.end());
  }
  return all;
}

class AbsurdEntries : public ::testing::TestWithParam<AbsurdEntry> {};

TEST_P(AbsurdEntries, EndAtTheFarewellBox) {
  const AbsurdEntry& e = GetParam();
  vt::testkit::RunOptions o;
  o.keys = e.keys;
  o.timeoutSeconds = 20;
  const vt::testkit::RunResult r = vt::testkit::Run(e.program, o);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
  EXPECT_TRUE(vt::testkit::EndsWithFarewell(r));
  if (*e.shows) {
    bool seen = false;
    for (const auto& shot : r.shots) seen = seen || (!shot.graphics && shot.text.Contains(e.shows));
    EXPECT_TRUE(seen) << "no text screen shows \"" << e.shows << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, AbsurdEntries, ::testing::ValuesIn(AllEntries()));

}  // namespace
