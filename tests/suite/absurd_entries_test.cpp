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
    // DuskKind's whole-number speed: a number that is no whole number of at
    // most 64 bits is refused and asked again; a whole number outside 1..9
    // keeps the old speed; 1 and 9 run a cycle to the end prompt.
    {"DuskKind", " V1e308{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V1e4932{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V1e19{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V1e-300{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V99999999999999999999{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V-99999999999999999999{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " Vnan{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V9223372036854775807{Enter}/x", "Rápida = 5"},
    {"DuskKind", " V-9223372036854775808{Enter}/x", "Rápida = 5"},
    {"DuskKind", " V0{Enter}/x", "Rápida = 5"},
    {"DuskKind", " V10{Enter}/x", "Rápida = 5"},
    {"DuskKind", " V9{Enter}=          {+1573}xF/x", "Rápida = 9"},
    {"DuskKind", " V1{Enter}=          {+131001}xF/x", "Rápida = 1"},

    // SignRing's speed, a 6-byte real: a number beyond that format is
    // refused and asked again; a speed outside 1..9 keeps the old one; 1, 9
    // and a fraction run the whole show.
    {"SignRing", " R1e308{Enter}7{Enter}/x", "Rapida = 7"},
    {"SignRing", " R1e4932{Enter}7{Enter}/x", "Rapida = 7"},
    {"SignRing", " R-1e308{Enter}7{Enter}/x", "Rapida = 7"},
    {"SignRing", " R1.7e38{Enter}7{Enter}/x", "Rapida = 7"},
    {"SignRing", " Rnan{Enter}7{Enter}/x", "Rapida = 7"},
    {"SignRing", " R1e38{Enter}/x", "Rapida = 5"},
    {"SignRing", " R1e19{Enter}/x", "Rapida = 5"},
    {"SignRing", " R1e-300{Enter}/x", "Rapida = 5"},
    {"SignRing", " R-0{Enter}/x", "Rapida = 5"},
    {"SignRing", " R9.0000001{Enter}/x", "Rapida = 5"},
    {"SignRing", " R9{Enter}=              /x", "Rapida = 9"},
    {"SignRing", " R1{Enter}=              /x", "Rapida = 1"},
    {"SignRing", " R1.5{Enter}=              /x", "Rapida = 2"},

    // Seasons' speed, a 6-byte real: beyond the format, or outside 1..9, it
    // is asked again; 1, 9 and a fraction run the whole scene.
    {"Seasons", " 1e308{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 1e4932{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " -1e308{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " nan{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 1e19{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 1e-300{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 0{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " -9{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 9.0000001{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 9{Enter}=             Fx", "Rapida = 9"},
    {"Seasons", " 1{Enter}=             Fx", "Rapida = 1"},
    {"Seasons", " 1.5{Enter}=             Fx", "Rapida = 1.5"},

    // SpinOrb's speed, a whole number: one that is no whole number of at most
    // 64 bits, or outside 0..9, is asked again; 0 skips the run; 1 and 9 run
    // the first day ("F" held from the start caption).
    {"SpinOrb", " 1e308{Enter}0{Enter}/x", "[R]ecomecar  [/]Fim:"},
    {"SpinOrb", " 1e19{Enter}0{Enter}/x", "[R]ecomecar  [/]Fim:"},
    {"SpinOrb", " 1e-300{Enter}0{Enter}/x", "[R]ecomecar  [/]Fim:"},
    {"SpinOrb", " 99999999999999999999{Enter}0{Enter}/x", "[R]ecomecar  [/]Fim:"},
    {"SpinOrb", " 9223372036854775807{Enter}0{Enter}/x", "[R]ecomecar  [/]Fim:"},
    {"SpinOrb", " -9223372036854775808{Enter}0{Enter}/x", "[R]ecomecar  [/]Fim:"},
    {"SpinOrb", " 10{Enter}-1{Enter}0{Enter}/x", "[R]ecomecar  [/]Fim:"},
    {"SpinOrb", " 9{Enter}F/x", "[R]ecomecar  [/]Fim:"},
    {"SpinOrb", " 1{Enter}F/x", "[R]ecomecar  [/]Fim:"},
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
