// The scenes of SunSweep, ShadeDay and DayKinds: their captions in order with
// their colours, the fixed points of their pictures, the animation's steps and
// delays on the virtual clock, pause, resume and end, the poles and the Sun
// that never rises or never sets.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <set>
#include <utility>

#include "support.h"
#include "vt/calendarmath.h"
#include "vt/graph.h"
#include "vt/numbers.h"
#include "vt/screen.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"

namespace spheretest {
namespace {

const std::string kAnswers(40, 'z');


// ---------------------------------------------------------------------------
// SunSweep

TEST(SunSweepScene, DefaultsRunEveryStepWithItsCaption) {
  const RunResult run = RunScene("SunSweep", "", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kEarth1, kEarth2, kFloor, kSky, kObserver, kCardinal, kEquator,
                                              kMeridian, kPath, kNoon, kClose}));
  // The ecliptic inset waits for a key without a caption: the date box and the
  // Sun on the ecliptic are on that screen.
  const GraphShot* floor = ShotAtCaption(run, kFloor.text);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->At(530, 8), 11);
  // The form comes back after the scene.
  EXPECT_GE(FormShots(run).size(), 2u);
}

TEST(SunSweepScene, PictureHoldsThePathTheObserverAndTheCardinalPoints) {
  const RunResult run = RunScene("SunSweep", "", kAnswers);
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  const vt::Extended dec = SunDeclination(6, 15);
  vt::Extended semi = 0;
  vt::SemiDiurnalArc(-23.5L, dec, semi);
  const int start = 90 - static_cast<int>(vt::Round(semi));
  const int stop = 90 + static_cast<int>(vt::Round(semi));
  // The day's path, drawn again over the animation (crossings aside).
  EXPECT_GT(ShareOf(*end, DiurnalPixels(250, start, stop, -23.5L, dec), 14), 0.9);
  // The disc stays where the Sun set.
  const auto [sx, sy] = CirclePoint(250, stop, -23.5L, dec);
  EXPECT_EQ(CountIn(*end, 14, sx - 3, sy - 3, sx + 3, sy + 3), 49);
  // The observer's leg at the centre, the meridian's zenith mark, the floor.
  EXPECT_EQ(end->At(319, 310), 9);
  EXPECT_TRUE(Near(*end, 319, 83, 9, 3));
  EXPECT_EQ(end->At(200, 330), 2);
  EXPECT_EQ(end->At(20, 300), 0);  // the fill stays inside the horizon
  // The East-West line: from East (362, 234) through the centre.
  EXPECT_TRUE(Near(*end, 351, 255, 15));
  EXPECT_TRUE(Near(*end, 287, 381, 15));
}

TEST(SunSweepScene, SunOnlyDrawsFloorSkyObserverAndPath) {
  const RunResult run = RunScene("SunSweep", "A", kAnswers);
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kSky, kObserver, kPath, kClose}));
  const GraphShot* floor = ShotAtCaption(run, kFloor.text);
  ASSERT_NE(floor, nullptr);
  // Before the floor the drawing colour was the caption's white: the floor's
  // circle is still green, so its fill stays inside it.
  EXPECT_EQ(floor->At(600, 200), 0);
  EXPECT_EQ(floor->At(319, 330), 2);
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(CountIn(*end, 15, 0, 200, 639, 450), 0);  // no cardinal points
}

