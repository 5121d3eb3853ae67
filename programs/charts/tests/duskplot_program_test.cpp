// DuskPlot run headless: the form and its keys, the table file, the chart and
// its end prompt, the checks before a run and the daily loop's pause keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "reference/twilight_reference.h"
#include "vt/testkit.h"
#include "vt/testscreens.h"

namespace {

namespace fs = std::filesystem;
using namespace vt::testkit;

constexpr char kFormPrompt[] = "[ ]Mudar  [=]Processar  [A]rquivar  [/]Fim =";

// Runs DuskPlot with the title key, then keys, then the farewell key.
RunResult RunDusk(const std::string& keys, RunOptions options = {}) {
  if (options.clock == RunOptions{}.clock) options.clock = "1997-08-21 10:00:00.00";
  options.keys = " " + keys + " ";
  return vt::testkit::Run("DuskPlot", options);
}

// The form screens of a run (saved at the form's key wait), in order.
std::vector<const TextShot*> FormShots(const RunResult& run) { return TextShotsWithRow(run, 17, kFormPrompt); }

// The table file's lines; every line must end with CR LF.
std::vector<std::string> TableLines(const RunResult& run, const std::string& name = "Crepuscu.sol") {
  const std::string text = ReadWholeFile(fs::path(run.workDir) / name);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without its CR LF: " << text.substr(at);
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The day lines of a table, checking the empty line after every fifth.
std::vector<std::string> DayLines(const std::vector<std::string>& lines) {
  std::vector<std::string> days;
  for (std::size_t i = 31; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      EXPECT_EQ(days.size() % 5, 0u) << "an empty line after day " << days.size();
      continue;
    }
    EXPECT_EQ(lines[i].size(), 79u) << lines[i];
    days.push_back(lines[i]);
  }
  EXPECT_EQ(lines.size(), 31 + days.size() + days.size() / 5);
  return days;
}

// The nine (hour, minute) pairs of a day line.
std::vector<std::pair<int, int>> Times(const std::string& dayLine) {
  std::istringstream s(dayLine.substr(14));
  std::vector<std::pair<int, int>> out;
  int h = 0, m = 0;
  while (s >> h >> m) out.emplace_back(h, m);
  return out;
}

std::string Num(vt::Extended x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(x));
  return buf;
}

// The keys that type a place and one day into the form.
std::string PlaceAndDay(const vt::twilight::reference::ReferenceDay& r) {
  const auto& s = r.site;
  const std::string date = Num(r.year) + " " + Num(r.month) + " " + Num(r.day) + "{Enter}";
  return "A" + Num(s.latDeg) + " " + Num(s.latMin) + " " + Num(s.latSec) + "{Enter}" + "O" + Num(s.lonDeg) + " " +
         Num(s.lonMin) + " " + Num(s.lonSec) + "{Enter}" + "F" + Num(s.timeZone) + "{Enter}" + "T" +
         Num(s.height) + "{Enter}" + "X" + date + "Y" + date;
}

TEST(DuskPlotForm, ShowsTheDefaults) {
  const RunResult run = RunDusk("/");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.shots.empty());
  EXPECT_TRUE(run.shots.front().text.Contains("GRAFICO DAS HORAS DO INICIO E FIM DOS"));
  EXPECT_TRUE(run.shots.front().text.Contains("Valido para latitudes entre -67 e +67 graus"));
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 1u);
  const TextShot& f = *forms[0];
  const std::vector<std::string> rows = {
      "*********************** Valores assumidos ***********************",
      "",
      "[C]idade                     = Sao Paulo",
      "",
      "Al[t]itude acima do horizonte=         0",
      "",
      "L[a]titude  do local  g m s  = -23 32 36",
      "L[o]ngitude do local  g m s  =  46 37 59",
      "",
      "[F]uso   W+  L-       h      =   3",
      "",
      "[X]Data Inicial   aaaa mm dd = 1997  8 21",
      "[Y]Data Final     aaaa mm dd = 1998  8 21",
      "",
      "Nome do arquivo a [G]ravar   = Crepuscu.sol",
      "",
      kFormPrompt,
  };
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(RowText(f, static_cast<int>(i + 1)), rows[i]);
  EXPECT_EQ(f.Bg(1, 1), 1);
  EXPECT_EQ(f.Fg(1, 1), 14);
  EXPECT_TRUE(run.shots.back().text.Contains("Caro Usuario desse programa:"));
}

