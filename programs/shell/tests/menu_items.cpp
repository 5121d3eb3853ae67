/*
 * Supplies the expected shape of the SkyIndex menu, written out apart from the menu's own table,
 * so that tests can compare it with what the running program draws and starts. The tests turn the
 * entries into key scripts and expected screens, so a change to a subject or item of the menu has
 * to be made here too.
 */
#include "menu_items.h"

#include <ostream>

namespace shelltest {

// The table is built on the first call and kept until the program ends, so references into it stay
// valid. Order counts: the expected screens and started programs are listed in it.
const std::vector<MenuSubject>& MenuSubjects() {
  static const std::vector<MenuSubject> subjects = {
      {'A', 5, 15, "******** ACERTO DA DATA E DA HORA DO MICROCOMPUTADOR  *******", {{3, 'A', "SetClock"}}},
      {'E', 2, 15, "******** EXPLICANDO A ESFERA CELESTE  *******",
       {{3, '?', "ViewHelp"}, {5, 'S', "SunSweep"}, {6, 'T', "SunArcs"}, {7, 'V', "SkyRace"},
        {9, 'G', "ShadeDay"}, {10, 'M', "NoonShad"}, {12, 'U', "OneStar"}, {13, 'D', "StarSet"},
        {14, 'P', "CircStar"}, {16, 'A', "SunYear"}, {17, 'E', "Seasons"}, {19, 'C', "DuskKind"},
        {21, 'O', "AxisWalk"}, {22, 'N', "AxisWob"}}},
      {'C', 4, 15, "******** INFORMACOES SOBRE CALENDARIOS *******",
       {{3, 'T', "DayKinds"}, {4, 'D', "DaySpan"}, {6, 'H', "TwoClock"}, {8, 'S', "ShadeDay"},
        {9, 'M', "NoonShad"}, {11, 'A', "YearLen"}, {12, 'B', "LeapYr"}, {14, 'F', "Rorezavi"}}},
      {'V', 1, 15, "******** INFORMACOES SOBRE VISAO DAS CONSTELACOES *******",
       {{3, 'E', "EquMap"}, {4, 'H', "HorizMap"}, {5, 'C', "BeltMap"}}},
      {'S', 13, 15, "#### INFORMACOES SOBRE  O SISTEMA SOLAR ####",
       {{3, 'S', "OldModel"}, {4, 'L', "TwoViews"}, {6, 'C', "Aspects"}, {8, 'M', "OrbScale"},
        {9, 'T', "SpinOrb"}, {11, 'K', "OrbLaws"}}},
      {'L', 3, 15, "__________________ INFORMACOES SOBRE A LUA ___________________",
       {{3, 'M', "MoonFace"}, {5, 'L', "TwoViews"}}},
      {'I', 14, 15, "__________________ INFORMACOES SOBRE ECLIPSES ___________________",
       {{3, 'M', "MoonFace"}, {5, 'T', "ScaleCmp"}, {7, 'E', "Zuvudov"}, {9, 'V', "RedMoon"}}},
      {'O', 3, 15, "__________________ INFORMACOES SOBRE COMETAS ___________________",
       {{3, 'E', "TailGrow"}, {4, 'O', "IceCloud"}}},
      {'N', 14, 0, ":::::::::::  NASCER, OCASO E CREPUSCULOS DO SOL ::::::::::::::",
       {{3, 'E', "DuskKind"}, {5, 'G', "DuskPlot"}, {7, 'R', "BentRay"}}},
      {'D', 15, 0, ":::::::::::        DIVERSOS ASSUNTOS           ::::::::::::::",
       {{3, 'F', "GeoShape"}, {4, 'Z', "SignRing"}}},
  };
  return subjects;
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of MenuSubject.
void PrintTo(const MenuSubject& subject, std::ostream* os) { *os << "subject " << subject.key; }

}  // namespace shelltest
