// Seasons run headless: the speed question (speeds that are not positive
// asked again, the help), the sphere with its plane, the ecliptic behind the plane, the Sun's
// path from the December to the June solstice and back with one equinox a
// half, the rays and season labels, the waits on the virtual clock, "F" in a
// pause and the end prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "vt/testkit.h"
#include "vt/testscreens.h"
#include "vt/tilted.h"

namespace {

using namespace vt::testkit;

RunResult RunSeasons(const std::string& keys) { return RunKeys("Seasons", keys); }

// The Sun disc beside the Earth has radius 12 and a grey ring at 13 about sy.
void ExpectSunBesideEarthAt(const GraphShot& shot, int sy) {
  EXPECT_EQ(shot.At(600, sy - 12), 14) << sy;
  EXPECT_EQ(shot.At(600, sy + 12), 14) << sy;
  EXPECT_EQ(shot.At(600, sy - 13), 8) << sy;
  EXPECT_EQ(shot.At(600, sy + 13), 8) << sy;
}

// The 13 caption waits of a whole scene, the end prompt "F" and the farewell key.
const std::string kWholeScene = std::string(13, ' ') + "F ";

int Count(const std::vector<Bar>& bars, const std::string& text) {
  return static_cast<int>(std::count_if(bars.begin(), bars.end(), [&](const Bar& b) { return b.text == text; }));
}

TEST(SeasonsScene, CaptionsInOrderAndOneEquinoxEachHalf) {
  const RunResult r = RunSeasons(" 5{Enter}=" + kWholeScene);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<Bar> expected = {
      {3, 15, "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar"},
      {9, 15, "Admita a esfera e o equador celestes"},
      {4, 15, "Admita que a elipse vermelha represente a trajetoria anual do Sol"},
      {9, 15, "Admita que o circulo azul represente a Terra"},
      {15, 0, "Imagine o Sol na sua posicao mais ao sul do equador da Terra"},
      {14, 0, "Note que incide mais calor no hemisferio Sul do que no Norte"},
      {4, 15, "(Tem mais pontinhos vermelhos chegando no hemisferio Sul do que..."},
      {15, 4, "... pontinhos brancos chegando no hemisferio Norte.)"},
      {4, 14, "E o inicio do Verao do hemisferio Sul e do Inverno no Norte"},
      {14, 0, "Comeca o Outono no hemisferio Sul e a Primavera no Norte."},
      {4, 15, "comeca o Verao no hemisferio Norte e o Inverno no Sul."},
      {14, 0, "Comeca a Primavera no hemisferio Sul e o Outono no Norte."},
      {4, 15, "comeca o Verao no hemisferio Sul e o Inverno no Norte."},
      {3, 0, "[R]ecomecar ou [F]inalizar esse programa ?"},
  };
  EXPECT_EQ(Captions(r), expected);
  // The upper bar of the two-line captions.
  const GraphShot* march = ShotAtCaption(r, "Comeca o Outono no hemisferio Sul e a Primavera no Norte.");
  ASSERT_NE(march, nullptr);
  EXPECT_EQ(ReadBar(*march, 447), (Bar{14, 0, "Sol no equador: os dois hemisferios recebem o mesmo tanto de calor:"}));
}

TEST(SeasonsScene, SphereWithItsPlaneAndTheEclipticBehindIt) {
  const RunResult r = RunSeasons(" 5{Enter}=" + kWholeScene);
  const GraphShot* sphere = ShotAtCaption(r, "Admita a esfera e o equador celestes");
  ASSERT_NE(sphere, nullptr);
  EXPECT_EQ(sphere->At(150, 200), 10);  // the equator plane
  EXPECT_EQ(sphere->At(150, 120), 11);  // the sky above it
  EXPECT_EQ(sphere->At(150, 250), 0);   // below it nothing
  EXPECT_TRUE(Near(*sphere, 221, 109, 9));      // the rim
  EXPECT_EQ(sphere->At(150, 79), 2);    // the poles
  EXPECT_EQ(sphere->At(150, 281), 2);
  EXPECT_GT(CountIn(*sphere, 2, 144, 65, 160, 72), 0);   // "PN"
  EXPECT_GT(CountIn(*sphere, 2, 144, 290, 160, 297), 0); // "PS"
  EXPECT_EQ(sphere->At(150, 180), 9);   // the small globe
  EXPECT_EQ(sphere->At(146, 180), 14);
  // The green border of the fills is gone: no green off the plane and poles.
  EXPECT_EQ(CountIn(*sphere, 2, 40, 60, 260, 150), CountIn(*sphere, 2, 140, 60, 160, 150));

  const GraphShot* ecliptic = ShotAtCaption(r, "Admita que a elipse vermelha represente a trajetoria anual do Sol");
  ASSERT_NE(ecliptic, nullptr);
  EXPECT_EQ(ecliptic->At(150 - 39, 180 - 93), 4);  // the ecliptic's poles
  EXPECT_EQ(ecliptic->At(150 + 39, 180 + 93), 4);
  EXPECT_GT(CountIn(*ecliptic, 4, 90, 70, 113, 77), 0);  // "PNE"
  // Its far half is hidden by the plane: where a far point falls on the
  // plane and the step to it is short, the plane shows.
  const vt::tilted::CircleVariant v{.arithmetic = vt::tilted::CircleArithmetic::Real48, .centreX = 150, .centreY = 180};
  const vt::tilted::ProjectedCircle c(v, 100, 67, 0, vt::Real48(0.96));
  int hidden = 0;
  for (long i = -99; i <= 100; ++i) {
    const auto a = c.At(vt::tilted::Half::Far, i - 1), b = c.At(vt::tilted::Half::Far, i);
    const auto next = c.At(vt::tilted::Half::Far, std::min(i + 1, 100L));
    const bool onPlane = sphere->At(a.x, a.y) == 10 && sphere->At(b.x, b.y) == 10 && sphere->At(next.x, next.y) == 10;
    if (!onPlane || std::labs(b.x - a.x) > 2 || std::labs(next.x - b.x) > 2) continue;
    EXPECT_EQ(ecliptic->At(b.x, b.y), 10) << i;
    ++hidden;
  }
  EXPECT_GT(hidden, 20);
}

TEST(SeasonsScene, SunFromDecemberToJuneSolsticeAndRaysOnTheFacingHemisphere) {
  const RunResult r = RunSeasons(" 5{Enter}=" + kWholeScene);
  const GraphShot* december = ShotAtCaption(r, "Imagine o Sol na sua posicao mais ao sul do equador da Terra");
  ASSERT_NE(december, nullptr);
  EXPECT_EQ(december->At(65, 218), 14);  // hollow: below the equator's outline
  EXPECT_NE(december->At(60, 218), 14);
  const GraphShot* start = ShotAtCaption(r, "Note que incide mais calor no hemisferio Sul do que no Norte");
  ASSERT_NE(start, nullptr);
  ExpectSunBesideEarthAt(*start, 350 + 61);  // 61 below the Earth's equator
  EXPECT_GT(CountIn(*start, 12, 400, 352, 595, 420), 0);  // light red on the south
  EXPECT_EQ(CountIn(*start, 12, 400, 280, 595, 348), 0);
  EXPECT_GT(CountIn(*start, 15, 400, 280, 595, 348), 0);  // white on the north
  const GraphShot* winter = ShotAtCaption(r, "Comeca o Outono no hemisferio Sul e a Primavera no Norte.");
  ASSERT_NE(winter, nullptr);
  EXPECT_GT(CountIn(*winter, 2, 225, 320, 296, 327), 0);   // "Primavera" in the north
  EXPECT_GT(CountIn(*winter, 14, 225, 370, 272, 377), 0);  // "Outono" in the south
  EXPECT_EQ(CountIn(*winter, 1, 225, 320, 296, 327), 0);   // "Inverno" erased
  const GraphShot* june = ShotAtCaption(r, "comeca o Verao no hemisferio Norte e o Inverno no Sul.");
  ASSERT_NE(june, nullptr);
  EXPECT_EQ(june->At(240, 142), 14);  // solid: above the outline
  ExpectSunBesideEarthAt(*june, 350 - 61);
  EXPECT_GT(CountIn(*june, 12, 400, 280, 595, 348), 0);  // light red on the north
  EXPECT_GT(CountIn(*june, 4, 225, 320, 264, 327), 0);   // "Verao" in the north
  EXPECT_EQ(CountIn(*june, 2, 225, 320, 296, 327), 0);
  EXPECT_GT(CountIn(*june, 1, 225, 370, 280, 377), 0);   // "Inverno" in the south
  // The far half ends at the December solstice again, the Sun left there.
  const GraphShot* back = ShotAtCaption(r, "comeca o Verao no hemisferio Sul e o Inverno no Norte.");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->At(65, 218), 14);
  ExpectSunBesideEarthAt(*back, 350 + 61);
}