TEST(DuskPlotForm, KeysChangeTheValues) {
  struct Case {
    std::string keys;
    int row;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"T100{Enter}", 5, "Al[t]itude acima do horizonte=       100"},
      {"Tabc{Enter}25{Enter}", 5, "Al[t]itude acima do horizonte=        25"},  // refused, asked again
      {"A67 0 0{Enter}", 7, "L[a]titude  do local  g m s  =  67  0  0"},
      {"A67 0 1{Enter}{Enter}", 7, "L[a]titude  do local  g m s  =   0  0  0"},
      {"A-67 30 0{Enter}{Enter}", 7, "L[a]titude  do local  g m s  =   0  0  0"},
      {"O-139 42 0{Enter}", 8, "L[o]ngitude do local  g m s  = -139 42  0"},
      {"F-5.5{Enter}", 10, "[F]uso   W+  L-       h      =  -6"},
      {"X2000 2 29{Enter}", 12, "[X]Data Inicial   aaaa mm dd = 2000  2 29"},
      {"Y2001 1 1{Enter}", 13, "[Y]Data Final     aaaa mm dd = 2001  1  1"},
      {"G  minha tabela.sol  {Enter}", 15, "Nome do arquivo a [G]ravar   = minha tabela.sol"},
      {"CSP{Enter}0{Enter}Minha Cidade{Enter}", 3, "[C]idade                     = Minha Cidade"},
      {"Q", 3, "[C]idade                     = Sao Paulo"},  // a key of no field draws the form again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const RunResult run = RunDusk(c.keys + "/");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto forms = FormShots(run);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(RowText(*forms[1], c.row), c.text);
  }
}

TEST(DuskPlotForm, QuestionsAreBlackOnGreenAndTheLatitudeLimitIsTold) {
  const RunResult run = RunDusk("A67 0 1{Enter}{Enter}/");
  const TextShot* message = nullptr;
  for (const auto& s : run.shots)
    if (!s.graphics && s.text.Contains("Limites admissiveis")) message = &s.text;
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(RowText(*message, 19), "Entrar com a L[a]titude do Local [g m s] = 67 0 1");
  EXPECT_EQ(RowText(*message, 20), "Limites admissiveis entre -67 e +67 graus!!!!!!  [enter]Continuar");
  EXPECT_EQ(message->Bg(1, 19), 2);
  EXPECT_EQ(message->Fg(1, 19), 0);
  EXPECT_EQ(RowText(*message, 17), "");  // the prompt row was taken away
}

TEST(DuskPlotForm, AnotherCityZeroesThePlace) {
  const RunResult run = RunDusk("CSP{Enter}0{Enter}Minha Cidade{Enter}/");
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms[1], 7), "L[a]titude  do local  g m s  =   0  0  0");
  EXPECT_EQ(RowText(*forms[1], 8), "L[o]ngitude do local  g m s  =   0  0  0");
  EXPECT_EQ(RowText(*forms[1], 10), "[F]uso   W+  L-       h      =   0");
}

TEST(DuskPlotForm, AChosenCityFillsThePlace) {
  RunOptions options;
  options.files = {{"Cidades2.dad", vt::testkit::SmallCityFile()}};
  const RunResult run = RunDusk("CSP{Enter}1{Enter}/", options);
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms[1], 3), "[C]idade                     = Campinas");
  EXPECT_EQ(RowText(*forms[1], 7), "L[a]titude  do local  g m s  = -22-54-19");
  EXPECT_EQ(RowText(*forms[1], 8), "L[o]ngitude do local  g m s  =  47  3 57");
  EXPECT_EQ(RowText(*forms[1], 10), "[F]uso   W+  L-       h      =   3");
}

