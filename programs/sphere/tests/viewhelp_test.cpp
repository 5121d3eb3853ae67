// ViewHelp's scene: its captions in order, the projection demonstration's
// points, the small Sun with the three noon captions, and every latitude
// treated alike.
#include <gtest/gtest.h>

#include <algorithm>

#include "support.h"
#include "vt/calendarmath.h"
#include "vt/numbers.h"

namespace spheretest {
namespace {

const Bar kYou{1, 15, "Voce! Voce esta no centro da esfera que se chama ceu!"};
const Bar kDirection{3, 15, "Direcao de projecao = Posicao do Extraterrestre que esta olhando nosso ceu!"};
const Bar kAngleH{5, 15, "H = Angulo horizontal da posicao do Extraterrestre olhando nosso ceu!"};
const Bar kAngleV{9, 15, "V = Angulo vertical da posicao do Extraterrestre olhando nosso ceu!"};
const std::vector<Bar> kNoon = {
    {12, 15, "Sol ao meio-dia. Sol no meridiano"},
    {11, 0, "Por causa de efeito de perspectiva causado pela posicao do ET ..."},
    {9, 15, "... pode PARECER que na passagem meridiana o Sol NAO esta no ponto mais alto."},
};
const std::string kAnswers(40, 'z');

std::vector<Bar> Expected(const std::vector<Bar>& beforePath, bool noon = true) {
  std::vector<Bar> bars = {kStart, kFloor, kSky, kYou};
  bars.insert(bars.end(), beforePath.begin(), beforePath.end());
  bars.insert(bars.end(), {kDirection, kVerticalPlane, kAngleH, kAngleV, kPath});
  if (noon) bars.insert(bars.end(), kNoon.begin(), kNoon.end());
  bars.push_back(kClose);
  return bars;
}

TEST(ViewHelpScene, EveryStepWithItsCaptionAndTheDayAtFortyMsAStep) {
  const RunResult run = RunScene("ViewHelp", "", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), Expected({kCardinal, kEquator, kMeridian}));
  vt::Extended semi = 0;
  vt::SemiDiurnalArc(-23.5L, SunDeclination(6, 15), semi);
  EXPECT_EQ(CountDelays(run, 40), 2 * vt::Round(semi) + 1);
  EXPECT_GE(FormShots(run).size(), 2u);
}

TEST(ViewHelpScene, ProjectionSeenOnThePlaneOfTheMeridian) {
  // H = 0, V = 0 (the help's advice): the ET stands at azimuth 260 on the
  // horizon plane, 600 pixels from the centre (319, 239): at (423, 239).
  const RunResult run = RunScene("ViewHelp", "H0{Enter}V0{Enter}", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const GraphShot* direction = ShotAtCaption(run, kDirection.text);
  ASSERT_NE(direction, nullptr);
  EXPECT_TRUE(Near(*direction, 370, 187, 6, 1));   // the direction of projection, towards (422, 135)
  EXPECT_TRUE(Near(*direction, 420, 136, 6, 2));
  EXPECT_EQ(direction->At(343, 213), 6);            // the ring where it leaves the sky, about (345, 213)
  EXPECT_EQ(direction->At(463, 239), 2);            // the ET's ground, 50 by 15 about (423, 239)
  EXPECT_EQ(direction->At(423, 250), 2);
  EXPECT_EQ(direction->At(423, 256), 0);
  EXPECT_TRUE(Near(*direction, 421, 190, 15, 4));   // "ET" at (417, 187)
  EXPECT_GT(CountIn(*direction, 9, 400, 110, 450, 239), 20);  // the ET, 120 pixels tall
  const GraphShot* h = ShotAtCaption(run, kAngleH.text);
  const GraphShot* v = ShotAtCaption(run, kAngleV.text);
  ASSERT_NE(h, nullptr);
  ASSERT_NE(v, nullptr);
  // "H" at (331, 239) (azimuth 265, 140 pixels out), "V" at (343, 227).
  EXPECT_GT(CountIn(*h, 15, 331, 240, 338, 246), CountIn(*direction, 15, 331, 240, 338, 246) + 5);
  EXPECT_GT(CountIn(*v, 15, 343, 227, 350, 234), CountIn(*h, 15, 343, 227, 350, 234) + 5);
}

TEST(ViewHelpScene, NorthOfTheEquatorTheETStandsOnTheOtherSide) {
  // Latitude 40 (H becomes -0 = 0): the ET at azimuth 280, at (215, 239).
  const RunResult run = RunScene("ViewHelp", "H0{Enter}V0{Enter}L40{Enter}", kAnswers);
  const GraphShot* direction = ShotAtCaption(run, kDirection.text);
  ASSERT_NE(direction, nullptr);
  EXPECT_EQ(direction->At(215, 250), 2);
  EXPECT_EQ(direction->At(423, 250), 0);
}

TEST(ViewHelpScene, SunIsASmallDiscWithThreeNoonCaptions) {
  const RunResult run = RunScene("ViewHelp", "", kAnswers);
  const GraphShot* noon = ShotAtCaption(run, kNoon[0].text);
  ASSERT_NE(noon, nullptr);
  const vt::Extended dec = SunDeclination(6, 15);
  const auto [x, y] = CirclePoint(150, 90, -23.5L, dec, 10, 20, 319, 239);
  EXPECT_EQ(noon->At(x, y - 3), 14);
  EXPECT_NE(noon->At(x, y - 5), 14);  // radius 3, not 5
  EXPECT_NE(noon->At(x - 5, y - 4), 14);
}

TEST(ViewHelpScene, PolesAreTreatedLikeAnyLatitude) {
  const RunResult run = RunScene("ViewHelp", "L90{Enter}", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), Expected({kCardinal, kEquator, kMeridian}));
  EXPECT_EQ(CountDelays(run, 40), 361);
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_GT(CountIn(*end, 15, 0, 150, 639, 400), 100);  // the cardinal points are there
}

TEST(ViewHelpScene, SunThatNeverRisesAndOptionsOff) {
  // Without the sky, the equator and the meridian; the Sun below the horizon
  // all day leaves one yellow point at noon.
  const RunResult run = RunScene("ViewHelp", "L-90{Enter}UEM", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kYou, kCardinal, kDirection, kVerticalPlane, kAngleH, kAngleV,
                                              kNotVisible, kClose}));
  EXPECT_EQ(CountDelays(run, 40), 0);
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  const auto [x, y] = CirclePoint(150, 90, -90, SunDeclination(6, 15), 10, 20, 319, 239);
  EXPECT_EQ(end->At(x, y), 14);
}

TEST(ViewHelpScene, PauseThenFEndsTheAnimation) {
  const RunResult run = RunScene("ViewHelp", "", "cccccccccccc{+2000}xF" + kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 40), 50);
  const auto captions = Captions(run);
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], (Bar{9, 15, "Sol antes do meio-dia"}));
  EXPECT_EQ(captions.back(), kClose);
}

TEST(ViewHelpScene, FloorFillStaysInsideTheHorizon) {
  const RunResult run = RunScene("ViewHelp", "", kAnswers);
  const GraphShot* floor = ShotAtCaption(run, kFloor.text);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->At(319, 250), 2);
  EXPECT_EQ(floor->At(100, 400), 0);
}

}  // namespace
}  // namespace spheretest
