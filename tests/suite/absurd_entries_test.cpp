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
    // Values far beyond their fields: each is refused and asked again, and
    // the sane value typed then is carried through the whole scene.
    {"SunSweep", " D1e2500 6{Enter}1 6{Enter}=ccccccccccccc/ ", "DD MM = 1 6"},
    {"DayKinds", " D1e2500 6{Enter}1 6{Enter}=ccccccccccccccc/ ", "DD MM = 1 6"},
    {"ShadeDay", " D1e2500 6{Enter}1 6{Enter}=cccccccccccccc/ ", "DD MM = 1 6"},
    {"ViewHelp", " D1e2500 6{Enter}1 6{Enter}=cccccccccccccccc/ ", "DD MM = 1 6"},
    {"SunArcs", " D1e2500 6{Enter}1 6{Enter}=ccccccccccccr/ ", "DD MM = 1 6"},
    {"SkyRace", " D1e2500 6{Enter}1 6{Enter}=xxxxxxxxxx{+0}pFx/ ", "DD MM = 1 6"},
    {"SkyPose", " D1e2500 6{Enter}1 6{Enter}NcccccccccccK ", "DD MM = 1 6"},
    {"NoonShad", " D1e2500 6{Enter}1 6{Enter}=xxxxx{+0}F/ ", "DD MM = 1 6"},
    {"YearLen", " D1e2500 6{Enter}1 6{Enter}=xxxxx{+0}F/ ", "DD MM = 1 6"},
    {"SunYear", " D1e2500 6{Enter}1 6{Enter}=xxxxxx{+0}F/ ", "DD MM = 1 6"},
    {"ViewHelp", " H2e19{Enter}30{Enter}=cccccccccccccccc/ ", "Dir.:+   = 30"},
    {"YearLen", " D1e20 6{Enter}1 6{Enter}=xxxxx{+0}F/ ", "DD MM = 1 6"},
    {"NoonShad", " L1e4932{Enter}-23.5{Enter}=xxxxx{+0}F/ ", "GG.g = -23.5"},
    {"YearLen", " L1e4932{Enter}-23.5{Enter}=xxxxx{+0}F/ ", "GG.g = -23.5"},
    // Just beyond each field's domain, in every form: refused, asked again at
    // the same place (the prompt shows the sane value typed after it alone).
    {"SunSweep", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"SunSweep", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"SunSweep", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"SunSweep", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"SunSweep", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"DayKinds", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"DayKinds", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"DayKinds", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"DayKinds", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"DayKinds", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"ShadeDay", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"ShadeDay", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"ShadeDay", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"ShadeDay", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"ShadeDay", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"ViewHelp", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"ViewHelp", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"ViewHelp", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"ViewHelp", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"ViewHelp", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"SunArcs", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"SunArcs", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"SunArcs", " J-1.0000001e12{Enter}-30{Enter}/ ", "trajetorias = -30"},
    {"SunArcs", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"SunArcs", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"SunArcs", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"SkyRace", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"SkyRace", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"SkyRace", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"SkyRace", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"SkyRace", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"SkyPose", " L90.01{Enter}-45{Enter}K ", "GG.g = -45"},
    {"SkyPose", " D6 -100001{Enter}6 7{Enter}K ", "DD MM = 6 7"},
    {"SkyPose", " T1000.01{Enter}0.0009{Enter}3{Enter}K ", "[5] 6 7 8 9 Rapida = 3"},
    {"SkyPose", " H-36000.5{Enter}-30{Enter}K ", "Dir.:+   = -30"},
    {"SkyPose", " V36001{Enter}45{Enter}K ", "Sup.:+   = 45"},
    {"NoonShad", " L36000.5{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"NoonShad", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"NoonShad", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"YearLen", " L36000.5{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"YearLen", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"YearLen", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"SunYear", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"SunYear", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"StarSet", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"StarSet", " D-90.5{Enter}-60{Enter}/ ", "GG.g = -60"},
    {"StarSet", " N1e30{Enter}4{Enter}/ ", "(1,4,8)      = 4"},
    {"StarSet", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"StarSet", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"StarSet", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"CircStar", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"CircStar", " D-90.5{Enter}-60{Enter}/ ", "GG.g = -60"},
    {"CircStar", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"OneStar", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"OneStar", " D-90.5{Enter}-60{Enter}/ ", "GG.g = -60"},
    {"OneStar", " T1000.01{Enter}0.0009{Enter}3{Enter}/ ", "[5] 6 7 8 9 Rapida = 3"},
    {"OneStar", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"OneStar", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    // The city picker's number: one too large for any integer, or that is no
    // integer, is refused; one no city has is asked again.
    {"SunSweep", " CSP{Enter}99999999999999999999{Enter}-5{Enter}1e3{Enter}69{Enter}2{Enter}/ ", "[C]idade =   Guarulhos"},
    // A star count other than 1, 4 or 8 is read and dropped, the count kept.
    {"StarSet", " N3{Enter}/ ", "(1,4,8)  =     8"},
    // The edges of every domain, carried through each program's scene to its
    // end: latitudes and declinations of +-90, days and months of +-100000,
    // the slowest and the fastest speed either way, angles of view of +-36000.
    {"SunSweep", " L90{Enter}D100000 100000{Enter}T1000{Enter}H36000{Enter}V-36000{Enter}=cccccccccccc/ ",
     "[L]atitude do Local =  90.0"},
    {"SunSweep", " L-90{Enter}D-100000 -100000{Enter}T-0.001{Enter}H-36000{Enter}V36000{Enter}=ccccccccccccc/ ",
     "[L]atitude do Local = -90.0"},
    {"DayKinds", " L90{Enter}D100000 100000{Enter}T1000{Enter}H36000{Enter}V-36000{Enter}=ccccccccc/ ",
     "[L]atitude do Local =  90.0"},
    {"DayKinds", " L-90{Enter}D-100000 -100000{Enter}T-0.001{Enter}H-36000{Enter}V36000{Enter}=ccccccccccccccc/ ",
     "[L]atitude do Local = -90.0"},
    {"ShadeDay", " L90{Enter}D100000 100000{Enter}T1000{Enter}H36000{Enter}V-36000{Enter}=ccccccccccccc/ ",
     "[L]atitude do Local =  90.0"},
    {"ShadeDay", " L-90{Enter}D-100000 -100000{Enter}T-0.001{Enter}H-36000{Enter}V36000{Enter}=cccccccccccccc/ ",
     "[L]atitude do Local = -90.0"},
    {"ViewHelp", " L90{Enter}D100000 100000{Enter}T1000{Enter}H36000{Enter}V-36000{Enter}=ccccccccccccc/ ",
     "[L]atitude do Local =  90.0"},
    {"ViewHelp", " L-90{Enter}D-100000 -100000{Enter}T-0.001{Enter}H-36000{Enter}V36000{Enter}=cccccccccccccccc/ ",
     "[L]atitude do Local = -90.0"},
    {"SunArcs", " L90{Enter}D100000 100000{Enter}J1e12{Enter}T1000{Enter}H36000{Enter}V-36000{Enter}=ccccccccccr/ ",
     "[L]atitude do Local =  90.0"},
    {"SunArcs", " L-90{Enter}D-100000 -100000{Enter}J-1e12{Enter}T-0.001{Enter}H-36000{Enter}V36000{Enter}=cccccccccccr/ ",
     "[L]atitude do Local = -90.0"},
    {"SkyRace", " L90{Enter}D100000 100000{Enter}T1000{Enter}H36000{Enter}V-36000{Enter}=xxxxxxxxx{+0}pFx/ ",
     "[L]atitude do Local =  90.0"},
    {"SkyRace", " L-90{Enter}D-100000 -100000{Enter}T-0.001{Enter}H-36000{Enter}V36000{Enter}=xxxxxxxxx{+0}pFx/ ",
     "[L]atitude do Local = -90.0"},
    {"SkyPose", " L90{Enter}D100000 100000{Enter}T1000{Enter}H36000{Enter}V-36000{Enter}NccccccccccK ",
     "[L]atitude do Local =  90.0"},
    {"SkyPose", " L-90{Enter}D-100000 -100000{Enter}T-0.001{Enter}H-36000{Enter}V36000{Enter}NcccccccccccK ",
     "[L]atitude do Local = -90.0"},
    {"NoonShad", " L90{Enter}xD100000 100000{Enter}T1000{Enter}=xxxxx{+0}F/ ", "[L]atitude do Local =  90.0"},
    {"NoonShad", " L-90{Enter}xD-100000 -100000{Enter}T-0.001{Enter}=xxxxx{+0}F/ ", "[L]atitude do Local = -90.0"},
    {"YearLen", " L90{Enter}D100000 100000{Enter}T1000{Enter}=xxxxx{+0}F/ ", "[L]atitude do Local =  90.0"},
    {"YearLen", " L-90{Enter}D-100000 -100000{Enter}T-0.001{Enter}=xxxxx{+0}F/ ", "[L]atitude do Local = -90.0"},
    // The noon shadow programs take the latitude as the angle it is in their
    // arithmetic, beyond the poles too: a hundred turns either way.
    {"NoonShad", " L36000{Enter}D1 100000{Enter}=xxxxx{+20000}F/ ", "[L]atitude do Local = 36000.0"},
    {"NoonShad", " L-36000{Enter}=xxxxx{+0}F/ ", "[L]atitude do Local = -36000.0"},
    {"YearLen", " L36000{Enter}D1 100000{Enter}=xxxxx{+20000}F/ ", "[L]atitude do Local = 36000.0"},
    {"YearLen", " L-36000{Enter}=xxxxx{+0}F/ ", "[L]atitude do Local = -36000.0"},
    {"SunYear", " D100000 100000{Enter}T1000{Enter}=xxxxxx{+0}F/ ", "dd mm      = 100000/100000"},
    {"SunYear", " D-100000 -100000{Enter}T-0.001{Enter}=xxxxxx{+0}F/ ", "dd mm      = -100000/-100000"},
    {"StarSet", " L90{Enter}D90{Enter}N1{Enter}T1000{Enter}H36000{Enter}V-36000{Enter}=cccccccccc/ ",
     "[L]atitude do Local =  90.0"},
    {"StarSet", " L-90{Enter}D-90{Enter}N4{Enter}T-0.001{Enter}H-36000{Enter}V36000{Enter}=cccccccccc/ ",
     "[L]atitude do Local = -90.0"},
    {"CircStar", " L90{Enter}D90{Enter}T1000{Enter}=xxxxxxxx{+0}pFx/ ", "[L]atitude do Local =  90.0"},
    {"CircStar", " L-90{Enter}D-90{Enter}T-0.001{Enter}=xxxxxxxx{+0}pFx/ ", "[L]atitude do Local = -90.0"},
    {"OneStar", " L90{Enter}D90{Enter}T1000{Enter}H36000{Enter}V-36000{Enter}=cccccccccccc/ ",
     "[L]atitude do Local =  90.0"},
    {"OneStar", " L-90{Enter}D-90{Enter}T-0.001{Enter}H-36000{Enter}V36000{Enter}=cccccccccccc/ ",
     "[L]atitude do Local = -90.0"},
    {"NoonShad", " D100000 6{Enter}=xxxxx{+0}F/ ", "dd mm      = 100000/ 6"},
    {"YearLen", " D100000 6{Enter}=xxxxx{+0}F/ ", "dd mm      = 100000/ 6"},
    {"SunYear", " D100000 6{Enter}=xxxxxx{+0}F/ ", "dd mm      = 100000/ 6"},
    {"SunSweep", " D100000 6{Enter}=ccccccccccccc/ ", "dd mm      = 100000/ 6"},
    // SunArcs' passes a day interval of +-1e12 days apart.
    {"SunArcs", " J1e12{Enter}=oooooooooooooooooooooooooooooor/ ", "trajetorias = 1e12"},
    {"SunArcs", " J-1e12{Enter}=oooooooooooooooooooooooooooooor/ ", "trajetorias = -1e12"},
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
