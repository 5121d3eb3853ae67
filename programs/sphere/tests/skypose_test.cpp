// SkyPose's scene: its title frame with its pause, the captions in order,
// the vertical plane towards the viewer, the insets switched on, and every
// latitude treated alike.
#include <gtest/gtest.h>

#include "support.h"
#include "vt/calendarmath.h"
#include "vt/numbers.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"

namespace spheretest {
namespace {


// SkyPose goes on with "N" and ends with "K".
RunResult RunSkyPose(const std::string& formKeys, const std::string& sceneKeys) {
  RunOptions options;
  options.keys = " " + formKeys + "N" + sceneKeys + "K ";
  return vt::testkit::Run("SkyPose", options);
}
const std::string kAnswers(40, 'z');

TEST(SkyPoseScene, TitleWaitsASecondThenEveryCaptionInOrder) {
  const RunResult run = RunSkyPose("", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kSky, kObserver, kCardinal, kEquator, kMeridian, kVerticalPlane,
                                              kPath, kShadowNoon, kClose}));
  const auto delays = Delays(run);
  ASSERT_FALSE(delays.empty());
  EXPECT_EQ(delays.front(), 1000u);  // the title's pause (after the delay calibration's second)
  vt::Extended semi = 0;
  vt::SemiDiurnalArc(-23.5L, SunDeclination(6, 15), semi);
  EXPECT_EQ(CountDelays(run, 40), 2 * vt::Round(semi) + 1);
  // The title in light red; the sphere of radius 200 about (319, 318).
  const GraphShot* start = ShotAtCaption(run, kStart.text);
  ASSERT_NE(start, nullptr);
  EXPECT_GT(CountIn(*start, 12, 150, 0, 500, 40), 100);
  const GraphShot* floor = ShotAtCaption(run, kFloor.text);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->At(319, 330), 2);
  EXPECT_EQ(floor->At(60, 300), 0);  // the fill stays inside the horizon
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(Near(*end, 319, 318 - 188, 9, 3));  // the meridian's zenith mark
}

TEST(SkyPoseScene, TheViewersVerticalPlane) {
  const RunResult run = RunSkyPose("", kAnswers);
  const GraphShot* meridian = ShotAtCaption(run, kMeridian.text);
  const GraphShot* plane = ShotAtCaption(run, kVerticalPlane.text);
  ASSERT_NE(meridian, nullptr);
  ASSERT_NE(plane, nullptr);
  // From the zenith to the horizon at azimuth 220, a thick ring of radius 5
  // at zenith distance 70 and a thick line from the centre to it.
  int ringX = 0, ringY = 0, footX = 0, footY = 0, midX = 0, midY = 0;
  vt::HorizontalToScreen(319, 318, 200, 220, 70, 10, 20, 4, ringX, ringY);
  vt::HorizontalToScreen(319, 318, 200, 220, 90, 10, 20, 4, footX, footY);
  vt::HorizontalToScreen(319, 318, 200, 220, 45, 10, 20, 4, midX, midY);
  EXPECT_FALSE(Near(*meridian, midX, midY, 6, 1));
  EXPECT_TRUE(Near(*plane, midX, midY, 6, 1));
  EXPECT_TRUE(Near(*plane, footX, footY, 6, 1));
  EXPECT_TRUE(Near(*plane, ringX + 5, ringY, 6, 1));
  EXPECT_TRUE(Near(*plane, (319 + ringX) / 2, (318 + ringY) / 2, 6, 1));
}

TEST(SkyPoseScene, InsetsWhenSwitchedOn) {
  const RunResult run = RunSkyPose("OS", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kEarth1, kEarth2, kFloor, kSky, kObserver, kCardinal, kEquator,
                                              kMeridian, kVerticalPlane, kPath, kShadowNoon, kClose}));
  // The Sun on the ecliptic inset, placed by its right ascension.
  const GraphShot* floor = ShotAtCaption(run, kFloor.text);
  ASSERT_NE(floor, nullptr);
  vt::Extended jd = 0, ra = 0, dec = 0;
  vt::DateToJD(1995, 6, 15, jd);
  vt::SunEquatorial(jd, ra, dec);
  const auto [x, y] = CirclePoint(60, vt::sphere::EclipticSunAngle(ra), 66.5L, 0, 10, 20, 570, 80);
  EXPECT_GE(CountIn(*floor, 4, x - 3, y - 3, x + 3, y + 3), 25);
}

TEST(SkyPoseScene, PolesAreTreatedLikeAnyLatitude) {
  const RunResult run = RunSkyPose("L-90{Enter}", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // At the South Pole in June the Sun never rises.
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kSky, kObserver, kCardinal, kEquator, kMeridian, kVerticalPlane,
                                              {14, 0, "O Sol nao eh visivel nesse lugar e nessa data!"}, kClose}));
  const RunResult north = RunSkyPose("L90{Enter}", kAnswers);
  EXPECT_EQ(Captions(north), (std::vector<Bar>{kStart, kFloor, kSky, kObserver, kCardinal, kEquator, kMeridian,
                                                kVerticalPlane, kPath, kShadowNoon, kClose}));
  EXPECT_EQ(CountDelays(north, 40), 361);
  const GraphShot* end = ShotAtCaption(north, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_GT(CountIn(*end, 15, 0, 150, 639, 450), 100);  // the cardinal points at the pole
}

TEST(SkyPoseScene, PauseResumeAndEnd) {
  const std::string toAnimation(9, 'c');  // start, floor, sky, observer, cardinal, equator, meridian, plane, path
  const RunResult resumed = RunSkyPose("", toAnimation + "{+2000}xr" + kAnswers);
  vt::Extended semi = 0;
  vt::SemiDiurnalArc(-23.5L, SunDeclination(6, 15), semi);
  EXPECT_EQ(CountDelays(resumed, 40), 2 * vt::Round(semi) + 1);
  const RunResult ended = RunSkyPose("", toAnimation + "{+2000}xF" + kAnswers);
  EXPECT_EQ(CountDelays(ended, 40), 50);
  const auto captions = Captions(ended);
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], (Bar{9, 15, "Sol e sombra antes do meio-dia"}));
  EXPECT_EQ(captions.back(), kClose);
}

}  // namespace
}  // namespace spheretest
