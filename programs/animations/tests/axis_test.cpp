// AxisWalk and AxisWob run headless: AxisWalk's captions on its light-magenta
// background and its moved globe's ellipses drawn whole; AxisWob's four
// scenes with their backgrounds, the vernal point's 23 steps, the turning
// equator, the cone of 181 frames and the nutation of 73, the single-key
// pause, and a repeatable nutation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "vt/testkit.h"
#include "vt/testscreens.h"
#include "vt/tilted.h"

namespace {

using namespace vt::testkit;
namespace tl = vt::tilted;

TEST(AxisWalk, NineCaptionsOnLightMagentaThenTheFarewell) {
  const RunResult r = RunKeys("AxisWalk", std::string(9 + 2, ' '));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Bar> expected = {
      {10, 4, "Seja a Terra num determinado instante"},
      {9, 15, "Seja A um local de Latitude e Longitude dadas"},
      {7, 8, "Como a Terra nao e rigida, ela oscila com relacao ao seu eixo de rotacao..."},
      {12, 15, "...passando a ocupar uma nova posicao com relacao ao eixo fixo"},
      {10, 8, "Representemos o novo Equador e os novos meridianos"},
      {1, 15, "Representemos a nova Longitude."},
      {15, 8, "Representemos a nova Latitude."},
      {9, 15, "Conclusao: Por causa do movimento dos polos..."},
      {12, 15, "...variam a longitude e a latitude do local"},
  };
  EXPECT_EQ(Captions(r, 440), expected);
  EXPECT_TRUE(Delays(r).empty());  // nothing is timed
  const GraphShot* first = ShotAtCaption(r, "Seja a Terra num determinado instante", 1, 440);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->At(600, 240), 0);
  EXPECT_EQ(first->palette[0], 13);  // the background shows light magenta
}

// The moved globe's two ellipses lie on the blue globe and its rim: both
// halves of both are drawn whole.
TEST(AxisWalk, MovedGlobeEllipsesAreDrawnWhole) {
  const RunResult r = RunKeys("AxisWalk", std::string(11, ' '));
  const GraphShot* moved = ShotAtCaption(r, "...passando a ocupar uma nova posicao com relacao ao eixo fixo", 1, 440);
  ASSERT_NE(moved, nullptr);
  const tl::CircleVariant v{.arithmetic = tl::CircleArithmetic::Real48, .centreX = 480, .centreY = 240, .skipWhite = true};
  for (const double k : {0.7, 0.9}) {
    const tl::ProjectedCircle c(v, 100, 20, 0, vt::Real48(k));
    for (long i = -100; i <= 100; ++i)
      for (const tl::Half h : {tl::Half::Far, tl::Half::Near}) {
        const tl::Point p = c.At(h, i);
        if (std::abs(p.x - 427) <= 3 && std::abs(p.y - 270) <= 3) continue;  // the place's white dot
        EXPECT_EQ(moved->At(p.x, p.y), 1) << k << " " << i;
      }
  }
  // Tilted 20 degrees: the ellipses' tops lean right of the fixed axis.
  EXPECT_EQ(moved->At(480 + 34, 240 - 94), 1);
}

// The caption of AxisWob's scene 1 sits at row 450, the others at 462.
std::vector<Bar> WobCaptions(const RunResult& r) {
  std::vector<Bar> bars;
  for (const Shot& s : r.shots) {
    if (!s.graphics) continue;
    Bar b = ReadBar(s.graph, 450);
    if (b.text.empty()) b = ReadBar(s.graph, 462);
    bars.push_back(b);
  }
  return bars;
}

// Title key, 11 caption waits of scene 1, scene 2's caption and two key
// waits, the waits at the ends of scenes 3 and 4, the farewell key.
const std::string kAllWob(1 + 11 + 3 + 1 + 1 + 1, ' ');

TEST(AxisWob, FourScenesWithTheirWaitsAndBackgrounds) {
  const RunResult r = RunKeys("AxisWob", kAllWob);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Bar> bars = WobCaptions(r);
  ASSERT_EQ(bars.size(), 16u);
  EXPECT_EQ(bars[0], (Bar{10, 4, "Hiparcos, sec.II a.C., quis determinar a longitude (L) de Spica"}));
  EXPECT_EQ(bars[9], (Bar{5, 15, "...Hiparcos concluiu que o ponto Gama RETROGRADOU."}));
  EXPECT_EQ(bars[10], (Bar{4, 14, "Estava descoberta a PRECESSAO!!!"}));
  EXPECT_EQ(bars[11].back, 9);
  EXPECT_EQ(bars[11].fore, 15);
  EXPECT_EQ(bars[11].text.rfind("Admita que essa circunfer", 0), 0u) << bars[11].text;
  EXPECT_EQ(bars[12], (Bar{13, 15, "Admita que essa elipse represente a Ecliptica"}));  // stays for the key wait
  EXPECT_EQ(bars[13], (Bar{15, 8, "Representando o Equador num instante posterior."}));  // the last step is odd

  // Waits: the calibration, 23 steps of the vernal point, the equator 800
  // then 5 x 300, the cone's 181 frames and the nutation's 73.
  const std::vector<unsigned> d = Delays(r);
  ASSERT_EQ(d.size(), 1u + 23 + 6 + 181 + 73);
  EXPECT_EQ(d[0], 1000u);
  EXPECT_EQ(CountDelays(r, 200), 23 + 73);
  EXPECT_EQ(CountDelays(r, 800), 1);
  EXPECT_EQ(CountDelays(r, 300), 5);
  EXPECT_EQ(CountDelays(r, 50), 181);

  // Backgrounds: colour 0 shows as light cyan, yellow, light cyan, white.
  const int scenes[4] = {11, 14, 15, 16};
  const int back[4] = {11, 14, 11, 15};
  for (int s = 0; s < 4; ++s) {
    const GraphShot& g = r.shots[static_cast<std::size_t>(scenes[s])].graph;
    ASSERT_TRUE(r.shots[static_cast<std::size_t>(scenes[s])].graphics) << s;
    EXPECT_EQ(g.palette[0], back[s]) << s;
  }
}

