// SunArcs: its form with the day interval, its scene's captions in order, the
// passes that draw one day's path after another over the earlier ones, the
// Sun on the inset placed by right ascension, the poles, and the intervals
// the form refuses.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "support.h"
#include "vt/calendarmath.h"
#include "vt/numbers.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"

namespace spheretest {
namespace {

const std::string kOpt = "        ";
const std::string kInterval = "Intervalo de dias entre duas tra[j]etorias = ";

const Bar kArcsObserver{1, 15, "Pessoa observando o movimento aparente do Sol"};
const Bar kArcsMeridian{13, 15, "Meridiano Local"};
const Bar kPrompt{2, 0, "[R]ecomecar ou [O]utro dia ="};

// The scene's keys up to the day loop with every option on: the start
// caption, the two Earth captions, the inset's key, floor, sky, observer,
// cardinal points, equator and meridian.
const std::string kToLoop = "cccccccccc";
// The same without the insets (options O and S off).
const std::string kToLoopNoInsets = "ccccccc";
// One pass of the day loop with the noon stop: path, noon, then the prompt's key.
std::string Pass(char promptKey) { return std::string("cc") + promptKey; }

// The form rows of SunArcs.
TEST(SunArcsForm, ShowsTheDayIntervalUnderTheDate) {
  const RunResult run = RunForm("SunArcs", "");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 1u);
  // 25 rows: the prompt on the last row.
  ExpectRows(*forms[0], {
                            {1, std::string(25, ' ') + "TRAJETORIAS DIURNAS APARENTES DO SOL", 1, 14},
                            {3, "[C]idade =              Sao Paulo", 2, 15},
                            {4, "[L]atitude do Local = -23.5", 2, 15},
                            {6, "[D]ata   dd/mm      =  15/ 6", 6, 15},
                            {7, kInterval + "  5", 6, 15},
                            {9, "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 5", 2, 15},
                            {12, kOpt + "Deslocamento [H]orizontal  Esq.:-  Dir.:+   =  10º", 7, 4},
                            {15, "Incluir Ce[u]                                              :Sim", 3, 0},
                            {22, kOpt + "Posicao do [S]ol na Ecliptica na data escolhida    :Sim", 3, 0},
                            {23, kOpt + "[A]penas movimento do Sol na data escolhida        :Nao", 3, 0},
                            {25, "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim =", 5, 15},
                        });
}

struct IntervalCase {
  std::string name;
  std::string keys;
  std::string shown;  // the interval as the form shows it
};
void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }
class SunArcsInterval : public testing::TestWithParam<IntervalCase> {};

TEST_P(SunArcsInterval, KeyJTakesAnyInterval) {
  const RunResult run = RunForm("SunArcs", GetParam().keys);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_GE(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms.back(), 7), kInterval + GetParam().shown);
}
INSTANTIATE_TEST_SUITE_P(
    Keys, SunArcsInterval,
    testing::Values(IntervalCase{"Zero", "J0{Enter}", "  0"}, IntervalCase{"Negative", "J-30{Enter}", "-30"},
                    IntervalCase{"FractionRoundsOnTheForm", "J2.5{Enter}", "  3"},
                    IntervalCase{"LongTaken", "J1e12{Enter}", "1000000000000"},
                    IntervalCase{"HugeTaken", "J1e20{Enter}", "100000000000000000000"},
                    // Beyond the 80-bit range: refused like text, asked again.
                    IntervalCase{"BeyondTheRangeIsAskedAgain", "J1e5000{Enter}7{Enter}", "  7"},
                    IntervalCase{"NegativeLikewise", "J-1e5000{Enter}abc{Enter}-4{Enter}", " -4"}),
    [](const testing::TestParamInfo<IntervalCase>& p) { return p.param.name; });

TEST(SunArcsForm, RefusedIntervalLeavesNoTraceAndKeepsTheOldValue) {
  // The form is asked "J", given 1e5000 (beyond the 80-bit range) and then
  // nothing more: the script runs out while the entry waits, with the refused
  // text gone from the screen.
  RunOptions options;
  options.keys = " J1e5000{Enter}";
  const RunResult run = vt::testkit::Run("SunArcs", options);
  EXPECT_EQ(run.exitCode, vt::testkit::kScriptExhaustedExit);
  ASSERT_FALSE(run.shots.empty());
  const TextShot& last = run.shots.back().text;
  EXPECT_FALSE(last.Contains("1e5000"));
  EXPECT_TRUE(last.Contains("Tecle o intervalo de dias entre duas trajetorias ="));
}