TEST(DuskPlotRun, WorkedExampleTableAndChart) {
  const RunResult run = RunDusk("X1997 8 21{Enter}Y1997 8 21{Enter}=GR/");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = TableLines(run);
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[2], "Cidade                     = Sao Paulo");
  EXPECT_EQ(lines[28], "                 h  m   h  m   h  m   h  m    h  m    h  m   h  m   h  m   h  m");
  EXPECT_EQ(lines[31], "1997  8 21 Qui   5 12   5 38   6  4   6 27   12 10   17 52  18 15  18 42  19  8");

  const auto charts = GraphShots(run);
  ASSERT_EQ(charts.size(), 2u);  // at the end prompt, and again after the grid
  const GraphShot& c = *charts[0];
  // Legend samples, place and hour scale.
  EXPECT_EQ(c.At(10, 35), 2);
  EXPECT_EQ(c.At(10, 45), 4);
  EXPECT_EQ(c.At(10, 55), 14);
  EXPECT_EQ(c.At(10, 65), 9);
  EXPECT_EQ(c.At(10, 75), 15);
  EXPECT_EQ(c.At(8, 75), 0);
  EXPECT_GT(CountIn(c, 2, 500, 30, 580, 37), 0);  // "Sao Paulo"
  EXPECT_GT(CountIn(c, 4, 500, 40, 620, 47), 0);  // "Lat : -23 32 36"
  EXPECT_GT(CountIn(c, 14, 500, 50, 620, 57), 0);
  EXPECT_EQ(CountIn(c, 15, 1, 99, 638, 99), 638);  // the axis
  EXPECT_GT(CountIn(c, 15, 17, 95, 19, 102), 0);   // "|" of hour 2 at x 19
  // Row 101: astronomical dawn from x 115 (5 h 12), nautical from 128, civil
  // from 141, daylight from 153 (6 h 27) to 495 (17 h 52), transit at 324,
  // then civil to 506, nautical to 520, astronomical to 533.
  const int y = 101;
  for (const auto& [x, color] : std::vector<std::pair<int, int>>{{105, 0}, {115, 2}, {120, 2}, {135, 4}, {147, 14},
                                                                  {200, 9}, {319, 0}, {324, 15}, {400, 9}, {500, 14},
                                                                  {510, 4}, {525, 2}, {533, 2}, {540, 0}})
    EXPECT_EQ(c.At(x, y), color) << "x " << x;
  EXPECT_EQ(CountIn(c, 15, 1, 103, 638, 103), 638);  // the closing line
  EXPECT_GT(CountIn(c, 3, 180, 470, 460, 479), 0);   // the end prompt
  // The grid: light cyan from row 102 up to row 101, no line at noon.
  const GraphShot& g = *charts[1];
  EXPECT_EQ(g.At(49, 101), 11);
  EXPECT_EQ(g.At(49, 102), 11);
  EXPECT_EQ(g.At(649 - 30, 101), 11);
  EXPECT_EQ(g.At(319, 102), 0);
  EXPECT_EQ(c.At(49, 102), 0);

  // "R" goes back to the form with its values.
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 4u);
  EXPECT_EQ(RowText(*forms[3], 12), "[X]Data Inicial   aaaa mm dd = 1997  8 21");
}

TEST(DuskPlotRun, TimesAgreeWithTheAlmanacThroughTheForm) {
  for (const auto& r : vt::twilight::reference::ReadReference()) {
    if (std::fabs(r.site.latDeg) > 67) continue;  // beyond what the form takes
    SCOPED_TRACE(r.Label());
    const RunResult run = RunDusk(PlaceAndDay(r) + "=T");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> days = DayLines(TableLines(run));
    ASSERT_EQ(days.size(), 1u);
    const auto times = Times(days[0]);
    ASSERT_EQ(times.size(), 9u);
    for (int e = 0; e < vt::twilight::EventCount; ++e) {
      const auto [h, m] = times[static_cast<std::size_t>(e)];
      if (r.hour[e] == 99) {
        EXPECT_EQ(h, 99) << "event " << e;
        EXPECT_EQ(m, 99) << "event " << e;
        continue;
      }
      EXPECT_GE(h, 0);
      EXPECT_LE(h, 23) << "event " << e;
      const int diff = vt::twilight::reference::ClockDifference(h * 60 + m, r.hour[e] * 60 + r.minute[e]);
      EXPECT_LE(std::abs(diff), vt::twilight::reference::ToleranceMinutes(r, static_cast<vt::twilight::Event>(e)))
          << "event " << e;
    }
  }
}

// The pixels of row 101 of a one-day run.
void ExpectRow(const std::string& placeKeys, const std::vector<std::pair<int, int>>& pixels) {
  const RunResult run = RunDusk(placeKeys + "=T");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto charts = GraphShots(run);
  ASSERT_EQ(charts.size(), 1u);
  for (const auto& [x, color] : pixels) EXPECT_EQ(charts[0]->At(x, 101), color) << "x " << x;
}

TEST(DuskPlotChart, PolarDayIsDaylightFromEdgeToEdge) {
  // The twilight segments shrink to single pixels at the edges, under the daylight.
  ExpectRow("A67 0 0{Enter}O0 0 0{Enter}F0{Enter}X1998 6 21{Enter}Y1998 6 21{Enter}",
            {{1, 9}, {2, 9}, {300, 9}, {637, 9}, {638, 14}});
}

