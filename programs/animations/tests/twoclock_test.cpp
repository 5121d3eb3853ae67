// TwoClock run whole and headless: its menu, the scene's captions, the
// constellations and the Gamma point, the two clocks, the days counted by the
// mean Sun and the captions that end each sidereal and each solar day.
#include <gtest/gtest.h>

#include <cmath>

#include "support.h"
#include "vt/types.h"

namespace animtest {
namespace {

// Radians per degree in double, the precision the expected places are worked in.
constexpr double kDeg = static_cast<double>(vt::kRadPerDegree);
constexpr unsigned kFrameMs = 10;
const std::string kSetUp = " =cccccc";  // title, menu, the five scene captions and the observer's

// The scene until key waits are answered; then a pause, "F", the closing key,
// the menu's "/" and the farewell key.
// The first frame's end is saved (its delay ends 10 ms after the observer's
// caption).
RunResult RunScene(const std::string& captionKeys, int stopAfterMs = 100) {
  return RunKeys("TwoClock", kSetUp + "{+5}{snap}" + captionKeys + "{+" + std::to_string(stopAfterMs) + "}xFc/ ");
}

std::string SiderealClock(const GraphShot& shot) { return ReadText(shot, 590, 30, 5); }
std::string SolarClock(const GraphShot& shot) { return ReadText(shot, 590, 45, 5); }

TEST(TwoClockMenu, RedrawsOnEveryKeyButTheSceneAndTheEnd) {
  const RunResult run = RunKeys("TwoClock", " ?x/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  int menus = 0;
  for (const Shot& shot : run.shots) {
    if (shot.graphics || RowText(shot.text, 4).find("[=]Continuar") == std::string::npos) continue;
    ++menus;
    const TextShot& t = shot.text;
    EXPECT_EQ(RowText(t, 1), std::string(11, ' ') + "EXPLICACAO SOBRE MEDICAO DA HORA SOLAR E DA HORA SIDERAL");
    EXPECT_EQ(t.Bg(1, 1), 4);
    EXPECT_EQ(t.Bg(80, 1), 4);  // the whole row is red
    EXPECT_EQ(t.Fg(12, 1), 15);
    EXPECT_EQ(t.Bg(1, 2), 3);
    EXPECT_EQ(RowText(t, 4), "[?]Informacoes   [=]Continuar   [/]Fim =");
    EXPECT_EQ(t.Bg(1, 4), 0);
    EXPECT_EQ(t.Bg(50, 4), 3);
  }
  EXPECT_EQ(menus, 3);
  EXPECT_TRUE(run.shots.back().text.Contains("Ate a proxima vez!"));
}

TEST(TwoClockScene, ShowsItsFiguresStepByStep) {
  const RunResult run = RunScene("");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Bar> captions = Captions(run);
  ASSERT_GE(captions.size(), 6u);
  EXPECT_EQ(std::vector<Bar>(captions.begin(), captions.begin() + 6),
            (std::vector<Bar>{{3, 15, "Tecle:     C para Continuar"},
                              {2, 15, "Constelacoes equatoriais"},
                              {4, 15, "Ponto Gama : origem da contagem do tempo sideral"},
                              {9, 15, "Terra"},
                              {14, 4, "Sol Medio que parece se deslocar no Equador"},
                              {2, 15, "Observador e seu zenite"}}));

  const GraphShot* stars = ShotAtCaption(run, "Constelacoes equatoriais");
  ASSERT_NE(stars, nullptr);
  // Twelve groups of fifteen stars clockwise from the top, in colours 3 to 14.
  const auto star = [](int g, int j) {
    const double a = (90 - (30 * g + 2 * j)) * kDeg;
    return std::pair{319 + static_cast<int>(std::lround(170 * std::cos(a))),
                     239 - static_cast<int>(std::lround(170 * std::sin(a)))};
  };
  for (int g = 0; g <= 11; ++g)
    for (int j : {0, 7, 14}) {
      const auto [x, y] = star(g, j);
      EXPECT_EQ(stars->At(x, y), g + 3) << "group " << g << " star " << j;
    }
  EXPECT_EQ(star(0, 0), (std::pair{319, 69}));  // group 0 starts at the top

  const GraphShot* gamma = ShotAtCaption(run, "Ponto Gama : origem da contagem do tempo sideral");
  ASSERT_NE(gamma, nullptr);
  EXPECT_EQ(gamma->At(319, 69), 4);  // over the first star
  EXPECT_GT(CountIn(*gamma, 4, 311, 61, 327, 77), 60);
  EXPECT_EQ(ReadText(*gamma, 319 - 40, 55 - 4, 10, 0), "Ponto Gama");

  // The mean Sun at the Gamma point's direction on its circle of 150; the
  // observer at the top of the blue Earth.
  const GraphShot* observer = ShotAtCaption(run, "Observador e seu zenite");
  ASSERT_NE(observer, nullptr);
  EXPECT_GT(CountIn(*observer, 14, 314, 84, 324, 94), 40);
  EXPECT_EQ(observer->At(319, 239 - 100), 9);  // the zenith line
  EXPECT_EQ(observer->At(319, 239 - 35), 2);   // the observer's body
  EXPECT_EQ(observer->At(319, 239 - 20), 1);   // no green sector yet
  // The end of the first frame: the green sector under the observer and the
  // clocks.
  const auto snaps = SnapShots(run);
  ASSERT_EQ(snaps.size(), 1u);
  const GraphShot* first = snaps[0];
  EXPECT_EQ(first->At(319, 239 - 20), 2);  // the sector from 75 to 105 degrees
  EXPECT_EQ(first->At(319 - 20, 239), 1);
  EXPECT_EQ(SiderealClock(*first), "0  0");
  EXPECT_EQ(SolarClock(*first), "12  0");
  EXPECT_EQ(ReadText(*first, 590, 15, 5), "h  m");
  EXPECT_EQ(ReadText(*first, 480, 30, 12), "Hora Sideral");
  EXPECT_EQ(ReadText(*first, 480, 45, 12), "Hora   Solar");
}

TEST(TwoClockScene, EachDayEndsWithTheSiderealThenTheSolarCaption) {
  // Three days, each with its sidereal and its solar caption.
  const RunResult run = RunScene(Repeat("c", 6));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto captions = CaptionFrames(run, kFrameMs);
  // A sidereal day is 360 frames; on day d the solar clock has counted 24
  // hours d frames later (four sidereal minutes a day).
  EXPECT_EQ(FramesOf(captions, "Passaram 24 de tempo sideral"), (std::vector<int>{361, 721, 1081}));
  EXPECT_EQ(FramesOf(captions, "Passaram 24 de tempo solar"), (std::vector<int>{362, 723, 1084}));

  const GraphShot* sidereal = ShotAtCaption(run, "Passaram 24 de tempo sideral");
  ASSERT_NE(sidereal, nullptr);
  EXPECT_EQ(SiderealClock(*sidereal), "0  0");
  EXPECT_EQ(SolarClock(*sidereal), "11 56");
  const GraphShot* solar = ShotAtCaption(run, "Passaram 24 de tempo solar");
  ASSERT_NE(solar, nullptr);
  EXPECT_EQ(SiderealClock(*solar), "0  4");
  EXPECT_EQ(SolarClock(*solar), "12  0");
  EXPECT_EQ(ReadBar(*solar).back, 14);
  EXPECT_EQ(ReadBar(*solar).fore, 4);
}

TEST(TwoClockScene, MeanSunMovesOneDayAlongTheEquatorEachSiderealDay) {
  const RunResult run = RunScene(Repeat("c", 6));
  const GraphShot* first = ShotAtCaption(run, "Observador e seu zenite");
  ASSERT_NE(first, nullptr);
  const Picture sun = SquareAt(*first, 319, 89, 11);
  for (int day = 1; day <= 3; ++day) {
    const GraphShot* shot = ShotAtCaption(run, "Passaram 24 de tempo sideral", day);
    ASSERT_NE(shot, nullptr);
    const double a = (90 - day * 360.0 / 365) * kDeg;
    const int x = 319 + static_cast<int>(std::lround(150 * std::cos(a)));
    const int y = 239 - static_cast<int>(std::lround(150 * std::sin(a)));
    EXPECT_EQ(FindPicture(*shot, sun), (std::vector<std::pair<int, int>>{{x, y}})) << "day " << day;
  }
}

TEST(TwoClockScene, SolarClockKeepsCountingBeyondSixteenBits) {
  // After 23 days the solar minutes pass 32767: 33120 sidereal minutes are
  // 33030 solar ones, 10 30 on the solar clock.
  const RunResult run = RunScene(Repeat("c", 46));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const GraphShot* day23 = ShotAtCaption(run, "Passaram 24 de tempo sideral", 23);
  ASSERT_NE(day23, nullptr);
  EXPECT_EQ(SolarClock(*day23), "10 30");
  const GraphShot* solar23 = ShotAtCaption(run, "Passaram 24 de tempo solar", 23);
  ASSERT_NE(solar23, nullptr);
  EXPECT_EQ(SiderealClock(*solar23), "1 32");  // minute 4 x 23
}

TEST(TwoClockScene, FAfterAPauseEndsTheSceneAndAKeyReturnsToTheMenu) {
  const RunResult run = RunKeys("TwoClock", kSetUp + "{+500}xy{+500}xFc/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The first pause resumed ("y"), the second ended: both about 50 frames
  // apart, at 10 ms a frame.
  EXPECT_GE(CountDelays(run, kFrameMs), 100);
  EXPECT_LT(CountDelays(run, kFrameMs), 110);
  // The menu came back before "/".
  int menus = 0;
  for (const Shot& shot : run.shots)
    if (!shot.graphics && shot.text.Contains("[=]Continuar")) ++menus;
  EXPECT_EQ(menus, 2);
}

}  // namespace
}  // namespace animtest
