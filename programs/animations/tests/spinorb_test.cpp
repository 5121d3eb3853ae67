// SpinOrb: the speed question (only 0..9 taken), the restart prompt, the
// step delay of each speed, the start caption's "F", the Moon's lit half
// towards the Sun, the Earth's halves and marker, and the inset's days.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "earthmoon.h"
#include "support.h"

namespace animtest {
namespace {

const std::string kTitle = std::string(20, ' ') + "Movimentos da Terra e da Lua";
const std::string kQuestion = "Rapidez nos movimentos [ 0(Fim) (Lento)1 2 3 4 5 6 7 8 9(Rapida) ] =";

// How many text screens show the title line and this third row: the speed
// question still unanswered, or the restart prompt.
int ScreensWith(const RunResult& run, const std::string& row3) {
  int n = 0;
  for (const TextShot* s : TextShots(run)) n += RowText(*s, 1) == kTitle && RowText(*s, 3) == row3;
  return n;
}
int UnansweredQuestions(const RunResult& run) { return ScreensWith(run, kQuestion); }
int RestartPrompts(const RunResult& run) { return ScreensWith(run, "[R]ecomecar  [/]Fim:"); }

struct AnswerCase {
  std::string name;
  std::string keys;
  int questions, restartPrompts;
};

class SpinOrbAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(SpinOrbAnswers, NoRunAndTheQuestionAgain) {
  const AnswerCase& c = GetParam();
  const RunResult run = RunKeys("SpinOrb", c.keys);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(EnteredGraphics(run));
  EXPECT_EQ(UnansweredQuestions(run), c.questions);
  EXPECT_EQ(RestartPrompts(run), c.restartPrompts);
  EXPECT_TRUE(EndsWithFarewell(run));
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, SpinOrbAnswers,
    ::testing::Values(
        // 10 would give no delay, 12 a negative level, -1 a slower run than 1:
        // each is asked again.
        AnswerCase{"OutsideZeroToNineAskedAgain", " 10{Enter}12{Enter}-1{Enter}0{Enter}/ ", 4, 1},
        // 0 skips the run; at the restart prompt any key but "/" asks again.
        AnswerCase{"ZeroSkipsTheRun", " 0{Enter}x0{Enter}/ ", 2, 2}),
    [](const auto& p) { return p.param.name; });

struct SpeedCase {
  int speed;
  unsigned stepMs;  // 10 * (10 - speed)
};

class SpinOrbDelay : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpinOrbDelay, EachTwoHourStepWaitsTenTimesTheLevel) {
  const SpeedCase c = GetParam();
  // Paused in the fourth step (its key comes after three delays), then "F".
  const std::string hold = "{+" + std::to_string(c.stepMs * 5 / 2) + "}";
  const RunResult run = RunKeys("SpinOrb", " " + std::to_string(c.speed) + "{Enter} " + hold + "xF/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Delays(run), (std::vector<unsigned>{1000, c.stepMs, c.stepMs, c.stepMs}));
  EXPECT_EQ(RestartPrompts(run), 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpinOrbDelay,
                         ::testing::Values(SpeedCase{1, 90}, SpeedCase{5, 50}, SpeedCase{9, 10}),
                         [](const auto& p) { return "Speed" + std::to_string(p.param.speed); });

TEST(SpinOrbRun, FAtTheStartCaptionEndsAfterTheFirstDay) {
  const RunResult run = RunKeys("SpinOrb", " 5{Enter}F/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 50), 12);
  EXPECT_EQ(RestartPrompts(run), 1);
  const auto g = GraphShots(run);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(ReadBar(*g[0]), (Bar{3, 15, "Tecle:     [C] para Continuar  e  [F] para parar"}));
  EXPECT_GT(CountIn(*g[0], 11, 100, 3, 540, 40), 200);  // the title
  EXPECT_EQ(g[0]->At(319, 239), 0);  // nothing drawn before the key
  EXPECT_TRUE(EndsWithFarewell(run));
  const auto text = TextShots(run);
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(text[0]->Contains("ROTACAO E TRANSLACAO DA TERRA"));
  EXPECT_TRUE(text[0]->Contains("28 fev 2004"));
}

TEST(SpinOrbInset, DayOfTheCycleRoundsHalvesToEven) {
  using vt::spinorb::InsetDay;
  const long cases[][2] = {{0, 0}, {6, 0}, {7, 1}, {18, 2}, {30, 2}, {78, 6}, {79, 7}, {168, 14}, {335, 0}, {336, 0}};
  for (const auto& c : cases) EXPECT_EQ(InsetDay(c[0]), c[1]) << "c = " << c[0];
  EXPECT_EQ(vt::spinorb::MoonAngle(0), 180);
  EXPECT_EQ(vt::spinorb::MoonAngle(79), 271);
}

// The label under the inset (centred on x = 50, row 95) in a colour.
int LabelPixels(const GraphShot& s, int color) { return CountIn(s, color, 0, 86, 110, 104); }

TEST(SpinOrbInset, FirstQuarterComesAtStep79) {
  // Paused at step 78, resumed, paused at step 79, then "F".
  const RunResult run = RunKeys("SpinOrb", " 9{Enter} {+775}xC{+5}xF/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto g = GraphShots(run);
  ASSERT_EQ(g.size(), 3u);
  const GraphShot& before = *g[1];
  const GraphShot& quarter = *g[2];
  // Day 6 (Round(6.5) = 6): the left half lit up to rx = 4, still "Lua Nova".
  EXPECT_EQ(before.At(30, 50), 15);
  EXPECT_EQ(before.At(50, 30), 8);
  EXPECT_EQ(before.At(70, 50), 8);
  EXPECT_GT(LabelPixels(before, 8), 0);
  EXPECT_EQ(LabelPixels(before, 7), 0);
  // Day 7: the middle line, "Quarto Crescente" in light grey.
  EXPECT_EQ(quarter.At(50, 30), 15);
  EXPECT_EQ(quarter.At(70, 50), 8);
  EXPECT_GT(LabelPixels(quarter, 7), 0);
  EXPECT_EQ(LabelPixels(quarter, 8), 0);
  EXPECT_GT(CountIn(quarter, 12, 18, 80, 100, 95), 0);  // "Fase da Lua"
}

// The places of one step, worked out from the orbits: the Earth on radius 130
// about the Sun one degree a day, the Moon on radius 70 about the Earth.
struct StepPlaces {
  Xy earth, moon;
  double towardsSun;  // direction from the Moon to the Sun, degrees
  double earthToSun;
  int markerDeg;
};
StepPlaces PlacesAt(int c) {
  const int day = c / 12, k = 11 - c % 12;
  StepPlaces p;
  p.earth = PointOnCircle(319, 239, 130, day, Rounding::CoordinatesHalfAway);
  const int m = static_cast<int>(std::nearbyint(180 + 1.152 * c));
  p.moon = PointOnCircle(p.earth.x, p.earth.y, 70, m, Rounding::CoordinatesHalfAway);
  p.towardsSun = std::atan2(p.moon.y - 239, 319 - p.moon.x) * 180 / M_PI;
  p.earthToSun = std::atan2(p.earth.y - 239, 319 - p.earth.x) * 180 / M_PI;
  p.markerDeg = day + 100 + 30 * (11 - k);
  return p;
}

TEST(SpinOrbRun, MoonLitTowardsTheSunEarthNightAwayFromIt) {
  // Pauses at steps 3, 30, 100 and 150 (days 0, 2, 8 and 12), then "F".
  const RunResult run = RunKeys("SpinOrb", " 9{Enter} {+25}xC{+265}xC{+695}xC{+495}xF/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto g = GraphShots(run);
  ASSERT_EQ(g.size(), 5u);
  const int steps[] = {3, 30, 100, 150};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("step " + std::to_string(steps[i]));
    const GraphShot& s = *g[i + 1];
    const StepPlaces p = PlacesAt(steps[i]);
    const Xy lit = PointOnCircle(p.moon.x, p.moon.y, 8, p.towardsSun, Rounding::CoordinatesHalfAway);
    const Xy dark = PointOnCircle(p.moon.x, p.moon.y, 8, p.towardsSun + 180, Rounding::CoordinatesHalfAway);
    EXPECT_EQ(s.At(lit.x, lit.y), 15);
    EXPECT_EQ(s.At(dark.x, dark.y), 8);
    const Xy night = PointOnCircle(p.earth.x, p.earth.y, 10, p.earthToSun + 180, Rounding::CoordinatesHalfAway);
    const Xy day = PointOnCircle(p.earth.x, p.earth.y, 10, p.earthToSun, Rounding::CoordinatesHalfAway);
    EXPECT_EQ(s.At(night.x, night.y), 8);
    EXPECT_GE(s.At(day.x, day.y), 9);
    const Xy marker = PointOnCircle(p.earth.x, p.earth.y, 25, p.markerDeg, Rounding::CoordinatesHalfAway);
    EXPECT_EQ(s.At(marker.x, marker.y), 5);
    EXPECT_EQ(s.At(319, 230), 14);  // the Sun
  }
  // The Earth of the first pause was erased when its day ended.
  const StepPlaces first = PlacesAt(3);
  EXPECT_EQ(g[4]->At(first.earth.x, first.earth.y), 0);
}

}  // namespace
}  // namespace animtest
