// MoonFace and MoonCyc: the menu and the restart prompt of each build, the
// luminous and lit bodies scene, the phases scene with its inset, the pause
// rule that lets "L" run the phases after the first scene, and the points
// where MoonCyc differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "moonphases.h"
#include "support.h"

namespace animtest {
namespace {

const std::string kSceneKeys = "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar";

struct BuildCase {
  std::string program;
  int titleColumn;  // where the centred title line "FASES DA LUA" starts
  std::string version;
  std::string menuPrompt;
  std::string restartPrompt;
};

class MoonBuilds : public ::testing::TestWithParam<BuildCase> {};

TEST_P(MoonBuilds, MenuKeysButDAndLGoStraightToTheRestartPrompt) {
  const BuildCase& b = GetParam();
  // "#" shows nothing; "R" brings the menu back; any other key ends.
  const RunResult run = RunKeys(b.program, " #R#x ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(EnteredGraphics(run));
  const auto shots = TextShots(run);
  ASSERT_EQ(shots.size(), 6u);
  EXPECT_EQ(shots[0]->Text(b.titleColumn, 6, 12), "FASES DA LUA");
  EXPECT_TRUE(shots[0]->Contains(b.version));
  for (int i : {1, 3}) {
    const TextShot& menu = *shots[i];
    EXPECT_EQ(RowText(menu, 1), "Fases da Lua e diferenca entre corpos luminosos e iluminados");
    EXPECT_EQ(RowText(menu, 2), "");
    EXPECT_EQ(RowText(menu, 3), "[D]  [D]iferenca entre corpos luminosos e iluminados");
    EXPECT_EQ(RowText(menu, 4), "[L]  Fases da [L]ua");
    EXPECT_EQ(menu.Text(1, 6, static_cast<int>(b.menuPrompt.size())), b.menuPrompt);
    EXPECT_EQ(menu.cursorCol, static_cast<int>(b.menuPrompt.size()) + 1);
  }
  for (int i : {2, 4}) EXPECT_EQ(shots[i]->Text(1, 1, static_cast<int>(b.restartPrompt.size())), b.restartPrompt);
  EXPECT_TRUE(EndsWithFarewell(run));
}

INSTANTIATE_TEST_SUITE_P(
    Builds, MoonBuilds,
    ::testing::Values(BuildCase{"MoonFace", 35, "12 jul 1997", "[ ]Opcao   [#]Finalizar o processamento = ",
                                "[R]ecomecar  [/]Finalizar o processamento = "},
                      BuildCase{"MoonCyc", 33, "04 abr 1997", "[ ]Opcao   [/]Fim do processamento = ",
                                "[R]ecomecar  [/]Fim do processamento = "}),
    [](const auto& p) { return p.param.program; });

TEST(MoonPhaseAngle, RunsFrom150ToMinus180AndBackTo150) {
  using vt::moonface::PhaseAngle;
  const int cases[][2] = {{0, 150}, {60, 90}, {150, 0}, {240, -90}, {330, -180}, {331, 179}, {360, 150}, {1, 149}};
  for (const auto& c : cases) EXPECT_EQ(PhaseAngle(c[0]), c[1]) << "q = " << c[0];
}

TEST(MoonFaceLitBodies, DrawsEarthPersonSunMoonAndTheirRays) {
  // Title, "D", the keys' caption, the waits after the Earth, the person, the
  // Sun, the rays and the last rays; then the restart prompt and the farewell.
  const RunResult run = RunKeys("MoonFace", " D      x ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(SceneCaptions(run), (std::vector<Bar>{{3, 15, kSceneKeys}}));
  EXPECT_EQ(CountDelays(run, 150), 35 + 35 + 22);
  const auto g = GraphShots(run);
  ASSERT_EQ(g.size(), 6u);
  EXPECT_EQ(g[0]->palette[0], 7);  // the grey background
  // The Earth: the top of a disc centred below the screen, cut by its edge.
  const GraphShot& earth = *g[1];
  EXPECT_EQ(earth.At(320, 479), 3);
  EXPECT_EQ(earth.At(200, 479), 3);
  EXPECT_EQ(earth.At(320, 410), 3);
  EXPECT_NE(earth.At(320, 405), 3);
  EXPECT_EQ(ReadInkText(earth, 300, 460, 5, 8), "Terra");
  const GraphShot& person = *g[2];
  EXPECT_EQ(person.At(320, 397), 4);
  EXPECT_EQ(person.At(320, 406), 4);
  EXPECT_EQ(ReadInkText(person, 295, 420, 6, 4), "Pessoa");
  const GraphShot& sun = *g[3];
  EXPECT_EQ(sun.At(60, 60), 4);
  EXPECT_EQ(ReadInkText(sun, 50, 97, 3, 15), "Sol");
  EXPECT_EQ(ReadInkText(sun, 120, 71, 17, 4), "Corpo Luminoso...");
  const GraphShot& rays = *g[4];
  EXPECT_EQ(ReadInkText(rays, 120, 91, 25, 4), "... gera a Luz que emite.");
  for (int r : {50, 200, 390}) {
    const Xy p = PointOnCircle(60, 100, r, 310, Rounding::CoordinatesHalfAway);
    EXPECT_TRUE(Near(rays, p.x, p.y, 4)) << r;
  }
  const GraphShot& last = *g[5];
  EXPECT_EQ(last.At(468, 180), 14);
  EXPECT_EQ(ReadInkText(last, 457, 197, 3, 0), "Lua");
  EXPECT_EQ(ReadInkText(last, 405, 340, 14, 14), "recebe do Sol.");
  const Xy toMoon = PointOnCircle(60, 100, 300, 346, Rounding::CoordinatesHalfAway);
  EXPECT_TRUE(Near(last, toMoon.x, toMoon.y, 4));
  for (int r : {30, 240}) {
    const Xy back = PointOnCircle(468, 200, r, 235, Rounding::CoordinatesHalfAway);
    EXPECT_TRUE(Near(last, back.x, back.y, 14)) << r;
  }
  EXPECT_TRUE(EndsWithFarewell(run));
}

TEST(MoonFaceLitBodies, FInAPauseEndsTheSceneAtOnce) {
  // Paused in the first rays (the fourth frame), "F" ends the scene.
  const RunResult run = RunKeys("MoonFace", " D    {+500}xFx ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 150), 4);
  EXPECT_EQ(GraphShots(run).size(), 5u);  // the last one is the pause
  const auto text = TextShots(run);
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[2]->Text(1, 1, 13), "[R]ecomecar  ");
}

TEST(MoonFaceLitBodies, ResumingWithLRunsThePhasesNext) {
  const RunResult run = RunKeys("MoonFace", " D    {+500}xL  " "     {+100}xF" "x ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 150), 92);  // the first scene runs on to its end
  EXPECT_EQ(CountDelays(run, 40), 3);
  EXPECT_EQ(SceneCaptions(run),
            (std::vector<Bar>{{3, 15, kSceneKeys},
                              {3, 15, kSceneKeys},
                              {14, 4, "A Lua sera representada conforme vista do hemisferio Sul da Terra"}}));
  EXPECT_EQ(TextShots(run).size(), 4u);  // title, menu, restart prompt, farewell
}

// The phases scene through one whole turn of the Moon and on to the next first
// quarter, ended with "F" two frames later.
struct PhasesScript {
  static constexpr const char* program = "MoonFace";
  static std::string Keys() { return " L" "     " "     " "{+100}xF" "x "; }
};
class MoonFacePhases : public OneRun<PhasesScript> {};

TEST_F(MoonFacePhases, CaptionsOfTheQuartersFullAndNewMoonComeEvery360Frames) {
  EXPECT_EQ(Run().exitCode, 0) << Run().err;
  const Bar left{15, 1, "A metade esquerda do disco visivel da Lua esta iluminado"};
  EXPECT_EQ(SceneCaptions(Run()),
            (std::vector<Bar>{{3, 15, kSceneKeys},
                              {14, 4, "A Lua sera representada conforme vista do hemisferio Sul da Terra"},
                              left,
                              {4, 14, "Todo o disco visivel da Lua esta iluminado"},
                              {14, 8, "A metade direita do disco visivel da Lua esta iluminado"},
                              {8, 14, "Todo o disco visivel da Lua esta escuro"},
                              left}));
  // Frames 0 .. 420 + 2; the plain wait of frame 0 is not repeated at 360.
  EXPECT_EQ(CountDelays(Run(), 40), 423);
  EXPECT_EQ(GraphShots(Run()).size(), 11u);
}

TEST_F(MoonFacePhases, SunAtTheEdgeEarthAndOrbit) {
  const GraphShot& sun = Shot(1);
  EXPECT_EQ(sun.palette[0], 7);
  EXPECT_EQ(sun.At(1, 220), 4);
  EXPECT_EQ(sun.At(30, 220), 4);
  EXPECT_EQ(sun.At(1, 187), 4);
  EXPECT_NE(sun.At(37, 220), 4);
  EXPECT_EQ(ReadInkText(sun, 2, 217, 3, 15), "Sol");
  const GraphShot& earth = Shot(2);
  EXPECT_EQ(earth.At(370, 210), 1);  // the day half, towards the Sun
  EXPECT_EQ(earth.At(380, 230), 8);
  const GraphShot& orbit = Shot(3);
  EXPECT_EQ(orbit.At(325, 90), 15);
  EXPECT_EQ(orbit.At(175, 220), 15);
  EXPECT_EQ(ReadInkText(orbit, 35, 313, 8, 10), " da  Lua");
  EXPECT_EQ(orbit.At(0, 400), 4);  // the inset's frame
  EXPECT_EQ(orbit.At(150, 400), 4);
}

TEST_F(MoonFacePhases, FirstFrameDarkensTheInsetAndFillsTheCrescent) {
  const GraphShot& first = Shot(4);
  EXPECT_EQ(first.At(20, 395), 14);
  EXPECT_EQ(first.At(75, 395), 8);
  EXPECT_EQ(first.At(120, 395), 8);
  EXPECT_EQ(ReadInkText(first, 158, 410, 3, 10), "Lua");
  EXPECT_EQ(ReadInkText(first, 158, 428, 9, 14), "Crescendo");
}

// The Moon's centre at frame q: on the ellipse of semi-axes 150 and 130 about
// (325, 220), at 150 - q degrees.
Xy OrbitPlace(int q) {
  const double a = (150 - q) * M_PI / 180;
  return {325 + static_cast<int>(std::lround(150 * std::cos(a))), 220 - static_cast<int>(std::lround(130 * std::sin(a)))};
}

struct PhaseFrame {
  std::size_t shot;
  int q;
  int litAngle, darkAngle;  // directions from the Moon's centre
  int insetLeft, insetRight;
  std::string status1, status2;
};

TEST_F(MoonFacePhases, MoonHalvesInsetAndStatusAtEachPhase) {
  const PhaseFrame frames[] = {
      {5, 60, 200, 100, 14, 8, "Quarto-", "Crescente"},   // turned by 20 at the top
      {6, 150, 180, 0, 14, 14, "Cheia", ""},
      {7, 240, 80, 260, 8, 14, "Quarto-", "Minguante"},   // turned by -20 at the bottom
      {8, 330, 180, 0, 8, 8, "Nova", ""},
      {9, 420, 200, 100, 14, 8, "Quarto-", "Crescente"},
  };
  for (const PhaseFrame& f : frames) {
    SCOPED_TRACE("q = " + std::to_string(f.q));
    const GraphShot& s = Shot(f.shot);
    const Xy centre = OrbitPlace(f.q);
    const Xy lit = PointOnCircle(centre.x, centre.y, 8, f.litAngle, Rounding::CoordinatesHalfAway);
    const Xy dark = PointOnCircle(centre.x, centre.y, 8, f.darkAngle, Rounding::CoordinatesHalfAway);
    EXPECT_EQ(s.At(lit.x, lit.y), 14);
    EXPECT_EQ(s.At(dark.x, dark.y), 8);
    EXPECT_EQ(s.At(45, 395), f.insetLeft);
    EXPECT_EQ(s.At(105, 395), f.insetRight);
    const std::string s1 = f.status1 + std::string(9 - f.status1.size(), ' ');
    const std::string s2 = f.status2 + std::string(9 - f.status2.size(), ' ');
    EXPECT_EQ(ReadInkText(s, 158, 428, 9, 4), s1);
    EXPECT_EQ(ReadInkText(s, 158, 446, 9, 4), s2);
    EXPECT_EQ(ReadInkText(s, 158, 428, 9, 14), std::string(9, ' '));  // the running status is erased
  }
  EXPECT_EQ(Shot(5).At(75, 350), 14);  // the first quarter's line
  EXPECT_EQ(ReadInkText(Shot(5), 248, 60, 20, 14), "Lua Quarto-Crescente");
  EXPECT_EQ(ReadInkText(Shot(6), 495, 223, 5, 14), "Cheia");
  EXPECT_EQ(ReadInkText(Shot(7), 242, 406, 15, 14), "      Minguante");
  EXPECT_EQ(ReadInkText(Shot(8), 114, 223, 4, 14), "Nova");
}

TEST_F(MoonFacePhases, FullAndNewMoonPaintTheWholeDisc) {
  // The strokes of the half-ellipses leave (almost) no gap in the disc.
  const int square = 71 * 71;  // a square inside the disc
  EXPECT_GT(CountIn(Shot(6), 14, 40, 360, 110, 430), square * 95 / 100);
  EXPECT_LT(CountIn(Shot(8), 14, 40, 360, 110, 430), 20);
}

TEST(MoonFacePhasesPause, FRightAfterACaptionEndsTheSceneWithThatFrame) {
  // A key already waiting when the first quarter's caption is answered runs
  // the pause rule there; "F" ends the scene once the frame is done.
  const RunResult run = RunKeys("MoonFace", " L" "    " " " " " "{+0}xF" "x ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 40), 61);
  const auto text = TextShots(run);
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[2]->Text(1, 1, 13), "[R]ecomecar  ");
}

// MoonCyc writes its scene titles at fixed places; MoonFace centres them.
struct Span {
  int left = 9999, right = -1;
};
Span TitleSpan(const GraphShot& shot, int color) {
  Span s;
  for (int y = 3; y < 60; ++y)
    for (int x = 3; x < 637; ++x)
      if (shot.At(x, y) == color) {
        s.left = std::min(s.left, x);
        s.right = std::max(s.right, x);
      }
  return s;
}

TEST(MoonCycTitles, StandAtTheirFixedPlaces) {
  // The first scene paused and resumed with "L", then the phases' title.
  const std::string keys = " D    {+100}xL" "  " "     {+100}xF" "x ";
  for (const std::string program : {"MoonFace", "MoonCyc"}) {
    SCOPED_TRACE(program);
    const RunResult run = RunKeys(program, keys);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const GraphShot* lit = ShotAtCaption(run, kSceneKeys, 1);
    const GraphShot* phases = ShotAtCaption(run, kSceneKeys, 2);
    ASSERT_TRUE(lit && phases);
    const Span a = TitleSpan(*lit, 9), b = TitleSpan(*phases, 4);
    if (program == "MoonCyc") {
      EXPECT_NEAR(a.left, 70, 4);
      EXPECT_NEAR(b.left, 185, 4);
    } else {
      EXPECT_NEAR((a.left + a.right) / 2, 319, 3);
      EXPECT_NEAR((b.left + b.right) / 2, 319, 3);
    }
  }
}

}  // namespace
}  // namespace animtest
