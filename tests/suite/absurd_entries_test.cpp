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

// The clock setter and the menu.
const AbsurdEntry kShellEntries[] = {
    {"SetClock", "xNx", ""},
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