TEST(DuskPlotChart, MorningEventsEastOfGreenwichAreCharted) {
  // Tokyo in July: astronomical dawn 2 h 53 (x 46), nautical 3 h 32 (x 65),
  // civil 4 h 8 (x 83), sunrise 4 h 37 (x 98).
  ExpectRow("A35 41 0{Enter}O-139 42 0{Enter}F-9{Enter}X1998 7 15{Enter}Y1998 7 15{Enter}",
            {{40, 0}, {55, 2}, {75, 4}, {90, 14}, {150, 9}});
}

TEST(DuskPlotChart, AnEveningEventAfterMidnightRunsToTheRightEdge) {
  // 60 N, 10 45 E with zone -2 on 12 June 1998: civil dusk ends at 0 h 19 the
  // next day; the yellow band runs from the sunset (22 h 39, x 638) to the
  // edge, and the daylight keeps the row (no band runs leftward from x -31).
  const std::string keys = "A60 0 0{Enter}O-10 45 0{Enter}F-2{Enter}X1998 6 12{Enter}Y1998 6 12{Enter}";
  ExpectRow(keys, {{20, 4}, {50, 14}, {200, 9}, {400, 9}, {600, 9}, {637, 9}, {638, 14}});
  const RunResult run = RunDusk(keys + "=T");
  const auto days = DayLines(TableLines(run));
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0], "1998  6 12 Sex  99 99  99 99   2 16   3 55   13 17   22 39   0 19  99 99  99 99");
}

