// OrbLaws run whole and headless: its menu, the planets' places against
// Kepler's equation solved here to convergence, the captions keyed on the mean
// anomaly, the second law's sectors and the closing figures of each law.
#include <gtest/gtest.h>

#include <cmath>

#include "support.h"
#include "vt/types.h"

namespace animtest {
namespace {

constexpr double kDeg = static_cast<double>(vt::kRadPerDegree);

// The place of a planet on an ellipse with the Sun at (sunX, 239): Kepler's
// equation by Newton's method to full precision.
std::pair<double, double> KeplerPlace(double M, double a, double b, int sunX) {
  const double e = std::sqrt(a * a - b * b) / a;
  const double m = M * kDeg;
  double E = m;
  for (int i = 0; i < 50; ++i) E -= (E - e * std::sin(E) - m) / (1 - e * std::cos(E));
  const double x = a * (std::cos(E) - e);
  const double y = b * std::sin(E);
  return {sunX + x, 239 - y};
}

// Snapshots of the scene at the given mean anomalies (steps of K ms after the
// start caption), then a pause ended by "F".
std::string SnapsAt(const std::vector<int>& steps, int K) {
  std::string keys;
  for (int m : steps) keys += "{+" + std::to_string(K * (m + 1)) + "}{snap}";
  return keys + "{+" + std::to_string(K * (steps.back() + 3)) + "}xF";
}

// The one place of the disc picture on a snapshot.
std::pair<int, int> PlanetOn(const GraphShot& shot, const Picture& disc) {
  const auto found = FindPicture(shot, disc);
  EXPECT_EQ(found.size(), 1u);
  return found.empty() ? std::pair{-1, -1} : found.front();
}

TEST(OrbLawsMenu, ListsTheThreeLawsAndRedrawsOnOtherKeys) {
  const RunResult run = RunKeys("OrbLaws", " x4/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  int menus = 0;
  for (const Shot& shot : run.shots) {
    if (shot.graphics || !shot.text.Contains("LEIS DE KEPLER") || !shot.text.Contains("[/]Fim")) continue;
    ++menus;
    const TextShot& t = shot.text;
    EXPECT_EQ(RowText(t, 1), std::string(32, ' ') + "LEIS DE KEPLER");
    EXPECT_EQ(t.Bg(80, 1), 4);
    EXPECT_EQ(t.Bg(1, 2), 1);
    EXPECT_EQ(RowText(t, 4), "[1] Primeira Lei - Orbitas elipticas");
    EXPECT_EQ(RowText(t, 5), "[2] Segunda  Lei - Lei das Areas");
    EXPECT_EQ(RowText(t, 6), "[3] Terceira Lei - Lei Harmonica");
    EXPECT_EQ(t.Bg(1, 4), 2);
    EXPECT_EQ(t.Bg(36, 5), 2);  // the items' trailing blanks are green too
    EXPECT_EQ(t.Bg(40, 5), 1);
    EXPECT_EQ(RowText(t, 7), "");
    EXPECT_EQ(RowText(t, 8), std::string(50, ' ') + "Lei[ ]         [/]Fim =");
    EXPECT_EQ(t.Bg(1, 8), 0);
  }
  EXPECT_EQ(menus, 3);
}

TEST(OrbLawsFirstLaw, PlanetFollowsKeplersEquation) {
  const std::vector<int> steps = {0, 30, 89, 90, 180, 250, 349, 360};
  const RunResult run = RunKeys("OrbLaws", " 1c" + SnapsAt(steps, 50) + "ccc/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto snaps = SnapShots(run);
  ASSERT_EQ(snaps.size(), steps.size());
  const Picture disc = DiscPicture(3, 2);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto [x, y] = PlanetOn(*snaps[i], disc);
    const auto [kx, ky] = KeplerPlace(steps[i], 150, 120, 319 + 90);
    // Six evaluations of the equation leave less than a pixel on this orbit.
    EXPECT_LE(std::abs(x - kx), 1.5) << "M " << steps[i];
    EXPECT_LE(std::abs(y - ky), 1.5) << "M " << steps[i];
  }
  // Periastron and apoastron exactly.
  EXPECT_EQ(PlanetOn(*snaps[0], disc), (std::pair{469, 239}));
  EXPECT_EQ(PlanetOn(*snaps[4], disc), (std::pair{169, 239}));
  EXPECT_EQ(PlanetOn(*snaps[7], disc), (std::pair{469, 239}));
  // The trace is red; the caption comes at M = 90 and not before.
  EXPECT_TRUE(Near(*snaps[4], 319, 239 - 120, 4, 1));
  EXPECT_EQ(ReadBar(*snaps[2]).text, "");
  EXPECT_EQ(ReadBar(*snaps[3]),
            (Bar{1, 15, "Lei 1: Os Planetas giram em torno do Sol em o'rbitas eli'pticas."}));
  EXPECT_EQ(snaps[0]->At(409, 239 + 5), 14);  // the Sun in the right-hand focus

  // After "F": the major axis and the three closing captions.
  const std::vector<Bar> captions = Captions(run);
  ASSERT_GE(captions.size(), 4u);
  EXPECT_EQ(std::vector<Bar>(captions.end() - 3, captions.end()),
            (std::vector<Bar>{{2, 15, "Periastro: e'a posicao mais pro'xima do Sol."},
                              {14, 0, "Apoastro: e'a posicao mais distante do Sol."},
                              {4, 0, "O Sol sempre se encontra no foco da elipse."}}));
  const GraphShot* focus = ShotAtCaption(run, "O Sol sempre se encontra no foco da elipse.");
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->At(250, 239), 4);
  EXPECT_EQ(ReadText(*focus, 479, 235, 9), "Periastro");
  EXPECT_EQ(ReadText(*focus, 159 - 64, 235, 8), "Apoastro");
  EXPECT_EQ(ReadText(*focus, 409 - 16, 215, 4), "Foco");
}

TEST(OrbLawsSecondLaw, SectorsOfFifteenDegreesAlternateTheirDots) {
  const RunResult run = RunKeys("OrbLaws", " 2c" + SnapsAt({15, 30, 375}, 100) + "c/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto snaps = SnapShots(run);
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_EQ(ReadBar(*snaps[1]), (Bar{4, 15, "Perto do Sol o planeta se move rapidamente."}));
  // The centroids of the first two sectors (Sun, M 0, M 15 and Sun, M 15, M 30).
  const auto p0 = KeplerPlace(0, 150, 120, 409), p15 = KeplerPlace(15, 150, 120, 409),
             p30 = KeplerPlace(30, 150, 120, 409);
  const int g1x = static_cast<int>((409 + p0.first + p15.first) / 3), g1y = static_cast<int>((239 + p0.second + p15.second) / 3);
  const int g2x = static_cast<int>((409 + p15.first + p30.first) / 3), g2y = static_cast<int>((239 + p15.second + p30.second) / 3);
  // The first sector, closed at M 15 (odd), in light red dots.
  EXPECT_GT(CountIn(*snaps[0], 12, g1x - 4, g1y - 4, g1x + 4, g1y + 4), 3);
  EXPECT_EQ(CountIn(*snaps[0], 11, 0, 0, 639, 461), 0);
  // The next, at M 30 (even), light cyan; the fill stays inside the orbit.
  EXPECT_GT(CountIn(*snaps[1], 11, g2x - 4, g2y - 4, g2x + 4, g2y + 4), 3);
  EXPECT_EQ(CountIn(*snaps[1], 11, g1x - 4, g1y - 4, g1x + 4, g1y + 4), 0);
  EXPECT_EQ(CountIn(*snaps[1], 11, 0, 0, 160, 461) + CountIn(*snaps[1], 12, 0, 0, 160, 461), 0);
  // A turn later the first sector is filled again in the same colour.
  EXPECT_GT(CountIn(*snaps[2], 12, g1x - 4, g1y - 4, g1x + 4, g1y + 4), 3);
  EXPECT_EQ(CountIn(*snaps[2], 11, g1x - 4, g1y - 4, g1x + 4, g1y + 4), 0);
  EXPECT_EQ(CountIn(*snaps[2], 12, 0, 30, 160, 461), 0);

  const std::vector<Bar> captions = Captions(run);
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions.front(), (Bar{3, 15, "[C]ontinuar  [P]arar  [F]inalizar"}));
  EXPECT_EQ(captions.back(), (Bar{3, 0, "Lei 2: O raio vetor do planeta \"varre\" a'reas iguais em tempos iguais"}));
}

TEST(OrbLawsThirdLaw, BothPlanetsFollowKeplersEquationAtTheirRates) {
  const std::vector<int> steps = {0, 40, 130, 180, 300};
  const RunResult run = RunKeys("OrbLaws", " 3c" + SnapsAt(steps, 100) + "/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto snaps = SnapShots(run);
  ASSERT_EQ(snaps.size(), steps.size());
  const Picture green = DiscPicture(3, 2), blue = DiscPicture(3, 9);
  const double q = std::pow(200.0 / 150.0, 1.5);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto [ox, oy] = PlanetOn(*snaps[i], green);
    const auto [okx, oky] = KeplerPlace(steps[i], 200, 150, 319 + 132);
    // The outer orbit is more eccentric: six evaluations leave up to 2.4 pixels.
    EXPECT_LE(std::hypot(ox - okx, oy - oky), 3.2) << "M " << steps[i];
    const auto [ix, iy] = PlanetOn(*snaps[i], blue);
    const auto [ikx, iky] = KeplerPlace(steps[i] * q, 150, 120, 319 + 132);
    EXPECT_LE(std::hypot(ix - ikx, iy - iky), 1.8) << "M " << steps[i];
  }
  EXPECT_EQ(PlanetOn(*snaps[0], green), (std::pair{319 + 132 + 68, 239}));
  EXPECT_EQ(PlanetOn(*snaps[0], blue), (std::pair{319 + 132 + 60, 239}));
  EXPECT_EQ(snaps[0]->At(451, 239 + 5), 14);  // the Sun in the shared focus
  // Captions at 30 and 130; the semi-axes at 180.
  EXPECT_EQ(ReadBar(*snaps[1]), (Bar{4, 14, "O planeta mais distante demora mais para dar a volta ao Sol"}));
  EXPECT_EQ(ReadBar(*snaps[2]).back, 14);  // the law's caption
  EXPECT_EQ(snaps[2]->At(200, 238), 0);
  EXPECT_EQ(snaps[3]->At(200, 238), 2);   // outer semi-major axis, from the centre 319 left
  EXPECT_EQ(snaps[3]->At(319, 150), 2);   // outer semi-minor axis
  EXPECT_EQ(snaps[3]->At(300, 240), 9);   // inner semi-major axis, from the centre 361 left
  EXPECT_EQ(snaps[3]->At(361, 200), 9);   // inner semi-minor axis
  // After "F" the graphics close at once: the menu follows the last snapshot.
  const std::vector<Bar> captions = Captions(run);
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.back().text, "Lei 3: O quadrado do peri'odo e' proporcional ao cubo do semi-eixo maior");
  EXPECT_TRUE(run.shots[run.shots.size() - 2].text.Contains("LEIS DE KEPLER"));
}

TEST(OrbLawsFirstLaw, AKeyPausesAndAnyKeyButFResumes) {
  const RunResult run = RunKeys("OrbLaws", " 1c{+1000}xy{+1000}xFccc/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Twenty steps of 50 ms before the pause, twenty after it.
  EXPECT_GE(CountDelays(run, 50), 40);
  EXPECT_LE(CountDelays(run, 50), 42);
}

}  // namespace
}  // namespace animtest
