// Data files whose records hold numbers that cannot describe their thing: a
// star's place or magnitude, a planet's size, distance or period, a city's
// place or time zone. Each reader handles such a record as it handles a
// malformed one, and the files the suite ships read as they always did.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "vt/testfixtures.h"
#include "vt/testscreens.h"

namespace {

struct AbsurdRecord {
  const char* program;
  const char* file;     // the data file put in the work folder
  const char* content;  // its whole content
  const char* keys;     // the key script, from the title to the farewell box
  const char* shows;    // text some text screen of the run shows (empty: none)
  // 0: the run ends at the farewell box. Otherwise the run-time error that
  // the reader gives for a malformed file (after its message and a key).
  int exitCode = 0;
};

std::ostream& operator<<(std::ostream& os, const AbsurdRecord& r) { return os << r.program << " " << r.file; }

// The star catalogue BS6.Ord: a line whose right ascension lies outside 0 to
// 24 h, whose declination lies beyond 90 degrees or whose magnitude lies
// beyond 30 gives no star and is passed over. Alone in its constellation it
// leaves the constellation not found; beside good lines the chart shows
// those. The lines are in the catalogue's columns: code 14-16, right
// ascension 19-28, declination 31-39, magnitude 43-47, spectral letter 49.
#define VT_GOOD_CRU                                          \
  "   1 test    CRU  12 26 35.9  -63 05 57    1.33 B\n"      \
  "   1 test    CRU  12 47 43.2  -59 41 19    1.25 B\n"
#define VT_FIM "             FIM\n"
const AbsurdRecord kStarRecords[] = {
    // Right ascension seconds of 9e99, beside good lines and alone.
    {"EquMap", "BS6.Ord", VT_GOOD_CRU "   1 test    CRU  12 31 9e99  -57 06 47    1.63 M\n" VT_FIM, " =x/x", ""},
    {"EquMap", "BS6.Ord", "   1 test    CRU  12 31 9e99  -57 06 47    1.63 M\n" VT_FIM, " =x/x",
     "Constelacao NAO encontrada!!"},
    // Right ascension hours of 25 or -1.
    {"TopMap", "BS6.Ord", "   1 test    CRU  25 31 09.9  -57 06 47    1.63 M\n" VT_FIM, " =x/x",
     "Constelacao NAO encontrada!!"},
    {"BeltMap", "BS6.Ord", VT_GOOD_CRU "   1 test    CRU  -1 31 09.9  -57 06 47    1.63 M\n" VT_FIM, " =x/x", ""},
    // Declinations of 91 degrees, and of 89 degrees 99 minutes.
    {"BeltMap", "BS6.Ord", "   1 test    CRU  12 31 09.9  -91 06 47    1.63 M\n" VT_FIM, " =x/x",
     "Constelacao NAO encontrada!!"},
    {"HorizMap", "BS6.Ord", "   1 test    CRU  12 31 09.9  +89 99 00    1.63 M\n" VT_FIM, " =x/x",
     "Constelacao NAO encontrada!!"},
    {"HorizMap", "BS6.Ord", VT_GOOD_CRU "   1 test    CRU  12 31 09.9  +89 99 00    1.63 M\n" VT_FIM, " =x/x", ""},
    // Magnitudes of 9e99, 1e999, -99.9 and 30.01.
    {"EquMap", "BS6.Ord", "   1 test    CRU  12 31 09.9  -57 06 47    9e99 M\n" VT_FIM, " =x/x",
     "Constelacao NAO encontrada!!"},
    {"TopMap", "BS6.Ord", VT_GOOD_CRU "   1 test    CRU  12 31 09.9  -57 06 47   1e999 M\n" VT_FIM, " =x/x", ""},
    {"BeltMap", "BS6.Ord", "   1 test    CRU  12 31 09.9  -57 06 47   -99.9 M\n" VT_FIM, " =x/x",
     "Constelacao NAO encontrada!!"},
    {"HorizMap", "BS6.Ord", "   1 test    CRU  12 31 09.9  -57 06 47   30.01 M\n" VT_FIM, " =x/x",
     "Constelacao NAO encontrada!!"},
    // The edges are stars: 24 h, the poles, magnitudes of -30 and 30.
    {"EquMap", "BS6.Ord",
     "   1 test    CRU  24 00 00.0  +90 00 00   -30.0 M\n"
     "   1 test    CRU  00 00 00.0  -90 00 00   30.00 B\n" VT_FIM,
     " N-30{Enter}X30{Enter}=x/x", ""},
    {"HorizMap", "BS6.Ord",
     "   1 test    CRU  24 00 00.0  +90 00 00   -30.0 M\n"
     "   1 test    CRU  00 00 00.0  -90 00 00   30.00 B\n" VT_FIM,
     " N-30{Enter}X30{Enter}=x/x", ""},
    {"BeltMap", "BS6.Ord",
     "   1 test    CRU  24 00 00.0  +90 00 00   -30.0 M\n"
     "   1 test    CRU  00 00 00.0  -90 00 00   30.00 B\n" VT_FIM,
     " N-30{Enter}X30{Enter}U=x/x", ""},
    {"TopMap", "BS6.Ord",
     "   1 test    CRU  24 00 00.0  +90 00 00   -30.0 M\n"
     "   1 test    CRU  00 00 00.0  -90 00 00   30.00 B\n" VT_FIM,
     " N-30{Enter}X30{Enter}=x/x", ""},
};
#undef VT_GOOD_CRU
#undef VT_FIM

// The planet table Planetas.dad.
// The shipped table's records, Jupiter's line replaced.
#define VT_PLANETS_WITH_JUPITER(jupiter)                                 \
  "Nom Dist(UA)  Periodo(anos) Excentr. Raio(Terra) Massa(Terra)\n"      \
  "Sol 0         0             0        109.2       333000\n"            \
  "Mer 0.387     0.241         0.206    0.383       0.0553\n"            \
  "Ven 0.723     0.615         0.007    0.949       0.815\n"             \
  "Ter 1         1             0.017    1           1\n"                 \
  "Mar 1.524     1.881         0.094    0.532       0.107\n"             \
  "Ast 2.767     4.60          0.079    0.0736      0.000157\n" jupiter "\n" \
  "Sat 9.572     29.42         0.052    9.45        95.2\n"              \
  "Ura 19.165    83.75         0.047    4.007       14.5\n"              \
  "Net 30.181    163.7         0.010    3.883       17.1\n"              \
  "Plu 39.482    247.9         0.244    0.186       0.0022\n"            \
  "Lua 0.00257   0.0748        0.055    0.2724      0.0123\n"
const AbsurdRecord kPlanetRecords[] = {
    // The shipped table reads and every scene is drawn from it.
    {"OrbScale", "unused.txt", "", " T xFD FP1234{+500}xFz/x", "SISTEMA SOLAR"},
    // Values at the scales' ends are drawn: a disc of no pixel, a dot on the
    // distance scale's last column. The twelfth record is drawn nowhere, so
    // any positive size will do, and the spare numbers are used by nothing.
    {"OrbScale", "Planetas.dad",
         "Nom Dist(UA)  Periodo(anos) Excentr. Raio(Terra) Massa(Terra)\n"
         "Sol 0 0 -1e4932 109.2 1e4932\n"
         "Mer 0.387 0.241 0.206 1e-300 0.0553\n"
         "Ven 0.723     0.615         0.007    0.949       0.815\n"
         "Ter 1         1             0.017    1           1\n"
         "Mar 1.524     1.881         0.094    0.532       0.107\n"
         "Ast 2.767     4.60          0.079    0.0736      0.000157\n"
         "Jup 5.204     11.86         0.049    11.21       317.8\n"
         "Sat 9.572     29.42         0.052    9.45        95.2\n"
         "Ura 19.165    83.75         0.047    4.007       14.5\n"
         "Net 30.181    163.7         0.010    3.883       17.1\n"
         "Plu 41.2 247.9 0.244 0.186 0.0022\n"
         "Lua 1e300 1e4932 -1e4932 1e30 -1e4932\n",
     " T xFD FP1234{+500}xFz/x", "SISTEMA SOLAR"},
    // A record that cannot be drawn refuses the table as a malformed one does:
    // its message, a key, run-time error 100 (OrbScale's own tests try every
    // scene and rule).
    {"OrbScale", "Planetas.dad", VT_PLANETS_WITH_JUPITER("Jup 5.204 11.86 0.049 1e30 317.8"), " Tx",
     "Arquivo Planetas.dad ausente ou incompleto.", 100},
    {"OrbScale", "Planetas.dad", VT_PLANETS_WITH_JUPITER("Jup 5.204 11.86 0.049 -5 317.8"), " Tx",
     "Arquivo Planetas.dad ausente ou incompleto.", 100},
    {"OrbScale", "Planetas.dad", VT_PLANETS_WITH_JUPITER("Jup 1e30 11.86 0.049 11.21 317.8"), " Dx",
     "Arquivo Planetas.dad ausente ou incompleto.", 100},
};

// The city file Cidades2.dad.
const AbsurdRecord kCityRecords[] = {
    // A city beyond the poles, beyond the antimeridian or more than a day off
    // in its time zone makes the file unreadable, as a record with a number
    // missing does: the picker says so and the place stays as it was.
    {"DuskPlot", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Longe                  SP  -23 -30   0  1e12   0   0    0     3\n",
     " CSP{Enter}x=T ", "O arquivo Cidades2.dad nao pode ser lido"},
    {"DuskPlot", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Fuso Longe             SP  -23 -30   0    46   0   0    0  1e300\n",
     " CSP{Enter}x=T ", "O arquivo Cidades2.dad nao pode ser lido"},
    {"SunSweep", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Alem do Polo           SP   91   0   0    46   0   0    0     3\n",
     " CSP{Enter}x/ ", "O arquivo Cidades2.dad nao pode ser lido"},
    {"SunSweep", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Segundos Demais        SP    0   0 -324001  46   0   0    0     3\n",
     " CSP{Enter}x/ ", "O arquivo Cidades2.dad nao pode ser lido"},
    {"NoonShad", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Antimeridiano          SP  -23   0   0  -180   0   1    0     3\n",
     " CSP{Enter}x/ ", "O arquivo Cidades2.dad nao pode ser lido"},
    {"StarSet", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Fuso Demais            SP  -23   0   0    46   0   0    0 -24.5\n",
     " CSP{Enter}x/ ", "O arquivo Cidades2.dad nao pode ser lido"},
    // The edges themselves are places: picked, and carried to the end.
    {"SunSweep", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Polo Sul               SP  -90   0   0   180   0   0    0   -24\n",
     " CSP{Enter}2{Enter}=cccccccccccc/ ", "[L]atitude do Local = -90.0"},
    {"CircStar", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Polo Norte             SP    0 5400   0     0   0 -648000  0    24\n",
     " CSP{Enter}2{Enter}=xxxxxxxx{+0}pFx/ ", "[L]atitude do Local =  90.0"},
    {"DuskPlot", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Borda                  SP   90   0   0  -180   0   0    0    24\n",
     " CSP{Enter}2{Enter}=T ", "L[o]ngitude do local  g m s  = -180  0  0"},
    {"DuskPlot", "Cidades2.dad",
     "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
     "Sao Paulo              SP  -23 -31 -58    46  38  22    0     3\n"
     "Outra Borda            SP  -90   0   0   180   0   0    0   -24\n",
     " CSP{Enter}2{Enter}=T ", "[F]uso   W+  L-       h      = -24"},
};

class AbsurdRecords : public ::testing::TestWithParam<AbsurdRecord> {};

TEST_P(AbsurdRecords, AreHandledAsMalformed) {
  const AbsurdRecord& rec = GetParam();
  vt::testkit::RunOptions o;
  o.keys = rec.keys;
  o.files[rec.file] = rec.content;
  o.timeoutSeconds = 20;
  const vt::testkit::RunResult r = vt::testkit::Run(rec.program, o);
  EXPECT_EQ(r.exitCode, rec.exitCode) << r.err;
  if (rec.exitCode == 0) {
    EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
    EXPECT_TRUE(vt::testkit::EndsWithFarewell(r));
  } else {
    EXPECT_NE(r.err.find("Runtime error " + std::to_string(rec.exitCode)), std::string::npos) << r.err;
  }
  if (*rec.shows) {
    EXPECT_NE(vt::testkit::LastTextWith(r, rec.shows), nullptr) << "no text screen shows \"" << rec.shows << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(DataFiles, AbsurdRecords,
                         ::testing::ValuesIn(vt::testkit::AllCases(kStarRecords, kPlanetRecords, kCityRecords)));

}  // namespace
