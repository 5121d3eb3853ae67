// The ring routines drawn in-process on the headless screen: the arcs' ends,
// Ophiuchus cut out of Scorpius, the signs turned clockwise by precession
// (negative start angles), the arcs flattened by the aspect ratio, the Sun's
// revolution with its trail, and the Sun stepping back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vt/graph.h"
#include "vt/headless.h"
#include "vt/screen.h"
#include "vt/zodiac.h"

namespace {

using namespace vt;
using namespace vt::zodiac;

class ZodiacRings : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    headless::ClearDelays();
  }
  void TearDown() override { CloseGraph(); }

  // Whether the ring point at angle a (degrees) and radius r about (350, 250)
  // has colour c, within a pixel.
  static bool RingAt(int a, int r, int c) {
    const double rad = a * M_PI / 180;
    const int x = 350 + static_cast<int>(std::lround(r * std::cos(rad)));
    const int y = 250 - static_cast<int>(std::lround(r * std::sin(rad)));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (TheScreen().Pixel(x + dx, y + dy) == c) return true;
    return false;
  }
  RingSettings s;
};

// The widths, brought to a circle by 1.11 and rounded, close it at 360.
TEST_F(ZodiacRings, ArcsCloseTheCircleAndOphiuchusFillsScorpius) {
  const std::vector<int> ends = {0, 27, 67, 96, 116, 149, 192, 215, 239, 276, 304, 327, 360};
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(ZodiacArcEnd(i), ends[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(ZodiacArcEnd(7, true), 215);
  EXPECT_EQ(ZodiacArcEnd(8, true), 219);  // Scorpius cut to 4 widths
  EXPECT_EQ(ZodiacArcEnd(9, true), 239);  // Ophiuchus ends where Scorpius did
  EXPECT_EQ(ZodiacColour(9), 13);
  EXPECT_EQ(ZodiacColour(8), 8);
}

TEST_F(ZodiacRings, ConstellationsInTheirColoursWithOphiuchusGrowingInward) {
  s.ringArcDelay = 1500;
  DrawZodiacRing(s, 350, 250, 142, 157);
  for (int i = 1; i <= 12; ++i) {
    const int mid = (ZodiacArcEnd(i - 1) + ZodiacArcEnd(i)) / 2;
    EXPECT_TRUE(RingAt(mid, 150, ZodiacColour(i))) << i;
  }
  EXPECT_EQ(headless::Delays(), std::vector<unsigned>(12, 1500));
  EXPECT_EQ(TheScreen().Pixel(445, 92), 1);  // "Constelacoes" at (440, 90), size 2

  s.ophiuchusDelay = 300;
  headless::ClearDelays();
  DrawZodiacRingWithOphiuchus(s, 350, 250, 142, 157);
  EXPECT_EQ(headless::Delays(), std::vector<unsigned>(16, 300));  // one a radius, 157 down to 142
  EXPECT_TRUE(RingAt(217, 150, 8));   // what is left of Scorpius
  EXPECT_TRUE(RingAt(229, 150, 14));  // Ophiuchus
  EXPECT_TRUE(RingAt(236, 150, 14));
  EXPECT_TRUE(RingAt(250, 150, 13));  // Sagittarius untouched
}

// After s steps of precession the sign of Aries starts at -s degrees: at 28
// inside Pisces (327..360), at 34 inside Aquarius (304..327).
TEST_F(ZodiacRings, ShiftedSignsTurnClockwise) {
  s.precessionDelay = 10;
  DrawZodiacRing(s, 350, 250, 142, 157);
  DrawShiftedSignRing(s, 350, 250, 122, 137, 28);
  EXPECT_TRUE(RingAt(-15, 130, 1));  // Aries -28..2
  EXPECT_TRUE(RingAt(1, 130, 1));
  EXPECT_TRUE(RingAt(5, 130, 2));    // Taurus 2..32
  EXPECT_TRUE(RingAt(-15, 150, 12)); // on the Pisces constellation
  EXPECT_TRUE(RingAt(310, 130, 12)); // Pisces sign 302..332
  DrawShiftedSignRing(s, 350, 250, 122, 137, 34);
  EXPECT_TRUE(RingAt(-20, 130, 1));  // Aries -34..-4
  EXPECT_TRUE(RingAt(-2, 130, 2));   // Taurus -4..26
  EXPECT_TRUE(RingAt(-32, 130, 1));  // the start of Aries ...
  EXPECT_TRUE(RingAt(-34, 150, 11)); // ... lies on Aquarius
  EXPECT_EQ(headless::Delays().size(), 12u + 24u);
}

TEST_F(ZodiacRings, ThirteenSignsOf28DegreesAndTheirErasure) {
  s.thirteenSignDelay = 1000;
  DrawThirteenSigns(s, 350, 250, 90, 105);
  const int colours[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 13, 10, 11, 12};
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(RingAt(28 * (i - 1) + 14, 97, colours[i])) << i;
  EXPECT_TRUE(RingAt(358, 97, 12));  // the 13th overlaps the first by 4 degrees
  EXPECT_TRUE(RingAt(2, 97, 12));
  EXPECT_TRUE(RingAt(6, 97, 1));
  EXPECT_EQ(headless::Delays().size(), 13u);
  EraseThirteenSigns(s, 350, 250, 90, 105);
  int left = 0;
  for (int y = 140; y <= 360; ++y)
    for (int x = 240; x <= 460; ++x) {
      const double d = std::hypot(x - 350, y - 250);
      if (d >= 89 && d <= 106 && TheScreen().Pixel(x, y) != 0) ++left;
    }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(headless::Delays().size(), 13u);
}

TEST_F(ZodiacRings, AspectRatioFlattensTheArcs) {
  s.aspectRatio = Real48(2);
  SetColor(4);
  RingArc(s, 350, 250, 0, 360, 130);
  EXPECT_EQ(TheScreen().Pixel(350, 250 - 65), 4);
  EXPECT_EQ(TheScreen().Pixel(350 + 130, 250), 4);
  // The Sun's circle stretches across instead.
  const Spot p = SunSpot(s, 350, 250, 112, 0);
  EXPECT_EQ(p.x, 350 + 224);
  EXPECT_EQ(SunSpot(s, 350, 250, 112, 90).y, 250 - 112);
}

TEST_F(ZodiacRings, SunRevolutionLeavesATrailFiveDegreesBehind) {
  CircleSunAroundEarth(s, 350, 250, 112, 10);
  EXPECT_EQ(headless::Delays(), std::vector<unsigned>(361, 10));
  EXPECT_EQ(TheScreen().Pixel(462, 250 - 4), 4);  // the Sun at 360
  EXPECT_EQ(TheScreen().Pixel(350, 138), 4);      // the trail at 90
  EXPECT_EQ(TheScreen().Pixel(350, 362), 4);      // and at 270
  const Spot behind = SunSpot(s, 350, 250, 112, 357);
  EXPECT_EQ(TheScreen().Pixel(behind.x, behind.y), 0);  // not yet trail
  const Spot trail = SunSpot(s, 350, 250, 112, 355);
  EXPECT_EQ(TheScreen().Pixel(trail.x, trail.y), 4);
  // One step back: the Sun at -1, nothing left at 0 but the trail.
  s.precessionDelay = 10;
  StepSunBack(s, 350, 250, 112, -1);
  const Spot back = SunSpot(s, 350, 250, 112, -1);
  EXPECT_EQ(TheScreen().Pixel(back.x, back.y + 4), 4);
  EXPECT_EQ(TheScreen().Pixel(462, 250 - 5), 0);
}

}  // namespace