TEST(DuskPlotRun, PlacesAtThePolesAndTheEdgesOfTheZonesFromTheCityFile) {
  // The city file may hold places beyond the form's 67 degrees: the poles,
  // half a turn of longitude either way, zones of a whole day.
  RunOptions options;
  options.files = {{"Cidades2.dad",
                    "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\r\n"
                    "Polo Norte             SP   90   0   0    180   0   0    0    24\r\n"
                    "Polo Sul               SP  -90   0   0   -180   0   0    0   -24\r\n"}};
  for (const char* city : {"1", "2"}) {
    SCOPED_TRACE(city);
    const RunResult run =
        RunDusk(std::string("CSP{Enter}") + city + "{Enter}X1995 6 15{Enter}Y1995 6 25{Enter}=T", options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> days = DayLines(TableLines(run));
    ASSERT_EQ(days.size(), 11u);
    for (const std::string& day : days) {
      const auto times = Times(day);
      ASSERT_EQ(times.size(), 9u) << day;
      for (std::size_t e = 0; e < times.size(); ++e) {
        // At a pole in June the Sun neither rises nor sets: every event but
        // the transit is missing.
        if (e == 4) {
          EXPECT_GE(times[e].first, 0);
          EXPECT_LE(times[e].first, 23);
        } else {
          EXPECT_EQ(times[e], std::make_pair(99, 99)) << day;
        }
      }
    }
  }
}

TEST(DuskPlotRun, DefaultRangeIsAYearAndADay) {
  struct Case {
    std::string clock;
    std::string endRow;
    std::size_t days;
  };
  const std::vector<Case> cases = {
      {"1997-08-21 10:00:00", "1998  8 21", 366},
      {"1999-03-01 10:00:00", "2000  3  1", 367},
      // 29 February: the next year has none, so the range ends on the 28th.
      {"2000-02-29 10:00:00", "2001  2 28", 366},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    RunOptions options;
    options.clock = c.clock;
    const RunResult run = RunDusk("=T", options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto forms = FormShots(run);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(RowText(*forms[0], 13), "[Y]Data Final     aaaa mm dd = " + c.endRow);
    const auto days = DayLines(TableLines(run));
    ASSERT_EQ(days.size(), c.days);
    EXPECT_EQ(days.back().substr(0, 10), c.endRow);
  }
}

TEST(DuskPlotChart, MonthLinesAndTheTenthAndTwentieth) {
  const RunResult run = RunDusk("X1997 8 21{Enter}Y1997 10 31{Enter}=T");
  const auto charts = GraphShots(run);
  ASSERT_EQ(charts.size(), 1u);
  const GraphShot& c = *charts[0];
  // 1 September is day 12 (row 112): a dotted white line over the bands and
  // "Set" below it at both sides; 10 September (row 121) dotted light grey
  // from x 32 to 607.
  const int white = CountIn(c, 15, 1, 112, 638, 112);
  EXPECT_GT(white, 250);
  EXPECT_LT(white, 600);
  EXPECT_EQ(CountIn(c, 15, 2, 111, 637, 111), 1);  // just the transit
  EXPECT_GT(CountIn(c, 15, 5, 124, 28, 131), 0);
  EXPECT_GT(CountIn(c, 15, 609, 124, 632, 131), 0);
  EXPECT_GT(CountIn(c, 7, 32, 121, 607, 121), 200);
  EXPECT_EQ(CountIn(c, 7, 1, 121, 31, 121), 0);
  // The run's 72 rows end at 172, the closing line at 174.
  EXPECT_EQ(CountIn(c, 15, 1, 174, 638, 174), 638);
  EXPECT_EQ(CountIn(c, 9, 1, 173, 638, 173), 0);
}

TEST(DuskPlotChecks, ARefusedRunTellsWhyAndWritesNothing) {
  struct Case {
    std::string keys;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"T-1{Enter}", "Altitude negativa nao admissivel"},
      {"X1997 13 1{Enter}", "Data Inicial invalida"},
      {"X1997 8 21.5{Enter}", "Data Inicial invalida"},
      {"Y1997 4 31{Enter}", "Data Final invalida"},
      {"Y1998 2 29{Enter}", "Data Final invalida"},
      {"Y1997 8 20{Enter}", "Data Final anterior a Data Inicial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    RunOptions options;
    options.files = {{"Crepuscu.sol", "old table\r\n"}};
    const RunResult run = RunDusk(c.keys + "={Enter}/", options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const TextShot* message = nullptr;
    for (const auto& s : run.shots)
      if (!s.graphics && RowText(s.text, 18) == c.message + "!!!!!!  [enter]Continuar") message = &s.text;
    EXPECT_NE(message, nullptr);
    EXPECT_TRUE(GraphShots(run).empty());
    EXPECT_EQ(ReadWholeFile(fs::path(run.workDir) / "Crepuscu.sol"), "old table\r\n");
    EXPECT_EQ(FormShots(run).size(), 3u);
  }
}

TEST(DuskPlotChecks, TheSuitesOwnFilesAreRefusedAsTableNames) {
  struct Case {
    std::string name;
    std::string message;
  };
  const std::string suite = "Arquivo do proprio sistema, escolha outro nome!!!!!!  [enter]Continuar";
  const std::vector<Case> cases = {
      {"Cidades2.dad", suite},
      {"  gothgbt.jhf ", suite},
      {"DuskPlot", suite},
      {"SkyIndex.exe", suite},
      {"   ", "Nome do arquivo em branco!!!!!!  [enter]Continuar"},
      {".", "Nome de diretorio ou dispositivo, nao de arquivo!!!!!!  [enter]Continuar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult run = RunDusk("G" + c.name + "{Enter}{Enter}/");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    bool told = false;
    for (const auto& s : run.shots)
      if (!s.graphics && RowText(s.text, 20) == c.message) told = true;
    EXPECT_TRUE(told);
    const auto forms = FormShots(run);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(RowText(*forms[1], 15), "Nome do arquivo a [G]ravar   = Crepuscu.sol");
  }
  // The city file is still the city file.
  const RunResult run = RunDusk("GCidades2.dad{Enter}{Enter}CSP{Enter}1{Enter}/");
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 3u);
  EXPECT_EQ(RowText(*forms[2], 3), "[C]idade                     = Sao Paulo");
}

TEST(DuskPlotChecks, AFailedCreateKeepsTheFormsValues) {
  const RunResult run = RunDusk("A10 20 30{Enter}X1998 1 2{Enter}Y1998 1 9{Enter}Gsem pasta/t.sol{Enter}={Enter}/");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  bool told = false;
  for (const auto& s : run.shots)
    if (!s.graphics && RowText(s.text, 18) == "Arquivo nao pode ser criado!!!!!!  [enter]Continuar") told = true;
  EXPECT_TRUE(told);
  EXPECT_TRUE(GraphShots(run).empty());
  const auto forms = FormShots(run);
  ASSERT_FALSE(forms.empty());
  const TextShot& f = *forms.back();
  EXPECT_EQ(RowText(f, 7), "L[a]titude  do local  g m s  =  10 20 30");
  EXPECT_EQ(RowText(f, 12), "[X]Data Inicial   aaaa mm dd = 1998  1  2");
  EXPECT_EQ(RowText(f, 13), "[Y]Data Final     aaaa mm dd = 1998  1  9");
  EXPECT_EQ(RowText(f, 15), "Nome do arquivo a [G]ravar   = sem pasta/t.sol");
}

TEST(DuskPlotRun, AnyKeyButRAtTheEndEndsTheProgram) {
  const RunResult run = RunDusk("X1997 8 21{Enter}Y1997 8 21{Enter}=x");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(FormShots(run).size(), 3u);  // the form at the start and after X and Y, none after the run
  EXPECT_TRUE(run.shots.back().text.Contains("Caro Usuario desse programa:"));
}

}  // namespace
