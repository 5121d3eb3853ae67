// SignRing run headless: the speed form (refused speeds keep the old one),
// the show's captions at its 15 waits, "F" ending it at exactly the waits
// that test it, the delays at two speeds and on a second show, the Sun's
// stop at the equinox crossing, the rings at each stage, and the graphics
// start through the suite's start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vt/graph.h"
#include "vt/screen.h"
#include "vt/testkit.h"
#include "vt/testscreens.h"
#include "vt/tilted.h"

namespace {

using namespace vt::testkit;

RunResult RunSignRing(const std::string& keys, std::map<std::string, std::string> files = {}) {
  RunOptions o;
  o.keys = keys;
  o.files = std::move(files);
  return Run("SignRing", o);
}

// One whole show from the form: "=", its 15 waits (the last the end prompt,
// which "/" leaves) and the farewell key.
const std::string kShow = "=" + std::string(14, ' ') + "/ ";

std::vector<const GraphShot*> Waits(const RunResult& r) {
  std::vector<const GraphShot*> w;
  for (const Shot& s : r.shots)
    if (s.graphics) w.push_back(&s.graph);
  return w;
}

TEST(SignRingShow, CaptionsAtItsFifteenWaits) {
  const RunResult r = RunSignRing(" " + kShow);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<const GraphShot*> w = Waits(r);
  ASSERT_EQ(w.size(), 15u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"", "[C]ontinuar  [P]arar  [F]inalizar"},
      {"", "Da Terra, tem-se a impressao que o Sol gira em nosso redor."},
      {"", "Observa-se que o Sol parece passar diante das 12 constelacoes zodiacais"},
      {"O Inicio da constelacao de Aries, ha milenios, coincidia com o inicio da",
       "Primavera do hemisferio Norte (Sol passando do hemisferio Sul ao Norte)"},
      {"Correspondendo a cada uma das 12 constelacoes zodiacais, definiram os",
       "12 Signos Zodiacais, todos com o mesmo tamanho."},
      {"O signo de Aries, por definicao, deve sempre comecar no",
       "inicio da Primavera do hemisferio Norte (Sol Passando pelo ponto Gama)"},
      {"Sabe-se, no entanto, que o Sol passa por uma outra constelacao Zodiacal:", ""},
      {"Sabe-se, no entanto, que o Sol passa por uma outra constelacao Zodiacal:",
       "Constelacao de Ofiuco (Serpentario) entre Escorpiao e Sagitario."},
      {"Os Astrologos poderiam entao definir 13 Signos Zodiacais!", ""},
      {"", "Como e pouco provavel que o facam..."},
      {"", ""},
      {"Por causa da Precessao, o inicio da primavera Boreal vai se adiantando.",
       "Assim, o inicio do Signo de Aries vai se defasando da Constelacao de Aries"},
      {"Atualmente o Signo de Aries coincide com a Constelacao de Peixes.",
       "Mas, o Inicio da Primavera esta se aproximando da Constelacao de Aquario."},
      {"", "Quando coincidir, para os Astrologos comecara a Era de Aquario."},
      {"", "[R]ecomecar ou [/]Finalizar esse programa ?"},
  };
  for (std::size_t i = 0; i < w.size(); ++i) {
    EXPECT_EQ(ReadBar(*w[i], 442).text, expected[i].first) << i + 1;
    EXPECT_EQ(ReadBar(*w[i], 462).text, expected[i].second) << i + 1;
  }
  EXPECT_EQ(ReadBar(*w[12], 442), (Bar{13, 0, expected[12].first}));
  EXPECT_EQ(ReadBar(*w[13], 462), (Bar{9, 14, expected[13].second}));
}

// "F" (or "f") ends the show, through the farewell box, at the waits that
// test it; at the others the show goes on to its end prompt.
TEST(SignRingShow, FEndsAtExactlyTheWaitsThatTestIt) {
  const std::set<int> ending = {2, 3, 6, 7, 8, 11, 12, 13};
  for (int k = 1; k <= 14; ++k) {
    const std::string key = k % 2 == 0 ? "F" : "f";
    const RunResult r = RunSignRing(" =" + std::string(static_cast<std::size_t>(k - 1), ' ') + key +
                                    std::string(static_cast<std::size_t>(14 - k), ' ') + "/ ");
    ASSERT_EQ(r.exitCode, 0) << k << r.err;
    const bool ended = Waits(r).size() == static_cast<std::size_t>(k);
    EXPECT_EQ(ended, ending.count(k) == 1) << "wait " << k;
  }
}

