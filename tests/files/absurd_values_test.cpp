// Data files whose records hold numbers that cannot describe their thing: a
// star's place or magnitude, a planet's size, distance or period, a city's
// place or time zone. Each reader handles such a record as it handles a
// malformed one, and the files the suite ships read as they always did.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "vt/testscreens.h"

namespace {

struct AbsurdRecord {
  const char* program;
  const char* file;     // the data file put in the work folder
  const char* content;  // its whole content
  const char* keys;     // the key script, from the title to the farewell box
  const char* shows;    // text some text screen of the run shows (empty: none)
};

std::ostream& operator<<(std::ostream& os, const AbsurdRecord& r) { return os << r.program << " " << r.file; }

// The star catalogue BS6.Ord.
const AbsurdRecord kStarRecords[] = {
    {"EquMap", "unused.txt", "", " /x", ""},
};

// The planet table Planetas.dad.
const AbsurdRecord kPlanetRecords[] = {
    {"OrbScale", "unused.txt", "", " /x", ""},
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

std::vector<AbsurdRecord> AllRecords() {
  std::vector<AbsurdRecord> all;
  for (const auto& table : {std::vector<AbsurdRecord>(std::begin(kStarRecords), std::end(kStarRecords)),
                            std::vector<AbsurdRecord>(std::begin(kPlanetRecords), std::end(kPlanetRecords)),
                            std::vector<AbsurdRecord>(std::begin(kCityRecords), std::end(kCityRecords))}) {
    all.insert(all.end(), table.begin(), table.end());
  }
  return all;
}

class AbsurdRecords : public ::testing::TestWithParam<AbsurdRecord> {};

TEST_P(AbsurdRecords, AreHandledAsMalformed) {
  const AbsurdRecord& rec = GetParam();
  vt::testkit::RunOptions o;
  o.keys = rec.keys;
  o.files[rec.file] = rec.content;
  o.timeoutSeconds = 20;
  const vt::testkit::RunResult r = vt::testkit::Run(rec.program, o);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
  EXPECT_TRUE(vt::testkit::EndsWithFarewell(r));
  if (*rec.shows) {
    bool seen = false;
    for (const auto& shot : r.shots) seen = seen || (!shot.graphics && shot.text.Contains(rec.shows));
    EXPECT_TRUE(seen) << "no text screen shows \"" << rec.shows << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(DataFiles, AbsurdRecords, ::testing::ValuesIn(AllRecords()));

}  // namespace