TEST(SunArcsForm, HelpSaysWhyThePathsMove) {
  const RunResult run = RunForm("SunArcs", "?x");
  const TextShot* help = nullptr;
  for (const auto& shot : run.shots)
    if (!shot.graphics && shot.text.Contains("[C]ontinuar =")) help = &shot.text;
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(RowText(*help, 1), "As imagens na tela sao mostradas conforme seriam vistas por um");
  EXPECT_EQ(RowText(*help, 6), "O programa mostra que o Sol nasce e se poem cada dia numa");
  EXPECT_EQ(RowText(*help, 7), "  posicao diferente. Isso se deve ao fato de o Sol se movimentar");
  EXPECT_EQ(RowText(*help, 8), "  na ecliptica, mudando sua posicao com relacao ao equador");
  EXPECT_EQ(RowText(*help, 9), "");
  EXPECT_EQ(RowText(*help, 10), "[C]ontinuar =");
}

TEST(SunArcsScene, TwoPassesWithEveryCaptionInOrder) {
  const RunResult run = RunScene("SunArcs", "", kToLoop + Pass('O') + Pass('r'));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kEarth1, kEarth2, kFloor, kSky, kArcsObserver, kCardinal, kEquator,
                                              kArcsMeridian, kPath, kNoon, kPrompt, kPath, kNoon, kPrompt}));
  // 15 and 20 June: two whole days of 40 ms steps.
  vt::Extended semi1 = 0, semi2 = 0;
  vt::SemiDiurnalArc(-23.5L, SunDeclination(6, 15), semi1);
  vt::SemiDiurnalArc(-23.5L, SunDeclination(6, 20), semi2);
  EXPECT_EQ(CountDelays(run, 40), 2 * vt::Round(semi1) + 1 + 2 * vt::Round(semi2) + 1);
  // Back in the form, the date row shows the last day reached.
  const auto forms = FormShots(run);
  ASSERT_GE(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms.back(), 6), "[D]ata   dd/mm      =  20/ 6");
}

TEST(SunArcsScene, EachPassKeepsTheEarlierPathsAndMovesTheInsetSun) {
  // 1 March and 31 March: paths well apart, the second one higher.
  const RunResult run = RunScene("SunArcs", "J30{Enter}", kToLoop + Pass('O') + Pass('R'), "1995-03-01 09:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const GraphShot* end = ShotAtCaption(run, kPrompt.text, 2);
  ASSERT_NE(end, nullptr);
  for (const auto& [month, day] : {std::pair{3, 1}, std::pair{3, 31}}) {
    const vt::Extended dec = SunDeclination(month, day);
    vt::Extended semi = 0;
    vt::SemiDiurnalArc(-23.5L, dec, semi);
    const int a = 90 - static_cast<int>(vt::Round(semi)), b = 90 + static_cast<int>(vt::Round(semi));
    EXPECT_GT(ShareOf(*end, DiurnalPixels(250, a, b, -23.5L, dec), 14), 0.9) << day << "/" << month;
    // Each day's Sun stays where it set.
    const auto [sx, sy] = CirclePoint(250, b, -23.5L, dec);
    EXPECT_EQ(CountIn(*end, 14, sx - 3, sy - 3, sx + 3, sy + 3), 49) << day << "/" << month;
  }
  // The inset Sun: on the ecliptic circle (570, 80, 60, tilt 66.5, view 10,
  // 20) at 180 - Round(15 x right ascension); the first day's place is put back.
  auto insetPoint = [](int month, int day) {
    vt::Extended jd = 0, ra = 0, dec = 0;
    vt::DateToJD(1995, month, day, jd);
    vt::SunEquatorial(jd, ra, dec);
    return CirclePoint(60, vt::sphere::EclipticSunAngle(ra), 66.5L, 0, 10, 20, 570, 80);
  };
  const auto [x1, y1] = insetPoint(3, 1);
  const auto [x2, y2] = insetPoint(3, 31);
  ASSERT_GT(std::abs(x1 - x2) + std::abs(y1 - y2), 10);
  const GraphShot* first = ShotAtCaption(run, kPrompt.text, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_GE(CountIn(*first, 4, x1 - 3, y1 - 3, x1 + 3, y1 + 3), 25);
  EXPECT_GE(CountIn(*end, 4, x2 - 3, y2 - 3, x2 + 3, y2 + 3), 25);
  EXPECT_LT(CountIn(*end, 4, x1 - 3, y1 - 3, x1 + 3, y1 + 3), 15);  // only the ecliptic's line is left
}

struct PassCase {
  std::string name;
  std::string formKeys;
  std::string clock;
  std::string dateRow;  // the date the form shows after two passes
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
class SunArcsPasses : public testing::TestWithParam<PassCase> {};

TEST_P(SunArcsPasses, TheDateMovesByTheInterval) {
  // Without the noon stop and the insets: path, then the prompt.
  const RunResult run = RunScene("SunArcs", "OSP" + GetParam().formKeys,
                                 kToLoopNoInsets + "cO" + "cR", GetParam().clock);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_GE(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms.back(), 6), "[D]ata   dd/mm      = " + GetParam().dateRow);
}
INSTANTIATE_TEST_SUITE_P(
    Dates, SunArcsPasses,
    testing::Values(PassCase{"DefaultFiveDays", "", "1995-06-15 10:00:00", " 20/ 6"},
                    PassCase{"ZeroRepeatsTheDay", "J0{Enter}", "1995-06-15 10:00:00", " 15/ 6"},
                    PassCase{"NegativeGoesBack", "J-20{Enter}", "1995-06-15 10:00:00", " 26/ 5"},
                    PassCase{"CrossesIntoTheNextYear", "", "1995-12-29 10:00:00", "  3/ 1"},
                    // 29/12/1995 + 365 days: 1996 has 29 February, so 28/12.
                    PassCase{"TheNextYearIsALeapYear", "J365{Enter}", "1995-12-29 10:00:00", " 28/12"},
                    PassCase{"FractionCarriesIntoTheDay", "J0.25{Enter}", "1995-06-15 10:00:00", " 15/ 6"}),
    [](const testing::TestParamInfo<PassCase>& p) { return p.param.name; });

TEST(SunArcsScene, LongestIntervalRunsWithADateOfTheCalendar) {
  const RunResult run = RunScene("SunArcs", "OSPJ1e12{Enter}", kToLoopNoInsets + "cO" + "cO" + "cR");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_GE(forms.size(), 2u);
  vt::Extended jd = 0, year = 0, month = 0, day = 0;
  vt::DateToJD(1995, 6, 15, jd);
  vt::JDToDate(jd + 2e12L, year, month, day);
  EXPECT_EQ(RowText(*forms.back(), 6), "[D]ata   dd/mm      = " + vt::FormatReal(day, 3, 0) + "/" +
                                           vt::FormatReal(month, 2, 0));
  EXPECT_GE(month, 1);
  EXPECT_LE(month, 12);
}

TEST(SunArcsDates, ADateThatWouldLeaveTheCalendarStaysWhereItIs) {
  using vt::sphere::JulianDateAfter;
  using vt::sphere::kLargestCalendarJD;
  EXPECT_EQ(JulianDateAfter(2449883.5L, 5), 2449888.5L);
  EXPECT_EQ(JulianDateAfter(2449883.5L, -2449900), -16.5L);  // back before 4713 BC: still a date
  EXPECT_EQ(JulianDateAfter(2449883.5L, 0.25L), 2449883.75L);
  EXPECT_EQ(JulianDateAfter(kLargestCalendarJD - 1e12L, 1e12L), kLargestCalendarJD);
  EXPECT_EQ(JulianDateAfter(kLargestCalendarJD - 0.5L, 1e12L), kLargestCalendarJD - 0.5L);
  EXPECT_EQ(JulianDateAfter(-kLargestCalendarJD + 0.5L, -1), -kLargestCalendarJD + 0.5L);
}

TEST(SunArcsScene, KeyPausesAndFEndsTheAnimationThenThePrompt) {
  const RunResult run = RunScene("SunArcs", "OS", kToLoopNoInsets + "c{+2000}xF" + "R");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 40), 50);
  const auto captions = Captions(run);
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], kMorning);
  EXPECT_EQ(captions.back(), kPrompt);
}