// Each delay is Round(5 / speed x K): the ring 1500 a constellation, the
// Ophiuchus band 300 a radius, the signs 1000, the sphere 5 a point, the
// Sun 100 a step, the first revolution and the precession 10; the second
// revolution a fixed 3 ms a degree.
TEST(SignRingShow, DelaysFollowTheSpeed) {
  struct Case {
    std::string speedKeys;
    unsigned ring, band, sign, point, sun, step;
  };
  for (const Case& c : {Case{"", 1500, 300, 1000, 5, 100, 10}, Case{"R1{Enter}", 7500, 1500, 5000, 25, 500, 50}}) {
    const RunResult r = RunSignRing(" " + c.speedKeys + kShow);
    ASSERT_EQ(r.exitCode, 0) << c.speedKeys << r.err;
    EXPECT_EQ(CountDelays(r, c.ring), 12) << c.speedKeys;
    EXPECT_EQ(CountDelays(r, c.band), 16) << c.speedKeys;
    EXPECT_EQ(CountDelays(r, c.sign), 12 + 13 + (c.sign == 1000 ? 1 : 0)) << c.speedKeys;  // (and the calibration)
    EXPECT_EQ(CountDelays(r, c.point), 4 * 151 + 2 * 151) << c.speedKeys;  // two circles, their near halves again
    EXPECT_EQ(CountDelays(r, c.step), 361 + 34 * 14) << c.speedKeys;      // 361 degrees, 34 steps of 14 waits
    EXPECT_EQ(CountDelays(r, 3), 361) << c.speedKeys;
    EXPECT_GT(CountDelays(r, c.sun), 10) << c.speedKeys;
  }
  // A second show waits exactly as the first.
  const RunResult twice = RunSignRing(" " + std::string("=") + std::string(14, ' ') + "x" + kShow);
  ASSERT_EQ(twice.exitCode, 0) << twice.err;
  const std::vector<unsigned> d = Delays(twice);
  ASSERT_EQ(d.size() % 2, 1u);  // the calibration, then two equal shows
  const std::vector<unsigned> first(d.begin() + 1, d.begin() + 1 + d.size() / 2), second(d.begin() + 1 + d.size() / 2, d.end());
  EXPECT_EQ(first, second);
}

TEST(SignRingForm, SpeedsOutsideOneToNineKeepTheOldOne) {
  const RunResult r = RunSignRing(" R0{Enter}R-3{Enter}R12{Enter}R7{Enter}R2.5{Enter}R9.5{Enter}/ ");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> shown;
  for (const Shot& s : r.shots)
    if (!s.graphics && RowText(s.text, 7) == "[R]apidez  [=]Continuar  [/]Fim =" && RowText(s.text, 9).empty())
      shown.push_back(RowText(s.text, 5));
  const std::string prompt = "Movimentacao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = ";
  const std::vector<std::string> expected = {prompt + "5", prompt + "5", prompt + "5", prompt + "5",
                                             prompt + "7", prompt + "3", prompt + "3"};
  EXPECT_EQ(shown, expected);
  ASSERT_FALSE(r.shots.empty());
  const TextShot* form = r.LastText(r.shots.size() - 1);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(RowText(*form, 1), "            CONSTELACOES E SIGNOS ZODIACAIS");
  // 2.5 is kept: its show waits 5 / 2.5 x 1500 ms a constellation.
  const RunResult slow = RunSignRing(" R2.5{Enter}" + kShow);
  EXPECT_EQ(CountDelays(slow, 3000), 12);
}

TEST(SignRingShow, AnyKeyButSlashAtTheEndReturnsToTheForm) {
  const RunResult r = RunSignRing(" =" + std::string(14, ' ') + "R" + "/ ");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const TextShot* form = r.LastText(r.shots.size() - 1);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(RowText(*form, 7), "[R]apidez  [=]Continuar  [/]Fim =");
}

