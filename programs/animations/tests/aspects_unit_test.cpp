// The configuration tests of Aspects and its angle difference, in-process.
#include <gtest/gtest.h>

#include <cmath>

#include "aspectscenes.h"

namespace {

using vt::aspects::AngleDifference;
using vt::aspects::AspectScene;
using vt::aspects::ConfigurationAt;

TEST(AspectsConfigurations, EachHoldsWithinOneDegreeOfItsPlace) {
  // With L = 30: greatest western elongation at 60, eastern at 300, inferior
  // conjunction at 0, superior at 180; exactly on the place too.
  struct Case {
    long D;
    int want;
  };
  const Case cases[] = {{57, -1}, {58, -1}, {59, 0},   {60, 0},   {61, 0},   {62, -1},  {298, -1}, {299, 1},
                        {300, 1}, {301, 1}, {302, -1}, {357, -1}, {358, -1}, {359, 2},  {0, 2},    {1, 2},
                        {2, -1},  {178, -1}, {179, 3}, {180, 3},  {181, 3},  {182, -1}, {90, -1},  {270, -1}};
  for (const Case& c : cases) EXPECT_EQ(ConfigurationAt(c.D, 30), c.want) << "D " << c.D;
}

TEST(AspectsConfigurations, NoSynodicTurnStepsOverAnyOfThem) {
  // The difference grows by 2 Sqrt(2) - 1 degrees a frame, so one or two
  // whole degrees: every window of three degrees is met on every turn.
  AspectScene s;
  s.inner.step = 2 * std::sqrt(2.0L);
  s.outer.step = 1;
  int metPerTurn[4] = {};
  long lastTurn = 0;
  for (int frame = 0; frame < 197 * 20; ++frame) {
    const long total = std::lround(static_cast<double>(s.inner.angle - s.outer.angle));
    const long turn = total / 360;
    if (turn != lastTurn) {
      for (int& met : metPerTurn) EXPECT_GE(met, 1) << "turn " << lastTurn;
      for (int& met : metPerTurn) met = 0;
      lastTurn = turn;
    }
    const int found = ConfigurationAt(AngleDifference(s), 30);
    if (found >= 0) ++metPerTurn[found];
    s.inner.angle += s.inner.step;
    s.outer.angle += s.outer.step;
  }
}

TEST(AspectsConfigurations, DifferenceIsTakenBeyondSixteenBits) {
  // After some 18000 frames the angles differ by more than 32767 degrees.
  AspectScene s;
  s.outer.angle = 20000;
  s.inner.angle = 20000 * 2 * std::sqrt(2.0L);  // 56568.54: ahead by 36568.54
  EXPECT_EQ(AngleDifference(s), 36569 % 360);
  s.outer.angle = 40000;
  s.inner.angle = 40000 + 360 * 200 + 61.4L;
  EXPECT_EQ(AngleDifference(s), 61);
}

}  // namespace