struct SpeedCase {
  std::string name;
  std::string keys;
  unsigned ms;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
class SunSweepSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(SunSweepSpeed, EquinoxAtTheEquatorTakes181StepsOfTheFrameDelay) {
  const RunResult run = RunScene("SunSweep", "L0{Enter}" + GetParam().keys, kAnswers, "1995-03-21 10:00:00.00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, GetParam().ms), 181);
}
INSTANTIATE_TEST_SUITE_P(Speeds, SunSweepSpeed,
                         testing::Values(SpeedCase{"Default5", "", 40}, SpeedCase{"Fastest9", "T9{Enter}", 12},
                                         SpeedCase{"Slow2", "T2{Enter}", 250},
                                         // 1000 / 0.1^2 ms is longer than a delay can be: held at 65535.
                                         SpeedCase{"TenthHeldAtLongestDelay", "T0.1{Enter}", 65535}),
                         [](const testing::TestParamInfo<SpeedCase>& p) { return p.param.name; });

// Keys up to the animation with the insets off: start, floor, sky, observer,
// cardinal points, equator, meridian, path.
const std::string kToAnimation = "cccccccc";

TEST(SunSweepScene, KeyPausesAndFEndsTheAnimation) {
  // 2000 ms after the path's caption a key pauses the Sun; "F" then ends it.
  const RunResult run = RunScene("SunSweep", "OS", kToAnimation + "{+2000}xF" + kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Step k is polled after k - 1 delays of 40 ms: the key, there at 2000 ms,
  // is seen at step 51, after 50 delays.
  const int steps = CountDelays(run, 40);
  EXPECT_EQ(steps, 50);
  const auto captions = Captions(run);
  ASSERT_GE(captions.size(), 2u);
  // The pause shows the morning caption; no noon stop; the closing caption.
  EXPECT_EQ(captions[captions.size() - 2], kMorning);
  EXPECT_EQ(captions.back(), kClose);
  // The disc stays where the Sun was stopped.
  const vt::Extended dec = SunDeclination(6, 15);
  vt::Extended semi = 0;
  vt::SemiDiurnalArc(-23.5L, dec, semi);
  const int start = 90 - static_cast<int>(vt::Round(semi));
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  const auto [sx, sy] = CirclePoint(250, start + steps, -23.5L, dec);
  EXPECT_EQ(CountIn(*end, 14, sx - 3, sy - 3, sx + 3, sy + 3), 49);
}

TEST(SunSweepScene, AnotherKeyResumesTheAnimation) {
  const RunResult run = RunScene("SunSweep", "OS", kToAnimation + "{+2000}xr" + kAnswers);
  const vt::Extended dec = SunDeclination(6, 15);
  vt::Extended semi = 0;
  vt::SemiDiurnalArc(-23.5L, dec, semi);
  EXPECT_EQ(CountDelays(run, 40), 2 * static_cast<int>(vt::Round(semi)) + 1);
  const auto captions = Captions(run);
  EXPECT_NE(std::find(captions.begin(), captions.end(), kNoon), captions.end());
}

TEST(SunSweepScene, NorthPoleInJuneTheSunNeverSets) {
  const RunResult run = RunScene("SunSweep", "L90{Enter}", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run),
            (std::vector<Bar>{kStart, kEarth1, kEarth2, kFloor, kSky, kObserver,
                              {15, 0, "Nos polos nao estao definidos os Pontos Cardeais N,S,L e O"}, kEquator,
                              {1, 15, "Meridiano Local Convencional"}, kPath, {12, 15, "Sol ao meio-dia convencional"},
                              kClose}));
  EXPECT_EQ(CountDelays(run, 40), 361);  // the whole circle, -90 to 270
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(CountIn(*end, 15, 0, 200, 639, 450), 0);  // no cardinal points at the pole
}

TEST(SunSweepScene, SouthPoleInJuneTheSunNeverRises) {
  const RunResult run = RunScene("SunSweep", "L-90{Enter}OS", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto captions = Captions(run);
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], kNotVisible);
  EXPECT_EQ(captions.back(), kClose);
  EXPECT_EQ(CountDelays(run, 40), 0);
}

// ---------------------------------------------------------------------------
// ShadeDay

const Bar kGnomon{4, 15, "Gnomon: vara vertical fincada no chao"};
const std::vector<Bar> kLesson = {
    {6, 15, "A Linha meridiana passa pela direcao da sombra mais curta do dia"},
    {15, 0, "A Linha Leste-Oeste eh perpendicular aa Linha meridiana"},
    {13, 15, "A direcao Leste eh aquela que esta no \"lado\" onde nasce o Sol"},
    {9, 15, "A direcao Oeste eh aquela que esta no \"lado\" onde o Sol se poem"},
    {10, 0, "Braco direito p/ o Leste e o esquerdo p/ o Oeste: Norte fica na frente"},
    {7, 0, "Braco direito p/ o Leste e o esquerdo p/ o Oeste: Sul fica atras"},
};

TEST(ShadeDayScene, GnomonStepAndShadowCaptions) {
  const RunResult run = RunScene("ShadeDay", "", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kEarth1, kEarth2, kFloor, kSky, kGnomon, kObserver, kCardinal,
                                              kEquator, kMeridian, kPath, kShadowNoon, kClose}));
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->At(319, 290), 4);  // the gnomon, 50 pixels up from the centre
  // The observer stands half-way to the South point, at (442, 325).
  EXPECT_EQ(end->At(442, 317), 9);
  EXPECT_NE(end->At(319, 310), 9);
}