TEST(AxisWob, PicturesOfEachScene) {
  const RunResult r = RunKeys("AxisWob", kAllWob);
  // Scene 1 at its end: the older vernal point and the moved one, dark grey.
  const GraphShot* hip = ShotAtCaption(r, "Estava descoberta a PRECESSAO!!!", 1, 450);
  ASSERT_NE(hip, nullptr);
  EXPECT_EQ(hip->At(190, 115), 8);
  EXPECT_EQ(hip->At(221, 90), 8);   // the vernal point's last place
  EXPECT_EQ(hip->At(194, 112), 0);  // its first place, erased to the background
  EXPECT_EQ(hip->At(316, 420), 9);  // Spica
  // Scene 2: the ecliptic plane, the sky above it, the equator's nodes.
  const GraphShot& equator = r.shots[14].graph;
  EXPECT_EQ(equator.At(320, 260), 10);
  EXPECT_EQ(equator.At(320, 150), 11);
  EXPECT_EQ(equator.At(320, 240), 9);  // the Earth
  for (const auto& [x, y] : {std::pair{311, 282}, {298, 282}, {286, 281}, {275, 280}, {266, 279}})
    EXPECT_EQ(equator.At(x, y), 5) << x;
  EXPECT_GT(CountIn(equator, 4, 170, 300, 470, 330), 50);  // the near half of the equator, thick
  // Scene 3 at its end: the axis at its start again, the closing text.
  const GraphShot& cone = r.shots[15].graph;
  EXPECT_EQ(cone.At(320, 80 + 25), 4);   // the circle of the celestial pole, its near half
  EXPECT_EQ(cone.At(320 + 100, 80), 8);  // the axis ends where it began
  EXPECT_EQ(cone.At(320, 80), 4);        // the pole of the ecliptic
  EXPECT_EQ(cone.At(50, 446), 5);        // the second panel
  // Scene 4: blue dots near the circle, never more than 9 pixels off it.
  const GraphShot& nut = r.shots[16].graph;
  int blue = 0;
  for (int y = 45; y <= 120; ++y)
    for (int x = 200; x <= 440; ++x)
      if (nut.At(x, y) == 1) {
        ++blue;
        // Each offset is at most 9 pixels; the dot's radius is 2.
        bool near = false;
        for (int a = 0; a < 360 && !near; a += 5) {
          const double px = 320 + 100 * std::cos(a * M_PI / 180), py = 80 - 25 * std::sin(a * M_PI / 180);
          near = std::abs(px - x) <= 9 + 2 + 1 && std::abs(py - y) <= 9 + 2 + 1;
        }
        EXPECT_TRUE(near) << x << "," << y;
      }
  EXPECT_GT(blue, 73 * 5);
  EXPECT_EQ(nut.At(50, 446), 9);  // the second panel
}

TEST(AxisWob, NutationIsRepeatable) {
  const RunResult a = RunKeys("AxisWob", kAllWob);
  const RunResult b = RunKeys("AxisWob", kAllWob);
  ASSERT_EQ(a.shots.size(), b.shots.size());
  EXPECT_EQ(a.shots[16].graph.pixels, b.shots[16].graph.pixels);
}

// In the cone and the nutation a key other than "F" is read and dropped
// without pausing; "F" ends the animation and the scene's closing step follows.
TEST(AxisWob, SingleKeyPause) {
  const std::string toCone(1 + 11 + 3, ' ');
  // Scene 3 starts 23 x 200 + 800 + 5 x 300 ms after the calibration...; a key
  // 1000 ms after the last key of scene 2 falls into the cone.
  const RunResult other = RunKeys("AxisWob", toCone + "{+1000}x" + "   ");
  ASSERT_EQ(other.exitCode, 0) << other.err;
  EXPECT_EQ(CountDelays(other, 50), 181);
  const RunResult stop = RunKeys("AxisWob", toCone + "{+1000}F" + "   ");
  ASSERT_EQ(stop.exitCode, 0) << stop.err;
  EXPECT_EQ(CountDelays(stop, 50), 20);
  EXPECT_EQ(stop.shots[15].graph.At(50, 446), 5);  // the closing text still comes
  // "F" at the nutation's first step: the second panel is shown all the same.
  const RunResult first = RunKeys("AxisWob", toCone + " " + "{+100}F" + "  ");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(CountDelays(first, 200), 23 + 1);
  EXPECT_EQ(first.shots[16].graph.At(50, 446), 9);
}

}  // namespace