// The waits of one scene: each circle point 5 / speed x 5 ms (two circles
// drawn whole and their near halves again: 1206 points), each Sun step
// 5 / speed x 100 ms (48 ordinary steps a half, and the rays drawn at the
// solstices and the March equinox: 101).
TEST(SeasonsScene, WaitsFollowTheSpeedAlone) {
  struct Case {
    std::string speed;
    unsigned point, step;
  };
  for (const Case& c : {Case{"5", 5, 100}, Case{"1", 25, 500}, Case{"9", 3, 56}, Case{"2.5", 10, 200},
                        Case{"10", 3, 50}, Case{"0.5", 50, 1000}}) {
    const RunResult r = RunSeasons(" " + c.speed + "{Enter}=" + kWholeScene);
    ASSERT_EQ(r.exitCode, 0) << c.speed;
    EXPECT_EQ(CountDelays(r, c.point), 1206) << c.speed;
    EXPECT_EQ(CountDelays(r, c.step), 101) << c.speed;
    EXPECT_EQ(Delays(r).size(), 1307u) << c.speed;
  }
}

TEST(SeasonsText, SpeedsThatAreNotPositiveAreAskedAgain) {
  // 1e-300 is too small for the 6-byte real and reads as 0.
  const RunResult r = RunSeasons(" 0{Enter}-2{Enter}1e-300{Enter}-9.5{Enter}2.5{Enter}=" + kWholeScene);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(CountDelays(r, 10), 1206);  // the speed taken is 2.5
  EXPECT_EQ(CountDelays(r, 200), 101);
  // Each refused speed clears the screen and asks again; the scene's prompt
  // comes only after 2.5.
  int questions = 0;
  bool menuSeen = false;
  for (const Shot& s : r.shots) {
    if (s.graphics) break;
    if (RowText(s.text, 5) == "Movimentacao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida =") ++questions;
    if (s.text.Contains("[=]Continuar")) menuSeen = true;
  }
  EXPECT_EQ(questions, 5);
  EXPECT_TRUE(menuSeen);
}