TEST(SunArcsScene, NorthPoleNoCardinalPointsAndTheConventionalMeridian) {
  const RunResult run = RunScene("SunArcs", "L90{Enter}OS", "cccccc" + Pass('R'));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kSky, kArcsObserver, kEquator,
                                              {13, 15, "Meridiano Local Convencional"}, kPath, kNoon, kPrompt}));
  EXPECT_EQ(CountDelays(run, 40), 361);  // the Sun never sets in June
  const GraphShot* end = ShotAtCaption(run, kPrompt.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(CountIn(*end, 15, 0, 200, 639, 450), 0);
}

TEST(SunArcsScene, SunThatNeverRisesLeavesOnePointAndTheLoopGoesOn) {
  const RunResult run = RunScene("SunArcs", "L-90{Enter}OS", "cccccc" + std::string("cO") + "cR");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto captions = Captions(run);
  EXPECT_EQ(std::count(captions.begin(), captions.end(), kNotVisible), 2);
  EXPECT_EQ(CountDelays(run, 40), 0);
  const GraphShot* end = ShotAtCaption(run, kPrompt.text);
  ASSERT_NE(end, nullptr);
  const auto [px, py] = CirclePoint(250, 90, -90, SunDeclination(6, 15));
  EXPECT_EQ(end->At(px, py), 14);
}

TEST(SunArcsScene, MeridianIsMagentaAndTheFloorFillStaysInside) {
  const RunResult run = RunScene("SunArcs", "OS", kToLoopNoInsets + Pass('R'));
  const GraphShot* floor = ShotAtCaption(run, kFloor.text);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->At(319, 330), 2);
  EXPECT_EQ(floor->At(20, 300), 0);
  const GraphShot* meridian = ShotAtCaption(run, kArcsMeridian.text);
  ASSERT_NE(meridian, nullptr);
  EXPECT_TRUE(Near(*meridian, 319, 83, 13, 3));  // the zenith mark
}

}  // namespace
}  // namespace spheretest
