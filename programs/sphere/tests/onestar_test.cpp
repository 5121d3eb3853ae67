// OneStar's scene: the captions in order, the star's path and its picture
// moving along it with the black square around it, the star that never rises
// or never sets, and the poles with their captions in place of the cardinal
// points.
#include <gtest/gtest.h>

#include "support.h"
#include "vt/calendarmath.h"
#include "vt/numbers.h"

namespace spheretest {
namespace {

const Bar kStarObserver{1, 15, "Observador"};
const Bar kStarPath{14, 0, "Trajetoria noturna da estrela escolhida"};
const Bar kMoving{12, 14, "Movimento aparente da estrela escolhida"};
const Bar kPolarStep{3, 15, "Nos polos os pontos cardeais NAO estao definidos"};
const std::string kAnswers(40, 'z');

int Steps(vt::Extended lat, vt::Extended dec) {
  vt::Extended semi = 0;
  vt::SemiDiurnalArc(lat, dec, semi);
  return 2 * static_cast<int>(vt::Round(semi)) + 1;
}

// The star's picture: yellow at its centre and points, the corners of its
// 11 by 11 square black.
void ExpectStarAt(const GraphShot& shot, int x, int y) {
  EXPECT_EQ(shot.At(x, y), 14) << x << "," << y;
  EXPECT_GT(CountIn(shot, 14, x - 5, y - 5, x + 5, y + 5), 12);
  for (const auto& [dx, dy] : {std::pair{-5, -5}, std::pair{5, -5}, std::pair{-5, 5}, std::pair{5, 5}})
    EXPECT_EQ(shot.At(x + dx, y + dy), 0);
}

TEST(OneStarScene, DefaultStarCrossesFromRisingToSetting) {
  const RunResult run = RunScene("OneStar", "", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kEarth1, kEarth2, kFloor, kSky, kStarObserver, kCardinal, kEquator,
                                              kMeridian, kStarPath, kClose}));
  EXPECT_EQ(CountDelays(run, 40), Steps(-23.5L, -25));
  const GraphShot* path = ShotAtCaption(run, kStarPath.text);
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(path, nullptr);
  ASSERT_NE(end, nullptr);
  vt::Extended semi = 0;
  vt::SemiDiurnalArc(-23.5L, -25, semi);
  const int a = 90 - static_cast<int>(vt::Round(semi)), b = 90 + static_cast<int>(vt::Round(semi));
  EXPECT_GT(ShareOf(*path, DiurnalPixels(250, a, b, -23.5L, -25), 14), 0.9);
  // The star stays where it set, its black square over the path there; where
  // it has passed, the picture under it is back.
  const auto [sx, sy] = CirclePoint(250, b, -23.5L, -25);
  ExpectStarAt(*end, sx, sy);
  EXPECT_GT(ShareOf(*end, DiurnalPixels(250, a, b - 10, -23.5L, -25), 14), 0.9);
  // The star's picture was made in the screen's corner and drawn over in black.
  EXPECT_EQ(CountIn(*end, 14, 0, 0, 14, 14), 0);
}

TEST(OneStarScene, PausedTheMovingCaptionStaysAndFEndsIt) {
  // Start, the Earth's two captions, floor, sky, observer, cardinal points,
  // equator, meridian and the path: ten keys, then a pause.
  const RunResult run = RunScene("OneStar", "", std::string(10, 'c') + "{+2000}xF" + kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 40), 50);
  const auto captions = Captions(run);
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], kMoving);
  EXPECT_EQ(captions.back(), kClose);
  vt::Extended semi = 0;
  vt::SemiDiurnalArc(-23.5L, -25, semi);
  const auto [sx, sy] = CirclePoint(250, 90 - static_cast<int>(vt::Round(semi)) + 50, -23.5L, -25);
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  ExpectStarAt(*end, sx, sy);
}

struct StarCase {
  std::string name;
  std::string keys;
  int steps;
};
void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }
class OneStarPaths : public testing::TestWithParam<StarCase> {};

TEST_P(OneStarPaths, StepsOfTheStarsDailyCircle) {
  const RunResult run = RunScene("OneStar", GetParam().keys, kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 40), GetParam().steps);
  const auto captions = Captions(run);
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], kStarPath);  // no caption about a star that never rises
}
INSTANTIATE_TEST_SUITE_P(
    Declinations, OneStarPaths,
    testing::Values(StarCase{"OnTheEquatorHalfADay", "D0{Enter}", 181},
                    // Never rises: the single point of angle 90, shown once.
                    StarCase{"NeverRises", "D70{Enter}", 1},
                    // Never sets: the whole circle, -90 to 270.
                    StarCase{"NeverSets", "D-70{Enter}", 361}),
    [](const testing::TestParamInfo<StarCase>& p) { return p.param.name; });

TEST(OneStarScene, StarThatNeverRisesIsShownAtNoonsPoint) {
  const RunResult run = RunScene("OneStar", "D70{Enter}", kAnswers);
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  const auto [sx, sy] = CirclePoint(250, 90, -23.5L, 70);
  ExpectStarAt(*end, sx, sy);
}

TEST(OneStarScene, AtThePoleCaptionsTakeThePlaceOfTheCardinalPoints) {
  const RunResult run = RunScene("OneStar", "L90{Enter}D45{Enter}", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kEarth1, kEarth2, kFloor, kSky, kStarObserver,
                                              {15, 0, "Nos polos os pontos cardeais nao sao definidos"}, kEquator,
                                              {1, 15, "Meridiano Local Convencional"}, kStarPath, kPolarStep, kClose}));
  EXPECT_EQ(CountDelays(run, 40), 361);
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(CountIn(*end, 15, 0, 200, 639, 450), 0);
  // During the animation each step shows the polar caption without waiting.
  const RunResult paused = RunScene("OneStar", "L90{Enter}D45{Enter}", std::string(9, 'c') + "{+2000}xF" + kAnswers);
  const auto captions = Captions(paused);
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], kPolarStep);
  EXPECT_EQ(captions.back(), kClose);  // "F": no waiting caption after the animation
}

TEST(OneStarScene, OptionsOffLeaveOutTheirSteps) {
  const RunResult run = RunScene("OneStar", "UIFMOE", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kStarObserver, kStarPath, kClose}));
  const GraphShot* floor = ShotAtCaption(run, kFloor.text);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->At(319, 330), 2);
  EXPECT_EQ(floor->At(20, 300), 0);  // the fill stays inside the horizon
}

}  // namespace
}  // namespace spheretest