TEST(SeasonsText, HelpThenTheSpeedAgainOnRed) {
  const RunResult r = RunSeasons(" 5{Enter}?c3{Enter}/ ");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const TextShot* help = nullptr;
  for (const Shot& s : r.shots)
    if (!s.graphics && s.text.Contains("[C]ontinuar = ")) help = &s.text;
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(RowText(*help, 1), "As imagens na tela sao mostradas conforme seriam vistas por um");
  EXPECT_EQ(RowText(*help, 4), "   do Equador.");
  EXPECT_EQ(RowText(*help, 6), "[C]ontinuar =");
  EXPECT_EQ(help->Bg(1, 1), 4);  // the help clears in red
  EXPECT_EQ(RowText(*r.LastText(r.shots.size() - 1), 5), "Movimentacao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 3");
}

TEST(SeasonsScene, FInAPauseEndsTheHalf) {
  // During the near half: its equinox and June captions are skipped, the far
  // half runs at once.
  const RunResult nearStop = RunSeasons(" 5{Enter}=" + std::string(9, ' ') + "{+1000}xF" + "  F ");
  ASSERT_EQ(nearStop.exitCode, 0) << nearStop.err;
  std::vector<Bar> bars = Captions(nearStop);
  EXPECT_EQ(Count(bars, "Comeca o Outono no hemisferio Sul e a Primavera no Norte."), 0);
  EXPECT_EQ(Count(bars, "comeca o Verao no hemisferio Norte e o Inverno no Sul."), 0);
  EXPECT_EQ(Count(bars, "Comeca a Primavera no hemisferio Sul e o Outono no Norte."), 1);
  EXPECT_EQ(Count(bars, "comeca o Verao no hemisferio Sul e o Inverno no Norte."), 1);
  // During the far half: straight to the end prompt.
  const RunResult farStop = RunSeasons(" 5{Enter}=" + std::string(11, ' ') + "{+1000}xF" + "F ");
  ASSERT_EQ(farStop.exitCode, 0) << farStop.err;
  bars = Captions(farStop);
  EXPECT_EQ(Count(bars, "comeca o Verao no hemisferio Norte e o Inverno no Sul."), 1);
  EXPECT_EQ(Count(bars, "Comeca a Primavera no hemisferio Sul e o Outono no Norte."), 0);
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.back().text, "[R]ecomecar ou [F]inalizar esse programa ?");
  // A key other than "F" in the pause only resumes.
  const RunResult resumed = RunSeasons(" 5{Enter}=" + std::string(9, ' ') + "{+1000}xy" + kWholeScene.substr(9));
  ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
  EXPECT_EQ(Count(Captions(resumed), "comeca o Verao no hemisferio Norte e o Inverno no Sul."), 1);
}

TEST(SeasonsScene, AnyKeyButFAtTheEndAsksTheSpeedAgainOnRed) {
  const RunResult r = RunSeasons(" 5{Enter}=" + std::string(13, ' ') + "r" + "7{Enter}/ ");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::size_t afterScene = 0;
  for (std::size_t i = 0; i < r.shots.size(); ++i)
    if (r.shots[i].graphics) afterScene = i + 1;
  ASSERT_LT(afterScene, r.shots.size());
  const TextShot& again = r.shots[afterScene].text;
  EXPECT_EQ(RowText(again, 1), "EXPLICAÇÄO DO MOTIVO DAS ESTAÇÖES DO ANO");
  EXPECT_EQ(again.Bg(1, 1), 4);
  EXPECT_EQ(again.Bg(70, 20), 4);
}

}  // namespace
