// Absurd numbers typed into the forms. Each entry is either refused and asked
// again, the old value kept, or carried through the program to its farewell
// box; never a run-time error, never a run that does not end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "vt/testfixtures.h"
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
  // More text that some text screen shows (a message, say); empty: none.
  const char* alsoShows = "";
  // A wait in ms that the run takes at least once (the longest wait of a very
  // slow speed, none of a very fast one); -1: not looked at.
  int waits = -1;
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
    // The speed has no such edge: 1000.01 is taken (as a speed of 1000 on the
    // form) and carried through the scene, waiting 0 ms a step.
    {"SunSweep", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"SunSweep", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"SunSweep", " T1000.01{Enter}=ccccccccccccc/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"SunSweep", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"SunSweep", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"DayKinds", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"DayKinds", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"DayKinds", " T1000.01{Enter}=ccccccccccccccc/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"DayKinds", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"DayKinds", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"ShadeDay", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"ShadeDay", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"ShadeDay", " T1000.01{Enter}=cccccccccccccc/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"ShadeDay", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"ShadeDay", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"ViewHelp", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"ViewHelp", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"ViewHelp", " T1000.01{Enter}=cccccccccccccccc/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"ViewHelp", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"ViewHelp", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"SunArcs", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"SunArcs", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"SunArcs", " J-1.0000001e12{Enter}=ccccccccccccr/ ", "tra[j]etorias = -1000000100000"},
    {"SunArcs", " T1000.01{Enter}=ccccccccccccr/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"SunArcs", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"SunArcs", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"SkyRace", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"SkyRace", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"SkyRace", " T1000.01{Enter}=xxxxxxxxxx{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pFx/ ",
     "5 6 7 8 9 Rapida = 1000", "", 0},
    {"SkyRace", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"SkyRace", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"SkyPose", " L90.01{Enter}-45{Enter}K ", "GG.g = -45"},
    {"SkyPose", " D6 -100001{Enter}6 7{Enter}K ", "DD MM = 6 7"},
    {"SkyPose", " T1000.01{Enter}NcccccccccccK ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"SkyPose", " H-36000.5{Enter}-30{Enter}K ", "Dir.:+   = -30"},
    {"SkyPose", " V36001{Enter}45{Enter}K ", "Sup.:+   = 45"},
    {"NoonShad", " L36000.5{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"NoonShad", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"NoonShad", " T1000.01{Enter}=xxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"YearLen", " L36000.5{Enter}=xxxxx{+0}F/ ", "[L]atitude do Local = 36000.5"},
    {"YearLen", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"YearLen", " T1000.01{Enter}=xxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"SunYear", " D6 -100001{Enter}6 7{Enter}/ ", "DD MM = 6 7"},
    {"SunYear", " T1000.01{Enter}=xxxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"StarSet", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"StarSet", " D-90.5{Enter}-60{Enter}/ ", "GG.g = -60"},
    {"StarSet", " N1e30{Enter}4{Enter}/ ", "(1,4,8)      = 4"},
    {"StarSet", " T1000.01{Enter}=ccccccccccc/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"StarSet", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"StarSet", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    {"CircStar", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"CircStar", " D-90.5{Enter}-60{Enter}/ ", "GG.g = -60"},
    {"CircStar", " T1000.01{Enter}=xxxxxxxxx{+0}pr{+0}pFx/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"OneStar", " L90.01{Enter}-45{Enter}/ ", "GG.g = -45"},
    {"OneStar", " D-90.5{Enter}-60{Enter}/ ", "GG.g = -60"},
    {"OneStar", " T1000.01{Enter}=ccccccccccc/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"OneStar", " H-36000.5{Enter}-30{Enter}/ ", "Dir.:+   = -30"},
    {"OneStar", " V36001{Enter}45{Enter}/ ", "Sup.:+   = 45"},
    // The speed takes every number other than 0 (the ten forms whose speed is
    // a 6-byte real refuse one beyond that format, as text): the fastest
    // speeds wait 0 ms a step, the slowest the longest wait, 65535 ms, and
    // every scene runs on to its end.
    {"SunSweep", " T5000{Enter}=ccccccccccccc/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"SunSweep", " T0.0009{Enter}=ccccccccccccc/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"DayKinds", " T5000{Enter}=ccccccccccccccc/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"DayKinds", " T0.0009{Enter}=ccccccccccccccc/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"ShadeDay", " T5000{Enter}=cccccccccccccc/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"ShadeDay", " T0.0009{Enter}=cccccccccccccc/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"ViewHelp", " T5000{Enter}=cccccccccccccccc/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"ViewHelp", " T0.0009{Enter}=cccccccccccccccc/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"SunArcs", " T5000{Enter}=ccccccccccccr/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"SunArcs", " T0.0009{Enter}=ccccccccccccr/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"SkyRace", " T5000{Enter}=xxxxxxxxxx{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pFx/ ",
     "5 6 7 8 9 Rapida = 5000", "", 0},
    {"SkyRace", " T0.0009{Enter}=xxxxxxxxxx{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pr{+0}pFx/ ",
     "5 6 7 8 9 Rapida = 0", "", 65535},
    {"SkyPose", " T5000{Enter}NcccccccccccK ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"SkyPose", " T0.0009{Enter}NcccccccccccK ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"NoonShad", " T5000{Enter}=xxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"NoonShad", " T0.0009{Enter}=xxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"YearLen", " T5000{Enter}=xxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"YearLen", " T0.0009{Enter}=xxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"SunYear", " T5000{Enter}=xxxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"SunYear", " T0.0009{Enter}=xxxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"StarSet", " T5000{Enter}=ccccccccccc/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"StarSet", " T0.0009{Enter}=ccccccccccc/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"CircStar", " T5000{Enter}=xxxxxxxxx{+0}pr{+0}pFx/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"CircStar", " T0.0009{Enter}=xxxxxxxxx{+0}pr{+0}pFx/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"OneStar", " T5000{Enter}=ccccccccccc/ ", "5 6 7 8 9 Rapida = 5000", "", 0},
    {"OneStar", " T0.0009{Enter}=ccccccccccc/ ", "5 6 7 8 9 Rapida = 0", "", 65535},
    {"SunSweep", " T1000.001{Enter}=ccccccccccccc/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"SunYear", " T1000.001{Enter}=xxxxxx{+0}F/ ", "5 6 7 8 9 Rapida = 1000", "", 0},
    {"SunSweep", " T1e38{Enter}=ccccccccccccc/ ", "5 6 7 8 9 Rapida = 99999999999991818", "", 0},
    {"SunSweep", " T-3e-39{Enter}=ccccccccccccc/ ", "5 6 7 8 9 Rapida = -0", "", 65535},
    {"SunSweep", " T1.8e38{Enter}-7{Enter}/ ", "5 6 7 8 9 Rapida = -7"},
    {"SunSweep", " T1e-40{Enter}/ ", "5 6 7 8 9 Rapida = 5"},
    {"SunYear", " T1e4932{Enter}=xxxxxx{+0}F/ ", "[D]ata   dd mm      =  15/ 6", "", 0},
    {"NoonShad", " T-1e-4900{Enter}=xxxxx{+0}F/ ", "5 6 7 8 9 Rapida = -0", "", 65535},
    // The city picker's number: one too large for any integer, or that is no
    // integer, is refused; one no city has is asked again.
    {"SunSweep", " CSP{Enter}99999999999999999999{Enter}-5{Enter}1e3{Enter}69{Enter}2{Enter}/ ", "[C]idade =   Guarulhos"},
    // A star count other than 1, 4 or 8 is read and dropped, the count kept.
    {"StarSet", " N3{Enter}/ ", "(1,4,8)  =     8"},
    // The edges of every domain, carried through each program's scene to its
    // end: latitudes and declinations of +-90, days and months of +-100000,
    // speeds of 1000 and -0.001, angles of view of +-36000.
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
    // arithmetic, beyond the poles too: a hundred turns either way in
    // NoonShad, every latitude up to a quarter of the 80-bit range in YearLen.
    {"NoonShad", " L36000{Enter}D1 100000{Enter}=xxxxx{+20000}F/ ", "[L]atitude do Local = 36000.0"},
    {"NoonShad", " L-36000{Enter}=xxxxx{+0}F/ ", "[L]atitude do Local = -36000.0"},
    {"YearLen", " L36000{Enter}D1 100000{Enter}=xxxxx{+20000}F/ ", "[L]atitude do Local = 36000.0"},
    {"YearLen", " L-36000{Enter}=xxxxx{+0}F/ ", "[L]atitude do Local = -36000.0"},
    // (A latitude of 4932 digits wraps its row over the form, which scrolls.)
    {"YearLen", " L2.97e4931{Enter}=xxxxx{+0}F/ ", ""},
    {"YearLen", " L-2.97e4931{Enter}=xxxxx{+0}F/ ", ""},
    {"YearLen", " L3e4931{Enter}-45{Enter}/ ", "GG.g = -45"},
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
    // SunArcs' passes a day interval of +-1e12 days apart, and of any size:
    // a pass that would leave the calendar's range shows the last day again.
    {"SunArcs", " J1e12{Enter}=oooooooooooooooooooooooooooooor/ ", "trajetorias = 1e12"},
    {"SunArcs", " J-1e12{Enter}=oooooooooooooooooooooooooooooor/ ", "trajetorias = -1e12"},
    {"SunArcs", " J1e14{Enter}=oooooooooooooooooooooooooooooor/ ", "tra[j]etorias = 100000000000000"},
    {"SunArcs", " J-1e300{Enter}=oooooooooooooooooooooooooooooor/ ", "tra[j]etorias = -100000000000000000000"},
    {"SunArcs", " J1.1e4932{Enter}=oooooooooooooooooooooooooooooor/ ", ""},
    {"SunArcs", " J1e5000{Enter}-30{Enter}/ ", "trajetorias = -30"},
};

// The star charts, DuskPlot and Rorezavi. The chart programs' scripts chart
// the constellation ("=", then a key at the chart) before they end; DuskPlot's
// compute a few days ("=", then "T" at the chart's end).
const AbsurdEntry kChartEntries[] = {
    // HorizMap: longitude and latitude (g m s, by the sum of the parts' sizes),
    // time zone, date (year, month, day) and local time (h m s). Refused: the
    // value typed next is the one the form shows.
    {"HorizMap", " O1e4932 0 0{Enter}43 12 27{Enter}=x/x", "L[o]ngitude         =  43 12 27.000"},
    {"HorizMap", " O360 0 1{Enter}43 12 27{Enter}=x/x", "L[o]ngitude         =  43 12 27.000"},
    {"HorizMap", " O0 0 -1296001{Enter}43 12 27{Enter}=x/x", "L[o]ngitude         =  43 12 27.000"},
    {"HorizMap", " A1e4932 0 0{Enter}-22 54 23{Enter}=x/x", "L[a]titude          = -22 54 23.000"},
    {"HorizMap", " A90 0 1{Enter}-22 54 23{Enter}=x/x", "L[a]titude          = -22 54 23.000"},
    {"HorizMap", " A-89 -61 0{Enter}-22 54 23{Enter}=x/x", "L[a]titude          = -22 54 23.000"},
    {"HorizMap", " F1e4932{Enter}-2{Enter}=x/x", "[F]uso W+ L-        =  -2"},
    {"HorizMap", " F24.01{Enter}-2{Enter}=x/x", "[F]uso W+ L-        =  -2"},
    {"HorizMap", " D1e4932 0 0{Enter}2004 2 29{Enter}=x/x", "[D]ata [J]a         = 2004  2 29"},
    {"HorizMap", " D1e1700 1 1{Enter}2004 2 29{Enter}=x/x", "[D]ata [J]a         = 2004  2 29"},
    {"HorizMap", " D100001 1 1{Enter}2004 2 29{Enter}=x/x", "[D]ata [J]a         = 2004  2 29"},
    {"HorizMap", " D2004 -100001 1{Enter}2004 2 29{Enter}=x/x", "[D]ata [J]a         = 2004  2 29"},
    {"HorizMap", " D2004 2 1e20{Enter}2004 2 29{Enter}=x/x", "[D]ata [J]a         = 2004  2 29"},
    {"HorizMap", " H1e4932 0 0{Enter}21 5 7.5{Enter}=x/x", "[H]ora Local        =   21  5  7.500"},
    {"HorizMap", " H48 0 1{Enter}21 5 7.5{Enter}=x/x", "[H]ora Local        =   21  5  7.500"},
    {"HorizMap", " H0 0 -172801{Enter}21 5 7.5{Enter}=x/x", "[H]ora Local        =   21  5  7.500"},
    // HorizMap at the edges of its domains: charted.
    {"HorizMap", " O360 0 0{Enter}=x/x", "L[o]ngitude         = 360  0  0.000"},
    {"HorizMap", " O0 0 -1296000{Enter}=x/x", "L[o]ngitude         =   0  0-1296000.000"},
    {"HorizMap", " A90 0 0{Enter}=x/x", "L[a]titude          =  90  0  0.000"},
    {"HorizMap", " A-90 0 0{Enter}=x/x", "L[a]titude          = -90  0  0.000"},
    {"HorizMap", " F24{Enter}=x/x", "[F]uso W+ L-        =  24"},
    {"HorizMap", " F-24{Enter}=x/x", "[F]uso W+ L-        = -24"},
    {"HorizMap", " D100000 100000 100000{Enter}=x/x", "[D]ata [J]a         = 100000100000100000"},
    {"HorizMap", " D-100000 -100000 -100000{Enter}=x/x", "[D]ata [J]a         = -100000-100000-100000"},
    {"HorizMap", " H48 0 0{Enter}=x/x", "[H]ora Local        =   48  0  0.000"},
    {"HorizMap", " H-48 0 0{Enter}=x/x", "[H]ora Local        =  -48  0  0.000"},
    {"HorizMap", " A90 0 0{Enter}O-360 0 0{Enter}F24{Enter}D-100000 -100000 -100000{Enter}H48 0 0{Enter}=x/x",
     "[H]ora Local        =   48  0  0.000"},
    {"HorizMap", " A-90 0 0{Enter}O360 0 0{Enter}F-24{Enter}D100000 100000 100000{Enter}H-48 0 0{Enter}=x/x",
     "[H]ora Local        =  -48  0  0.000"},
    // The magnitudes of every chart program's form: refused, and the edges.
    {"HorizMap", " N1e4932{Enter}1.25{Enter}=x/x", "Magnitude Mi[n]ima         =  1.3  Maximo Brilho"},
    {"EquMap", " N-100.1{Enter}1.25{Enter}=x/x", "Magnitude Mi[n]ima         =  1.3  Maximo Brilho"},
    {"TopMap", " X1e4932{Enter}6{Enter}=x/x", "Magnitude Ma[x]ima         =  6.0  Minimo Brilho"},
    {"BeltMap", " X100.1{Enter}6{Enter}=x/x", "Magnitude Ma[x]ima           =  6.0  Minimo Brilho"},
    {"EquMap", " N-100{Enter}X100{Enter}=x/x", "Magnitude Ma[x]ima         = 100.0  Minimo Brilho"},
    {"TopMap", " N100{Enter}X-100{Enter}=x/x", "Magnitude Mi[n]ima         = 100.0  Maximo Brilho"},
    {"BeltMap", " N-100{Enter}X100{Enter}U=x/x", "Magnitude Mi[n]ima           = -100.0  Maximo Brilho"},
    {"HorizMap", " N-100{Enter}X100{Enter}=x/x", "Magnitude Ma[x]ima         = 100.0  Minimo Brilho"},

    // DuskPlot: the time zone and the years of the dates, as the faults were
    // found, then refused; the run then computes its days.
    {"DuskPlot", " F2e17{Enter}-2{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx", "[F]uso   W+  L-       h      =  -2"},
    {"DuskPlot", " X-5 6 15{Enter}1995 6 12{Enter}Y1995 6 15{Enter}=Tx", "[X]Data Inicial   aaaa mm dd = 1995  6 12"},
    {"DuskPlot", " X0 6 15{Enter}1995 6 12{Enter}Y1995 6 15{Enter}=Tx", "[X]Data Inicial   aaaa mm dd = 1995  6 12"},
    {"DuskPlot", " Y65537 7 15{Enter}1995 7 15{Enter}X1995 7 10{Enter}=Tx",
     "[Y]Data Final     aaaa mm dd = 1995  7 15"},
    {"DuskPlot", " Y1e15 7 15{Enter}1995 7 15{Enter}X1995 7 10{Enter}=Tx", "[Y]Data Final     aaaa mm dd = 1995  7 15"},
    // DuskPlot: every field just beyond its domain, refused.
    {"DuskPlot", " O3e4931 0 0{Enter}43 12 27{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "L[o]ngitude do local  g m s  =  43 12 27"},
    {"DuskPlot", " T1000001{Enter}25{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "Al[t]itude acima do horizonte=        25"},
    {"DuskPlot", " T1e4932{Enter}25{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "Al[t]itude acima do horizonte=        25"},
    {"DuskPlot", " F153722867280912900{Enter}-2{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "[F]uso   W+  L-       h      =  -2"},
    {"DuskPlot", " X10000 1 1{Enter}1995 6 12{Enter}Y1995 6 15{Enter}=Tx", "[X]Data Inicial   aaaa mm dd = 1995  6 12"},
    {"DuskPlot", " X0.5 1 1{Enter}1995 6 12{Enter}Y1995 6 15{Enter}=Tx", "[X]Data Inicial   aaaa mm dd = 1995  6 12"},
    {"DuskPlot", " X1995 100001 1{Enter}1995 6 12{Enter}Y1995 6 15{Enter}=Tx",
     "[X]Data Inicial   aaaa mm dd = 1995  6 12"},
    {"DuskPlot", " Y1995 6 -1e9{Enter}1995 7 15{Enter}X1995 7 10{Enter}=Tx",
     "[Y]Data Final     aaaa mm dd = 1995  7 15"},
    // DuskPlot takes the longitude and the time zone as typed, as large as
    // its computation carries them; each run computes its days.
    {"DuskPlot", " O1e308 0 0{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "L[o]ngitude do local  g m s  = 99999999999999999996"},
    {"DuskPlot", " O-360 -1 0{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx", "L[o]ngitude do local  g m s  = -360 -1  0"},
    {"DuskPlot", " O-2.97e4931 0 0{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx", ""},
    {"DuskPlot", " F-24.5{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx", "[F]uso   W+  L-       h      = -25"},
    {"DuskPlot", " F153722867280912862{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "[F]uso   W+  L-       h      = 153722867280912862"},
    {"DuskPlot", " F-153722867280912862{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "[F]uso   W+  L-       h      = -153722867280912862"},
    // DuskPlot at the edges: a few days computed at each, or the check
    // before the run that already refused such a value.
    {"DuskPlot", " A90 0 0{Enter}{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "Limites admissiveis entre -67 e +67 graus"},
    // A latitude beyond 67 degrees of any size is answered by the latitude's
    // message and becomes 0 0 0 (the parts of the last one add up beyond the
    // 80-bit range).
    {"DuskPlot", " A90 0 1{Enter}{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "L[a]titude  do local  g m s  =   0  0  0", "Limites admissiveis entre -67 e +67 graus"},
    {"DuskPlot", " A95 0 0{Enter}{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "L[a]titude  do local  g m s  =   0  0  0", "Limites admissiveis entre -67 e +67 graus"},
    {"DuskPlot", " A-100 0 0{Enter}{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "L[a]titude  do local  g m s  =   0  0  0", "Limites admissiveis entre -67 e +67 graus"},
    {"DuskPlot", " A1e4932 1e4932 -1e4932{Enter}{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}=Tx",
     "L[a]titude  do local  g m s  =   0  0  0", "Limites admissiveis entre -67 e +67 graus"},
    {"DuskPlot", " A67 0 0{Enter}O360 0 0{Enter}F-24{Enter}T1000000{Enter}X1 1 1{Enter}Y1 1 5{Enter}=Tx",
     "[X]Data Inicial   aaaa mm dd =    1  1  1"},
    {"DuskPlot", " A-67 0 0{Enter}O-360 0 0{Enter}F24{Enter}T0{Enter}X9999 12 27{Enter}Y9999 12 31{Enter}=Tx",
     "[Y]Data Final     aaaa mm dd = 9999 12 31"},
    {"DuskPlot", " A0 0 241200{Enter}O0 0 -1296000{Enter}F24{Enter}X1 1 1{Enter}Y1 1 5{Enter}=Tx",
     "L[a]titude  do local  g m s  =   0  0241200"},
    {"DuskPlot", " T-1000000{Enter}X1995 6 15{Enter}Y1995 6 15{Enter}={Enter}/x", "Altitude negativa nao admissivel"},
    {"DuskPlot", " X1995 100000 1{Enter}={Enter}/x", "Data Inicial invalida"},
    {"DuskPlot", " X1995 6 15{Enter}Y9999 -100000 -100000{Enter}={Enter}/x", "Data Final invalida"},

    // Rorezavi's year: a whole number; text, fractions and numbers beyond
    // 64 bits are refused as text is, and a year outside 1583 to 2499 gets
    // the program's own message.
    {"Rorezavi", " 1e4932{Enter}1995{Enter}Tx", "Pascoa                 =  1995 Abr  16"},
    {"Rorezavi", " 99999999999999999999{Enter}1995{Enter}Tx", "Pascoa                 =  1995 Abr  16"},
    {"Rorezavi", " 2000.5{Enter}1995{Enter}Tx", "Pascoa                 =  1995 Abr  16"},
    {"Rorezavi", " -9223372036854775808{Enter} 1995{Enter}Tx", "Ano usado esta fora do limite do programa!"},
    {"Rorezavi", " 1582{Enter} 2500{Enter} 1583{Enter}N2499{Enter}Tx", "Pascoa                 =  2499"},
};

// The explanatory animations and the shell.
const AbsurdEntry kOtherEntries[] = {
    // DuskKind's whole-number speed: a number that is no whole number of at
    // most 64 bits is refused and asked again; 0 keeps the old speed; every
    // other whole number is taken (above 9 the waits are shorter, a negative
    // speed waits as its size does, the largest wait none), and runs a cycle
    // to the end prompt.
    {"DuskKind", " V1e308{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V1e4932{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V1e19{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V1e-300{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V99999999999999999999{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V-99999999999999999999{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " Vnan{Enter}7{Enter}/x", "Rápida = 7"},
    {"DuskKind", " V0{Enter}/x", "Rápida = 5"},
    {"DuskKind", " V9{Enter}=          {+1573}xF/x", "Rápida = 9"},
    {"DuskKind", " V1{Enter}=          {+131001}xF/x", "Rápida = 1"},
    {"DuskKind", " V10{Enter}=          {+0}xF/x",
     "[V]elocidade no Movimento das imagens: Lenta [1 2 3 4 5 6 7 8 9] Rápida = 10", "", 10},
    {"DuskKind", " V9223372036854775807{Enter}=          {+0}xF/x",
     "[V]elocidade no Movimento das imagens: Lenta [1 2 3 4 5 6 7 8 9] Rápida = 922337", "", 0},
    {"DuskKind", " V-9223372036854775808{Enter}=          {+0}xF/x",
     "[V]elocidade no Movimento das imagens: Lenta [1 2 3 4 5 6 7 8 9] Rápida = -92233", "", 0},
    {"DuskKind", " V100{Enter}=          {+0}xF/x",
     "[V]elocidade no Movimento das imagens: Lenta [1 2 3 4 5 6 7 8 9] Rápida = 100", "", 2},
    {"DuskKind", " V-5{Enter}=          {+0}xF/x",
     "[V]elocidade no Movimento das imagens: Lenta [1 2 3 4 5 6 7 8 9] Rápida = -5", "", 800},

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

    // Seasons' speed, a 6-byte real: beyond the format, 0 (a speed too small
    // for the format reads as 0) or negative, it is asked again; every
    // positive speed runs the whole scene, the tiniest with the longest wait,
    // the largest with none.
    {"Seasons", " 1e308{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 1e4932{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " -1e308{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " nan{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 1e19{Enter}=             Fx", "Rapida = 1e19", "", 0},
    {"Seasons", " 1e-300{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 0{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " -9{Enter}5{Enter}/x", "Rapida = 5"},
    {"Seasons", " 9.0000001{Enter}=             Fx", "Rapida = 9.0000001", "", 56},
    {"Seasons", " 9{Enter}=             Fx", "Rapida = 9"},
    {"Seasons", " 1{Enter}=             Fx", "Rapida = 1"},
    {"Seasons", " 1.5{Enter}=             Fx", "Rapida = 1.5"},
    {"Seasons", " 10{Enter}=             Fx", "Rapida = 10", "", 50},
    {"Seasons", " 0.5{Enter}=             Fx", "Rapida = 0.5", "", 1000},
    {"Seasons", " 9.001{Enter}=             Fx", "Rapida = 9.001", "", 56},
    {"Seasons", " 1e38{Enter}=             Fx", "Rapida = 1e38", "", 0},
    {"Seasons", " 3e-39{Enter}=             Fx", "Rapida = 3e-39", "", 65535},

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
  for (const char* text : {e.shows, e.alsoShows}) {
    if (*text) {
      EXPECT_NE(vt::testkit::LastTextWith(r, text), nullptr) << "no text screen shows \"" << text << "\"";
    }
  }
  if (e.waits >= 0) {
    EXPECT_GT(vt::testkit::CountDelays(r, static_cast<unsigned>(e.waits)), 0) << "no wait of " << e.waits;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, AbsurdEntries,
                         ::testing::ValuesIn(vt::testkit::AllCases(kSphereEntries, kChartEntries, kOtherEntries,
                                                                   kShellEntries)));

// Entries that leave a run with nothing that waits: the sky animations at the
// speeds whose frames wait 0 ms, and DuskPlot's table, which never waits. A
// key held for a time still comes at that time, during the run, and the run
// goes on as its script says to the farewell box.
struct TimedKeyRun {
  const char* program;
  const char* keys;
  // The keys read, in order, while the graphics screen was up.
  const char* graphicsKeys;
  // DuskPlot: the start of the table's last line; empty: no table.
  const char* lastDay;
};

std::ostream& operator<<(std::ostream& os, const TimedKeyRun& e) { return os << e.program << " " << e.keys; }

const TimedKeyRun kTimedKeyRuns[] = {
    {"SkyRace", " T64{Enter}=xxxxxxxxxx{+14760}pFx/x", "xxxxxxxxxxpFx", ""},
    {"CircStar", " T1000{Enter}=xxxxxxxxx{+57600}pFx/x", "xxxxxxxxxpFx", ""},
    // "F" pauses the table, "T" resumes it to its end, "/" ends the chart.
    {"DuskPlot", " X1900 1 1{Enter}Y1999 12 31{Enter}={+1000}F{+10}T/x", "FT/", "1999 12 31"},
    // Stopped after 1100 days, one poll each: the first 100 polls leave the
    // clock where it is, each further one is a millisecond.
    {"DuskPlot", " X1900 1 1{Enter}Y1999 12 31{Enter}={+1000}xF/x", "xF/", "1903  1  4"},
};

class TimedKeyRuns : public ::testing::TestWithParam<TimedKeyRun> {};

TEST_P(TimedKeyRuns, TheHeldKeyComesDuringTheRun) {
  const TimedKeyRun& e = GetParam();
  vt::testkit::RunOptions o;
  o.keys = e.keys;
  o.timeoutSeconds = 20;
  const vt::testkit::RunResult r = vt::testkit::Run(e.program, o);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(vt::testkit::EndsWithFarewell(r));
  std::string keys;
  bool graphics = false;
  for (const std::string& line : r.trace) {
    if (line == "mode graphics" || line == "mode text") graphics = line == "mode graphics";
    if (graphics && line.rfind("key ", 0) == 0) keys += static_cast<char>(std::stoi(line.substr(4)));
  }
  EXPECT_EQ(keys, e.graphicsKeys);
  if (*e.lastDay) {
    const std::vector<std::string> lines =
        vt::testkit::SplitLines(vt::testkit::ReadWholeFile(r.workDir + "/Crepuscu.sol"));
    std::string last;  // the last day's line: the empty line after every fifth day is left out
    for (const std::string& line : lines) {
      if (line.size() > 10) last = line;
    }
    EXPECT_EQ(last.substr(0, 10), e.lastDay);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, TimedKeyRuns, ::testing::ValuesIn(kTimedKeyRuns));

}  // namespace