TEST(ShadeDayScene, NoonLessonWithExplainOn) {
  const RunResult run = RunScene("ShadeDay", "X", kAnswers);
  std::vector<Bar> expected{kStart, kEarth1, kEarth2, kFloor, kSky, kGnomon, kObserver, kCardinal,
                            kEquator, kMeridian, kPath, kShadowNoon};
  expected.insert(expected.end(), kLesson.begin(), kLesson.end());
  expected.push_back(kClose);
  EXPECT_EQ(Captions(run), expected);
}

TEST(ShadeDayScene, LessonDrawsTheMeridianLine) {
  // Without the cardinal points the North-South line comes from the lesson
  // alone: North (73, 303) to South (565, 333).
  const RunResult run = RunScene("ShadeDay", "XIF", kAnswers);
  const GraphShot* noon = ShotAtCaption(run, kShadowNoon.text);
  const GraphShot* line = ShotAtCaption(run, kLesson[0].text);
  ASSERT_NE(noon, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(Near(*noon, 150, 308, 15));
  EXPECT_TRUE(Near(*line, 150, 308, 15));
}

TEST(ShadeDayScene, NoNoonStopNoLesson) {
  const RunResult run = RunScene("ShadeDay", "XPOS", kAnswers);
  const auto captions = Captions(run);
  EXPECT_EQ(std::find(captions.begin(), captions.end(), kLesson[0]), captions.end());
  EXPECT_EQ(std::find(captions.begin(), captions.end(), kShadowNoon), captions.end());
}

TEST(ShadeDayScene, ShadowDuringTheDayIsErasedAtTheEnd) {
  const RunResult paused = RunScene("ShadeDay", "OS", "ccccccccc{+2000}xr" + kAnswers);
  const GraphShot* pause = nullptr;
  for (const auto& shot : paused.shots)
    if (shot.graphics && ReadBar(shot.graph).text == "Sol e sombra antes do meio-dia") pause = &shot.graph;
  ASSERT_NE(pause, nullptr);
  EXPECT_GT(CountIn(*pause, 8, 0, 200, 639, 450), 20);  // the shadow on the floor
  const GraphShot* end = ShotAtCaption(paused, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_LT(CountIn(*end, 8, 0, 200, 639, 450), CountIn(*pause, 8, 0, 200, 639, 450) / 4);
  EXPECT_EQ(end->At(319, 290), 4);  // the gnomon drawn again
}

TEST(ShadeDayScene, EndingWithFLeavesTheShadow) {
  const RunResult run = RunScene("ShadeDay", "OS", "ccccccccc{+2000}xF" + kAnswers);
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_GT(CountIn(*end, 8, 0, 200, 639, 450), 20);
}

TEST(ShadeDayScene, PoleHasTwoMeridianCaptionsAndNoCardinalPoints) {
  const RunResult run = RunScene("ShadeDay", "L90{Enter}XOS", kAnswers);
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kSky, kGnomon, kObserver, kEquator,
                                              {1, 15, "Nos polos NAO se define Meridiano Local."},
                                              {4, 14, "Na figura o \"meridiano\" aparece apenas como referencia"},
                                              kPath, kShadowNoon, kClose}));
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(CountIn(*end, 15, 0, 200, 639, 450), 0);
}