// The Sun moves on the near half of the ecliptic and stops, for a key, where
// it first crosses the equator's outline.
TEST(SignRingShow, SunStopsAtTheEquinoxCrossing) {
  namespace tl = vt::tilted;
  int driver = vt::Detect, mode = 0;
  vt::InitGraph(driver, mode, "");
  tl::EdgeTable table;
  const tl::CircleVariant v{.arithmetic = tl::CircleArithmetic::Extended, .centreX = 80, .centreY = 150, .edgeTable = &table};
  tl::DrawProjectedCircle(v, 75, 90, 0, vt::Real48(0.96), 2, 'C');
  const tl::ProjectedCircle sun(v, 73, 67, 0, vt::Real48(0.96));
  long first = 99;
  for (long i = -73; i <= 73 && first == 99; ++i)
    if (tl::IsEquatorCrossing(v, tl::Half::Near, tl::SunPosition(sun, tl::Half::Near, i))) first = i;
  vt::CloseGraph();
  ASSERT_NE(first, 99);
  const tl::Point p = tl::SunPosition(sun, tl::Half::Near, first);

  const RunResult r = RunSignRing(" " + kShow);
  EXPECT_EQ(CountDelays(r, 100), first + 73 + 1);
  const std::vector<const GraphShot*> w = Waits(r);
  ASSERT_EQ(w.size(), 15u);
  const GraphShot& stop = *w[3];
  EXPECT_EQ(stop.At(p.x, p.y), 14);      // solid: on the outline
  EXPECT_EQ(stop.At(p.x + 5, p.y), 14);
  // The inset: the plane, the sky above it, the poles, the ecliptic's poles.
  EXPECT_EQ(stop.At(80, 165), 10);
  EXPECT_EQ(stop.At(80, 100), 11);
  EXPECT_EQ(stop.At(80, 74), 2);
  EXPECT_EQ(stop.At(80, 226), 2);
  EXPECT_EQ(stop.At(50, 80), 4);
  EXPECT_EQ(stop.At(110, 220), 4);
  EXPECT_GT(CountIn(stop, 4, 30, 63, 53, 70), 0);    // "PNE"
  EXPECT_GT(CountIn(stop, 4, 110, 233, 133, 240), 0);  // "PSE"
  EXPECT_GT(CountIn(stop, 9, 72, 142, 88, 158), 100);  // the small globe
}

TEST(SignRingShow, RingsAtEachStage) {
  const RunResult r = RunSignRing(" " + kShow);
  const std::vector<const GraphShot*> w = Waits(r);
  ASSERT_EQ(w.size(), 15u);
  const auto at = [](const GraphShot& g, int a, int radius, int c) {
    const double rad = a * M_PI / 180;
    return Near(g, 350 + static_cast<int>(std::lround(radius * std::cos(rad))),
                250 - static_cast<int>(std::lround(radius * std::sin(rad))), c);
  };
  // The Sun's first revolution: its trail, the Sun at 0 again, the Earth.
  EXPECT_TRUE(at(*w[1], 90, 112, 4));
  EXPECT_EQ(w[1]->At(350 + 112 - 4, 250), 4);
  EXPECT_EQ(w[1]->At(345, 245), 9);
  // The constellations (mid-arcs at radius 150) and their labels.
  const int mids[13] = {0, 13, 47, 81, 106, 132, 170, 203, 227, 257, 290, 315, 343};
  const int colours[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 10, 11, 12};
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(at(*w[2], mids[i], 150, colours[i])) << i;
  EXPECT_GT(CountIn(*w[2], 1, 440, 90, 630, 105), 0);  // "Constelacoes"
  // The 12 signs (radius 130), "Signos".
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(at(*w[5], 30 * i - 15, 130, colours[i])) << i;
  EXPECT_GT(CountIn(*w[5], 14, 305, 185, 400, 200), 0);
  // Ophiuchus over the end of Scorpius, with its label.
  EXPECT_TRUE(at(*w[7], 229, 150, 14));
  EXPECT_TRUE(at(*w[7], 217, 150, 8));
  EXPECT_GT(CountIn(*w[7], 14, 210, 380, 234, 387), 0);
  // The 13 signs (radius 97), then erased, with Scorpius whole and "Ofi" gone.
  EXPECT_TRUE(at(*w[8], 28 * 8 + 14, 97, 14));
  EXPECT_TRUE(at(*w[8], 28 * 9 + 14, 97, 13));
  EXPECT_FALSE(at(*w[10], 28 * 8 + 14, 97, 14));
  EXPECT_TRUE(at(*w[10], 229, 150, 8));
  EXPECT_EQ(CountIn(*w[10], 14, 210, 380, 234, 387), 0);
  // After 28 and 34 steps of precession Aries starts at -28 and at -34.
  EXPECT_TRUE(at(*w[11], -15, 130, 1));
  EXPECT_TRUE(at(*w[11], 5, 130, 2));
  EXPECT_TRUE(at(*w[13], -20, 130, 1));
  EXPECT_TRUE(at(*w[13], -2, 130, 2));
  // The Sun stepped back 34 degrees.
  EXPECT_TRUE(at(*w[13], -34, 112, 4));
}

// The graphics start through the suite's start-up: a broken driver file is
// reported and ends the program with exit code 1.
TEST(SignRingShow, GraphicsStartFailureEndsWithExitCodeOne) {
  const RunResult r = RunSignRing(" = ", {{"cp850-8x8.psf.gz", "not a font"}});
  EXPECT_EQ(r.exitCode, 1);
}

}  // namespace
