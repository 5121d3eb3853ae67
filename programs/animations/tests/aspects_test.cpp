// Aspects run whole and headless: its menu, the configurations announced in
// each scene (the first turn's frames, and every configuration on every turn),
// the triangle Sun-Earth-planet drawn and erased, and a fresh start for the
// announcements in each scene.
#include <gtest/gtest.h>

#include <cmath>

#include "support.h"
#include "vt/types.h"

namespace animtest {
namespace {

// Radians per degree in double, the precision the expected places are worked in.
constexpr double kDeg = static_cast<double>(vt::kRadPerDegree);
constexpr unsigned kFrameMs = 100;

const std::string kWestern = "Maxima elongacao Ocidental: angulo entre Sol e Terra e' de 90 graus.";
const std::string kEastern = "Maxima elongacao Oriental: angulo entre Sol e Terra e' de 90 graus";
const std::string kInferior = "Conjuncao Inferior: planeta entre o Sol e a Terra";
const std::string kSuperior = "Conjuncao Superior: Sol entre o planeta e a Terra";
const std::string kStart = "Tecle:     C para Continuar";

// A scene ("I" or "E") with n announcements answered, then a pause ended by
// "F" 50 ms after the last.
std::string Scene(char scene, int announcements) {
  return std::string(1, scene) + "c" + Repeat("c", announcements) + "{+50}xF";
}

// The announcements of a run after the start caption of each scene: text
// and frame (the frame delays that had passed).
std::vector<std::pair<std::string, int>> Announcements(const RunResult& run) {
  std::vector<std::pair<std::string, int>> out;
  for (const CaptionAt& c : CaptionFrames(run, kFrameMs))
    if (c.bar.text != kStart) out.push_back({c.bar.text, c.frame});
  return out;
}

TEST(AspectsMenu, OffersTheInnerAndTheOuterPlanets) {
  const RunResult run = RunKeys("Aspects", " q/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  int menus = 0;
  for (const Shot& shot : run.shots) {
    if (shot.graphics || !shot.text.Contains("[/]Fim")) continue;
    ++menus;
    const TextShot& t = shot.text;
    EXPECT_EQ(RowText(t, 1), std::string(21, ' ') + "CONFIGURACOES PLANETARIAS");
    EXPECT_EQ(t.Bg(80, 1), 4);
    EXPECT_EQ(RowText(t, 4), "[I] Planetas [I]nternos");
    EXPECT_EQ(RowText(t, 5), "[E] Planetas [E]xternos");
    EXPECT_EQ(t.Bg(1, 5), 2);
    EXPECT_EQ(RowText(t, 7), std::string(50, ' ') + "Lei[ ]         [/]Fim =");
  }
  EXPECT_EQ(menus, 2);
}

TEST(AspectsInner, FirstTurnAnnouncesAtTheFramesOfEachConfiguration) {
  const RunResult run = RunKeys("Aspects", " " + Scene('I', 5) + "/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // D = Round(frame x 2 Sqrt(2) - frame) mod 360: 0, 59, 179, 300 and 0 again.
  EXPECT_EQ(Announcements(run), (std::vector<std::pair<std::string, int>>{
                                    {kInferior, 0}, {kWestern, 32}, {kSuperior, 98}, {kEastern, 164}, {kInferior, 197}}));
  const auto captions = CaptionFrames(run, kFrameMs);
  ASSERT_EQ(captions.size(), 6u);
  EXPECT_EQ(captions[0].bar, (Bar{3, 15, kStart}));
  EXPECT_EQ(captions[1].bar, (Bar{2, 0, kInferior}));
  EXPECT_EQ(captions[2].bar, (Bar{4, 15, kWestern}));
  EXPECT_EQ(captions[3].bar, (Bar{1, 15, kSuperior}));
  EXPECT_EQ(captions[4].bar, (Bar{14, 0, kEastern}));
}

TEST(AspectsInner, TriangleJoinsSunEarthAndPlanetThenIsErased) {
  const RunResult run = RunKeys("Aspects", " " + Scene('I', 2) + "/ ");
  const auto captions = CaptionFrames(run, kFrameMs);
  ASSERT_GE(captions.size(), 3u);
  const GraphShot& west = *captions[2].shot;  // frame 32: the Earth at 32 degrees, the planet at 90.5
  const double a = 32 * kDeg;
  const int ex = 319 + static_cast<int>(std::lround(200 * std::cos(a)));
  const int ey = 239 - static_cast<int>(std::lround(200 * std::sin(a)));
  // The white Earth, the light-blue planet, the magenta sides.
  EXPECT_GT(CountIn(west, 15, ex - 6, ey - 6, ex + 6, ey + 6), 60);
  EXPECT_TRUE(Near(west, (319 + ex) / 2, (239 + ey) / 2, 5, 1));
  const double p = 32 * 2 * std::sqrt(2.0) * kDeg;
  const int px = 319 + static_cast<int>(std::lround(100 * std::cos(p)));
  const int py = 239 - static_cast<int>(std::lround(100 * std::sin(p)));
  EXPECT_GT(CountIn(west, 9, px - 6, py - 6, px + 6, py + 6), 60);
  EXPECT_TRUE(Near(west, (px + ex) / 2, (py + ey) / 2, 5, 1));
  // The traces: white behind the Earth, light blue behind the planet.
  EXPECT_TRUE(Near(west, 319 + 200, 239, 15, 1));
  EXPECT_TRUE(Near(west, 319 + 100, 239, 9, 1));
  // The pause after it: the triangle erased in colour 0 (with the trace
  // pixels it covered), the Sun drawn again.
  const Shot* last = nullptr;
  for (const Shot& shot : run.shots)
    if (shot.graphics) last = &shot;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(CountIn(last->graph, 5, 0, 0, 639, 479), 0);
  const int mx = 319 + static_cast<int>(std::lround(100 * std::cos(a)));
  const int my = 239 - static_cast<int>(std::lround(100 * std::sin(a)));
  EXPECT_EQ(last->graph.At(mx, my), 0);  // on the planet's trace, under the side Sun-Earth
  EXPECT_EQ(last->graph.At(319, 239 + 8), 14);
}

struct TurnsCase {
  char scene;
  std::vector<std::string> perTurn;  // in the order they come in a turn
};

class AspectsTurns : public ::testing::TestWithParam<TurnsCase> {};

TEST_P(AspectsTurns, EveryConfigurationIsAnnouncedOnEachOfEightTurns) {
  const TurnsCase& c = GetParam();
  constexpr int kTurns = 8;
  const RunResult run = RunKeys("Aspects", " " + Scene(c.scene, 4 * kTurns + 1) + "/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto list = Announcements(run);
  ASSERT_EQ(list.size(), 4u * kTurns + 1);
  // A synodic turn: D gains 360 degrees at 2 Sqrt(2) - 1 degrees a frame.
  const double turn = 360 / (2 * std::sqrt(2.0) - 1);
  for (int n = 0; n <= 4 * kTurns; ++n) {
    EXPECT_EQ(list[n].first, c.perTurn[n % 4]) << "announcement " << n;
    const int t = n / 4;
    EXPECT_GE(list[n].second, std::floor(t * turn)) << "announcement " << n;
    EXPECT_LT(list[n].second, std::ceil((t + 1) * turn)) << "announcement " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, AspectsTurns,
    ::testing::Values(TurnsCase{'I', {kInferior, kWestern, kSuperior, kEastern}},
                      TurnsCase{'E', {"Oposicao", "Quadratura Ocidental", "Conjuncao", "Quadratura Oriental"}}),
    [](const auto& p) { return std::string(p.param.scene == 'I' ? "Inner" : "Outer"); });

TEST(AspectsScenes, EachSceneOpensByAnnouncingItsStartingConfiguration) {
  // The first inner scene ends right after its second inferior conjunction;
  // the next inner scene still announces its own at frame 0, and so does the
  // outer scene after it.
  const RunResult run = RunKeys("Aspects", " " + Scene('I', 5) + Scene('I', 1) + Scene('E', 1) + "/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto captions = CaptionFrames(run, kFrameMs);
  std::vector<std::pair<std::string, int>> starts;
  for (std::size_t i = 0; i + 1 < captions.size(); ++i)
    if (captions[i].bar.text == kStart) starts.push_back({captions[i + 1].bar.text, captions[i + 1].frame - captions[i].frame});
  EXPECT_EQ(starts, (std::vector<std::pair<std::string, int>>{{kInferior, 0}, {kInferior, 0}, {"Oposicao", 0}}));
}

}  // namespace
}  // namespace animtest
