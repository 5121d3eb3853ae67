// SunYear's scene and day loop: the figures' captions in order, one day a
// step at the frame delay, the seasons' captions, labels, glyphs and marks,
// the side view, the immediate key rule and the year moving on.
#include <gtest/gtest.h>

#include <ostream>

#include "support.h"
#include "vt/calendarmath.h"
#include "vt/numbers.h"
#include "vt/spherecommon.h"
#include "vt/sunephemeris.h"

namespace spheretest {
namespace {

const std::vector<Bar> kFigures = {
    {1, 15, "A Circunferencia azul representa o Ceu"},
    {11, 0, "A elipse cinza-esverdeada representa o plano do equador"},
    {4, 15, "A elipse vermelha representa a trajetoria anual aparente do Sol"},
    {14, 4, "Posicao do Sol na ecliptica"},
    {2, 15, "O mesmo esquema visto lateralmente"},
};
const Bar kAutumn{6, 15, "Comeca o OUTONO no hemisferio Sul da Terra"};
const Bar kWinter{9, 15, "Comeca o INVERNO no hemisferio Sul da Terra"};
const Bar kSpring{2, 15, "Comeca a PRIMAVERA no hemisferio Sul da Terra"};
const Bar kSummer{12, 15, "Comeca o VERAO no hemisferio Sul da Terra"};
const Bar kMoving{15, 0, "Sol se movendo na ecliptica.  [P]arar [C]ontinuar [F]im"};
const std::string kToLoop(6, 'c');  // the start caption and the figures' five

RunResult RunYear(const std::string& formKeys, const std::string& sceneKeys, const std::string& clock) {
  return RunScene("SunYear", formKeys, sceneKeys, clock);
}

// The Sun's point on a figure (its centre, radius and view) on a day.
std::pair<int, int> SunPoint(int year, int month, int day, int cx, int cy, int r, vt::Extended h, vt::Extended v) {
  vt::Extended jd = 0, ra = 0, dec = 0;
  vt::DateToJD(year, month, day, jd);
  vt::SunEquatorial(jd, ra, dec);
  return CirclePoint(r, vt::sphere::EclipticSunAngle(ra), 66.5L, 0, h, v, cx, cy);
}
std::pair<int, int> MainSun(int year, int month, int day) { return SunPoint(year, month, day, 319, 239, 150, 10, 20); }

TEST(SunYearScene, FiguresThenOneDayAStepUntilF) {
  // From 1 April at speed 5 (80 ms a day), "F" at 800 ms: ten days.
  const RunResult run = RunYear("", kToLoop + "{+800}F", "1995-04-01 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<Bar> expected = {kStart};
  expected.insert(expected.end(), kFigures.begin(), kFigures.end());
  EXPECT_EQ(Captions(run), expected);
  EXPECT_EQ(CountDelays(run, 80), 10);
  // Back in the form: the day after the last one drawn.
  const auto forms = FormShots(run);
  ASSERT_GE(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms.back(), 3), "[D]ata   dd mm      =  11/ 4");
}

TEST(SunYearScene, TheFiguresPoints) {
  const RunResult run = RunYear("", kToLoop + "{+80}F", "1995-04-01 10:00:00");
  const GraphShot* sky = ShotAtCaption(run, kFigures[0].text);
  const GraphShot* sun = ShotAtCaption(run, kFigures[3].text);
  const GraphShot* side = ShotAtCaption(run, kFigures[4].text);
  ASSERT_NE(sky, nullptr);
  ASSERT_NE(sun, nullptr);
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(Near(*sky, 319, 98, 9, 3));   // the great circle's zenith mark
  EXPECT_EQ(sky->At(279, 61), 11);          // the date box at (274, 59)
  EXPECT_EQ(sky->At(319, 280), 3);          // the equator's plane, filled
  EXPECT_EQ(sky->At(319, 239), 9);          // the Earth
  // The Sun on the ecliptic, placed by its right ascension; then erased on
  // both figures before the side view's caption.
  const auto [x, y] = MainSun(1995, 4, 1);
  EXPECT_GE(CountIn(*sun, 4, x - 5, y - 5, x + 5, y + 5), 70);
  EXPECT_LT(CountIn(*side, 4, x - 5, y - 5, x + 5, y + 5), 30);
  const auto [sx, sy] = SunPoint(1995, 4, 1, 80, 110, 70, 0, 0);
  EXPECT_LT(CountIn(*side, 4, sx - 5, sy - 5, sx + 5, sy + 5), 30);
  EXPECT_GT(CountIn(*side, 2, 20, 216, 140, 232), 20);  // "(Vista Lateral)"
}

TEST(SunYearScene, SeasonsOfAYearWithTheirMarksLabelsAndGlyphs) {
  // From 20 March to the day after the December solstice.
  const RunResult run = RunYear("", kToLoop + "cccc{+80}F", "1995-03-20 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<Bar> expected = {kStart};
  expected.insert(expected.end(), kFigures.begin(), kFigures.end());
  expected.insert(expected.end(), {kAutumn, kWinter, kSpring, kSummer});
  EXPECT_EQ(Captions(run), expected);
  // 20 March to 23 December: the last day drawn is the one after the summer's
  // caption (the "F" comes 80 ms after that key, in the next day's poll).
  vt::Extended first = 0, last = 0;
  vt::DateToJD(1995, 3, 20, first);
  vt::DateToJD(1995, 12, 23, last);
  EXPECT_EQ(CountDelays(run, 80), static_cast<int>(last - first) + 1);

  const GraphShot* summer = ShotAtCaption(run, kSummer.text);
  ASSERT_NE(summer, nullptr);
  // The yellow marks at the places of 21/3, 22/6 and 23/9, drawn on the days after.
  for (const auto& [m, d] : {std::pair{3, 21}, std::pair{6, 22}, std::pair{9, 23}}) {
    const auto [x, y] = MainSun(1995, m, d);
    EXPECT_EQ(summer->At(x, y), 14) << d << "/" << m;
    EXPECT_GE(CountIn(*summer, 14, x - 3, y - 3, x + 3, y + 3), 25) << d << "/" << m;
  }
  // The labels and glyphs.
  const auto [ax, ay] = MainSun(1995, 3, 21);
  EXPECT_GT(CountIn(*summer, 6, ax - 50, ay - 15, ax + 22, ay - 8), 20);  // "Equinocio" at P + (-50, -15)
  EXPECT_EQ(summer->At(ax - 2, ay + 7), 6);                              // the gamma at P + (0, 10)
  EXPECT_EQ(summer->At(ax - 1, ay + 14), 6);
  const auto [wx, wy] = MainSun(1995, 6, 22);
  EXPECT_GT(CountIn(*summer, 9, wx + 15, wy, wx + 143, wy + 7), 20);  // "Solsticio Boreal" at P + (15, 0)
  const auto [sx, sy] = MainSun(1995, 9, 23);
  EXPECT_GT(CountIn(*summer, 10, sx - 10, sy + 10, sx + 62, sy + 17), 20);  // "Equinocio" at P + (-10, 10)
  EXPECT_EQ(summer->At(sx - 2, sy - 8), 10);                               // the Libra sign at P + (0, -10)
  EXPECT_EQ(summer->At(sx, sy - 15), 10);
  const auto [vx, vy] = MainSun(1995, 12, 22);
  EXPECT_GT(CountIn(*summer, 12, vx - 150, vy, vx - 14, vy + 7), 20);  // "Solsticio Austral" at P + (-150, 0)
  // The Sun of 22 December on both figures.
  EXPECT_GE(CountIn(*summer, 4, vx - 5, vy - 5, vx + 5, vy + 5), 70);
  const auto [px, py] = SunPoint(1995, 12, 22, 80, 110, 70, 0, 0);
  EXPECT_GE(CountIn(*summer, 4, px - 5, py - 5, px + 5, py + 5), 60);
}

TEST(SunYearScene, StartingTheDayAfterAnEquinoxMarksTheDayItself) {
  // Paused on 26 March (the fifth day), the mark of 22 March, the place drawn
  // before the loop, stands clear of the Sun.
  const RunResult run = RunYear("", kToLoop + "{+400}xF{+80}F", "1995-03-22 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 80), 6);
  const GraphShot* pause = run.LastGraph();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(ReadBar(*pause), kMoving);
  const auto [x, y] = MainSun(1995, 3, 22);
  EXPECT_GE(CountIn(*pause, 14, x - 3, y - 3, x + 3, y + 3), 25);
  const auto [nx, ny] = MainSun(1995, 3, 26);
  EXPECT_GE(CountIn(*pause, 4, nx - 5, ny - 5, nx + 5, ny + 5), 70);
}

TEST(SunYearScene, AKeyPausesAndTheNextKeyOnlyResumesEvenAnF) {
  // "x" at 400 ms pauses in the fifth day's poll; "F" then only resumes; the
  // "F" 400 ms later ends the loop after the tenth day.
  const RunResult run = RunYear("", kToLoop + "{+400}xF{+400}F", "1995-04-01 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 80), 10);
  const auto forms = FormShots(run);
  ASSERT_GE(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms.back(), 3), "[D]ata   dd mm      =  11/ 4");
  // The next "=" goes on from there.
  const RunResult again = RunYear("", kToLoop + "{+400}F=" + kToLoop + "{+80}F", "1995-04-01 10:00:00");
  const auto second = FormShots(again);
  ASSERT_GE(second.size(), 3u);
  EXPECT_EQ(RowText(*second[1], 3), "[D]ata   dd mm      =   6/ 4");
  EXPECT_EQ(RowText(*second.back(), 3), "[D]ata   dd mm      =   7/ 4");
}

TEST(SunYearScene, TheYearMovesOnAtNewYear) {
  // From 28 December 1995, 64 days: 1996 has 29 February, so the last day
  // drawn is 29/2 and the form shows 1/3.
  const RunResult run = RunYear("", kToLoop + "{+5120}F", "1995-12-28 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 80), 64);
  const auto forms = FormShots(run);
  ASSERT_GE(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms.back(), 3), "[D]ata   dd mm      =   1/ 3");
}

struct SpeedCase {
  std::string name;
  std::string keys;
  unsigned ms;
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
class SunYearSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(SunYearSpeed, ADayTakesTwoThousandOverTheSpeedSquared) {
  // "F" two days' delays after the loop starts: two days drawn.
  const unsigned ms = GetParam().ms;
  const RunResult run =
      RunYear(GetParam().keys, kToLoop + "{+" + std::to_string(2 * ms) + "}F", "1995-04-01 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, ms), 2);
}
INSTANTIATE_TEST_SUITE_P(Speeds, SunYearSpeed,
                         testing::Values(SpeedCase{"Fastest9", "T9{Enter}", 25}, SpeedCase{"Slow1", "T1{Enter}", 2000},
                                         // 2000 / 0.1^2 ms is longer than a delay can be: held at 65535.
                                         SpeedCase{"TenthHeldAtLongestDelay", "T0.1{Enter}", 65535}),
                         [](const testing::TestParamInfo<SpeedCase>& p) { return p.param.name; });

}  // namespace
}  // namespace spheretest
