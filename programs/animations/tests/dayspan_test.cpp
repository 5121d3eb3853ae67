// DaySpan run whole and headless: the noon captions of the first frame, the
// sidereal noons every 45 frames and the solar noons every 48, the Earth and
// its observer on the pictures, and the end after "F".
#include <gtest/gtest.h>

#include <cmath>

#include "support.h"
#include "vt/types.h"

namespace animtest {
namespace {

// Radians per degree in double, the precision the expected places are worked in.
constexpr double kDeg = static_cast<double>(vt::kRadPerDegree);
constexpr unsigned kFrameMs = 100;
// Title, start caption, the Earth's caption and the three noon captions.
const std::string kSetUp = "  cccc";

const Bar kEarth{9, 15, "Terra num ponto de sua orbita"};
// The third noon caption is 80 characters long: it starts at x 0, and the
// bar's ends (the frame) cut its first and its last letter.
const std::vector<Bar> kNoon = {
    {14, 0, "Para o observador e' meio-dia solar e meio-dia sideral"},
    {4, 15, "Meio-dia solar: o Sol se encontra bem acima da cabeca do observador"},
    {9, 15, "~eio-dia sideral: a \"estrela\" Gama se encontra bem acima da cabeca do observado~"}};
const std::vector<Bar> kSidereal = {{3, 15, "O ponto Gama esta' em cima da cabeca do observador novamente"},
                                    {12, 15, "E' meio-dia sideral de novo: passou um dia sideral"},
                                    {5, 15, "Note que ainda nao passou um dia solar"}};
const std::vector<Bar> kSolar = {{3, 15, "O Sol esta' em cima da cabeca do observador novamente"},
                                 {14, 0, "E' meio-dia solar de novo: passou um dia solar"},
                                 {6, 0, "Notar que o dia solar demorou mais que o sideral para passar"}};

// The animation with n key waits answered, then a pause ended by "F", the
// closing key and the farewell key.
RunResult RunFrames(int captionKeys) { return RunKeys("DaySpan", kSetUp + Repeat("c", captionKeys) + "{+50}xFc "); }

// The Earth's centre at a frame.
std::pair<int, int> EarthAt(int frame) {
  const double a = (270 + 0.5 * frame) * kDeg;
  return {319 + static_cast<int>(std::lround(150 * std::cos(a))),
          239 - static_cast<int>(std::lround(150 * std::sin(a)))};
}

TEST(DaySpan, NoonsComeEvery45FramesSiderealAndEvery48Solar) {
  // Sidereal noons at 45, 90, ..., 720 and solar noons at 48, 96, ..., 720:
  // 16 + 15 noons of three captions each.
  const RunResult run = RunFrames(3 * 31);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto captions = CaptionFrames(run, kFrameMs);
  ASSERT_GE(captions.size(), 5u);
  // The first frame: the Earth and the three noon captions before its delay.
  EXPECT_EQ(captions[1].bar, kEarth);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(captions[2 + i].bar, kNoon[i]);
    EXPECT_EQ(captions[2 + i].frame, 0);
  }
  std::vector<int> sidereal, solar;
  for (int n = 45; n <= 720; n += 45) sidereal.push_back(n);
  for (int n = 48; n <= 720; n += 48) solar.push_back(n);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(FramesOf(captions, kSidereal[i].text), sidereal) << i;
    EXPECT_EQ(FramesOf(captions, kSolar[i].text), solar) << i;
  }
  // Colours, and at frame 720 the sidereal captions come first.
  std::vector<Bar> at720;
  for (const CaptionAt& c : captions)
    if (c.frame == 720) at720.push_back(c.bar);
  std::vector<Bar> want = kSidereal;
  want.insert(want.end(), kSolar.begin(), kSolar.end());
  EXPECT_EQ(at720, want);
}

TEST(DaySpan, ObserverPointsAtTheGamaPointAndThenAtTheSun) {
  const RunResult run = RunFrames(6);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  // Frame 0: the Earth straight below the Sun, the observer on its top.
  const GraphShot* first = ShotAtCaption(run, kNoon[0].text);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->At(325, 239 + 10), 14);  // the Sun, radius 15
  EXPECT_EQ(first->At(319, 389 + 10), 9);   // the Earth, radius 20
  EXPECT_EQ(first->At(319 - 150, 239), 9);  // the orbit
  EXPECT_EQ(first->At(319, 200), 4);        // the line up to the Gama point
  EXPECT_EQ(first->At(319, 40), 4);         // its star
  EXPECT_EQ(ReadText(*first, 329, 37, 10), "Ponto Gama");
  EXPECT_TRUE(Near(*first, 319, 359, 10, 1));  // the head, 30 above the centre

  // Frame 45: the observer faces up again (the Gama point), not the Sun.
  const GraphShot* sidereal = ShotAtCaption(run, kSidereal[0].text);
  ASSERT_NE(sidereal, nullptr);
  const auto [ex, ey] = EarthAt(45);
  EXPECT_EQ(sidereal->At(ex, 200), 4);
  EXPECT_EQ(sidereal->At(319, 200), 0);  // the first frame's line is gone
  EXPECT_TRUE(Near(*sidereal, ex, ey - 30, 10, 1));

  // Frame 48: the head lies on the line from the Sun to the Earth's centre.
  const GraphShot* solar = ShotAtCaption(run, kSolar[0].text);
  ASSERT_NE(solar, nullptr);
  const auto [sx, sy] = EarthAt(48);
  const double a = 114 * kDeg;  // 90 + 48 x 8 - 360
  const int hx = sx + static_cast<int>(std::lround(30 * std::cos(a)));
  const int hy = sy - static_cast<int>(std::lround(30 * std::sin(a)));
  EXPECT_TRUE(Near(*solar, hx, hy, 10, 1));
  const double toSun = std::atan2(sy - 239.0, 319.0 - sx) / kDeg + 360;
  EXPECT_NEAR(std::fmod(toSun, 360), 114, 1.5);
  // The turned part from 90 to 114 degrees is red; the rest of the Earth blue.
  const double mid = 102 * kDeg;
  EXPECT_EQ(solar->At(sx + static_cast<int>(std::lround(12 * std::cos(mid))),
                      sy - static_cast<int>(std::lround(12 * std::sin(mid)))),
            4);
  EXPECT_EQ(solar->At(sx, sy + 12), 9);
}

TEST(DaySpan, FEndsAfterTheFramesErasingAndAKeyEndsTheProgram) {
  const RunResult run = RunKeys("DaySpan", kSetUp + "{+1000}xFc ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The picture stays until the closing key: the lines erased, the Sun and
  // the orbit drawn again, the Earth where the last frame left it.
  const Shot* last = nullptr;
  for (const Shot& shot : run.shots)
    if (shot.graphics) last = &shot;
  ASSERT_NE(last, nullptr);
  const int frames = CountDelays(run, kFrameMs);
  EXPECT_GE(frames, 10);
  const auto [ex, ey] = EarthAt(frames - 1);
  EXPECT_EQ(last->graph.At(ex, 200), 0);
  EXPECT_EQ(last->graph.At(325, 239 + 10), 14);
  EXPECT_EQ(last->graph.At(319 + 150, 239), 9);
  EXPECT_EQ(last->graph.At(ex, ey + 10), 9);
  EXPECT_TRUE(run.shots.back().text.Contains("Ate a proxima vez!"));
}

}  // namespace
}  // namespace animtest