// ---------------------------------------------------------------------------
// DayKinds

const Bar kSunrise{4, 15, "Nascer do Sol"};
const Bar kOldDay{4, 15, "O intervalo de tempo entre dois nasceres do Sol era chamado de DIA"};
const Bar kAstronomical{12, 15, "Dia Astronomico: intervalo de tempo entre duas passagens meridianas do Sol"};
const Bar kMuslim{5, 15, "Dia muculmano ou judeu: intervalo de tempo entre dois ocasos do Sol"};
const Bar kCivil{5, 15, "Dia Civil: intervalo de tempo entre duas meia-noites"};

TEST(DayKindsScene, TimelineGrowsInThreeStages) {
  const RunResult run = RunScene("DayKinds", "", kAnswers);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kSky, kObserver, kCardinal, kEquator, kMeridian, kPath,
                                              kSunrise, kOldDay, kNoon, kAstronomical, kMuslim, kCivil, kClose}));
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->At(100, 260), 4);   // old day: sunrise to sunrise
  EXPECT_EQ(end->At(100, 280), 2);
  EXPECT_EQ(end->At(40, 255), 14);   // the rising Sun, a half-disc
  EXPECT_EQ(end->At(40, 259), 0);    // nothing below its flat side
  EXPECT_EQ(end->At(110, 252), 4);   // noon
  EXPECT_EQ(end->At(150, 320), 4);   // the astronomical day
  EXPECT_EQ(end->At(190, 360), 5);   // sunset to sunset
  EXPECT_EQ(end->At(500, 400), 9);   // midnight to midnight
  EXPECT_EQ(end->At(530, 252), 9);   // the midnight star
  // The small sphere: radius 100, the observer of size 25 at its centre.
  EXPECT_EQ(end->At(319, 314), 9);
}

TEST(DayKindsScene, NoNoonStopNoAstronomicalDay) {
  const RunResult run = RunScene("DayKinds", "P", kAnswers);
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kSky, kObserver, kCardinal, kEquator, kMeridian, kPath,
                                              kSunrise, kOldDay, kMuslim, kCivil, kClose}));
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->At(110, 252), 0);
  EXPECT_EQ(end->At(150, 320), 0);
  EXPECT_EQ(end->At(190, 360), 5);
}

TEST(DayKindsScene, EndingWithFSkipsTheLastStage) {
  const RunResult run = RunScene("DayKinds", "", "cccccccccc{+2000}xF" + kAnswers);
  const auto captions = Captions(run);
  EXPECT_EQ(std::find(captions.begin(), captions.end(), kMuslim), captions.end());
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->At(100, 260), 4);
  EXPECT_EQ(end->At(500, 400), 0);
}

TEST(DayKindsScene, PolesAreTreatedLikeAnyLatitude) {
  const RunResult run = RunScene("DayKinds", "L90{Enter}", kAnswers);
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFloor, kSky, kObserver, kCardinal, kEquator, kMeridian, kPath,
                                              kSunrise, kOldDay, kNoon, kAstronomical, kMuslim, kCivil, kClose}));
  EXPECT_EQ(CountDelays(run, 40), 361);
}

TEST(DayKindsScene, SunNeverRisingDrawsNoTimeline) {
  const RunResult run = RunScene("DayKinds", "L-90{Enter}", kAnswers);
  const auto captions = Captions(run);
  EXPECT_EQ(std::find(captions.begin(), captions.end(), kSunrise), captions.end());
  EXPECT_NE(std::find(captions.begin(), captions.end(), kNotVisible), captions.end());
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->At(100, 260), 0);
}

}  // namespace
}  // namespace spheretest
