// The comet figure, its orbit's dots and its motion, drawn in-process on the
// headless screen: the tail's split across 0 degrees, the size rules at chosen
// eccentric anomalies, the tail's direction away from the Sun, the frames of
// the half orbit and the put-back of the saved square.
#include <gtest/gtest.h>

#include <vector>

#include "vt/comets.h"
#include "vt/graph.h"
#include "vt/screen.h"

namespace {

using namespace vt::comets;

class CometScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = vt::Detect, mode = 0;
    vt::InitGraph(driver, mode, "");
    ASSERT_EQ(driver, vt::VGA);
  }
  void TearDown() override { vt::CloseGraph(); }
  static int At(int x, int y) { return vt::TheScreen().Pixel(x, y); }
  static int CountIn(int c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += At(x, y) == c;
    return n;
  }
};

struct TailCase {
  int angle;
  int count;
  int start0, end0, start1, end1;
};

TEST(CometTail, SplitWhenTheTailCrossesZeroDegrees) {
  const TailCase cases[] = {
      {355, 2, 345, 360, 0, 5},  {0, 2, 350, 360, 0, 10}, {360, 2, 350, 360, 0, 10},
      {5, 2, 355, 360, 0, 15},   {350, 1, 340, 360, 0, 0}, {10, 1, 0, 20, 0, 0},
      {180, 1, 170, 190, 0, 0},
  };
  for (const TailCase& c : cases) {
    SCOPED_TRACE(c.angle);
    const TailSectors s = TailSectorsFor(c.angle, kTailHalfWidth);
    ASSERT_EQ(s.count, c.count);
    EXPECT_EQ(s.start[0], c.start0);
    EXPECT_EQ(s.end[0], c.end0);
    if (c.count == 2) {
      EXPECT_EQ(s.start[1], c.start1);
      EXPECT_EQ(s.end[1], c.end1);
    }
  }
}

struct SizeCase {
  int anomaly;
  int coma, tail;              // IceCloud's factors 3 and 3
  int stagedComa, stagedTail;  // TailGrow's factors 5 and 4
};

// Coma Round(k (cos E + 1)), tail Round(k (cos E + 1)^4 - coma), never below 0.
TEST(CometFrame, ComaAndTailGrowTowardsPerihelion) {
  const SizeCase cases[] = {
      {180, 0, 0, 0, 0},   // aphelion: the nucleus alone
      {200, 0, 0, 0, 0},   {90, 3, 0, 5, 0},  // the tail would be negative
      {45, 5, 20, 9, 25},  {320, 5, 24, 9, 30},
      {360, 6, 42, 10, 54},  // perihelion: the largest figure
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.anomaly);
    const CometFrame f = CometFrameAt(258, 245, 80, 50, c.anomaly, 3, 3);
    EXPECT_EQ(f.nucleusRadius, 3);
    EXPECT_EQ(f.comaRadius, c.coma);
    EXPECT_EQ(f.tailLength, c.tail);
    const CometFrame g = CometFrameAt(239, 184, 170, 110, c.anomaly, 5, 4);
    EXPECT_EQ(g.comaRadius, c.stagedComa);
    EXPECT_EQ(g.tailLength, c.stagedTail);
  }
}

// The comet's place on the ellipse and its tail's direction: the true anomaly,
// the direction from the Sun at the right-hand focus to the comet.
TEST(CometFrame, PlaceAndTailPointingAwayFromTheSun) {
  struct Case {
    int anomaly, x, y, tail;
  } const cases[] = {
      {180, 178, 245, 180}, {90, 258, 195, 141}, {270, 258, 295, 219}, {350, 337, 254, 332}, {10, 337, 236, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anomaly);
    const CometFrame f = CometFrameAt(258, 245, 80, 50, c.anomaly, 3, 3);
    EXPECT_EQ(f.x, c.x);
    EXPECT_EQ(f.y, c.y);
    EXPECT_EQ(f.tailAngle, c.tail);
  }
  const int atPerihelion = CometFrameAt(258, 245, 80, 50, 360, 3, 3).tailAngle;
  EXPECT_TRUE(atPerihelion == 0 || atPerihelion == 360) << atPerihelion;
}

TEST(CometOrbit, SunAtTheRightHandFocus) {
  EXPECT_EQ(OrbitCenterX(320, 200, 150), 188);
  EXPECT_EQ(OrbitCenterX(320, 80, 50), 258);
  EXPECT_EQ(OrbitCenterX(369, 170, 110), 239);
  EXPECT_NEAR(static_cast<double>(OrbitEccentricity(200, 150)), 0.6614378, 1e-6);
}

TEST_F(CometScreen, OrbitDotsTheWholeEllipseOrTheHalfOnTheSunsSide) {
  PlotOrbit(258, 245, 80, 50, 3);
  EXPECT_EQ(At(338, 245), 3);
  EXPECT_EQ(At(258, 195), 3);
  EXPECT_EQ(At(178, 245), 3);
  EXPECT_EQ(At(258, 295), 3);
  EXPECT_EQ(At(258, 245), 0);
  vt::ClearDevice();
  PlotOrbitFourthQuarter(188, 245, 200, 150, 14);
  PlotOrbitFirstQuarter(188, 245, 200, 150, 14);
  EXPECT_EQ(At(188, 395), 14);  // 270 degrees
  EXPECT_EQ(At(388, 245), 14);  // 0 and 360
  EXPECT_EQ(At(188, 95), 14);   // 90
  EXPECT_EQ(CountIn(14, 0, 0, 187, 479), 0);  // nothing on the far side
}

TEST_F(CometScreen, FigureTailThenComaThenNucleus) {
  // A tail towards 0 degrees is drawn as two sectors, above and below the axis.
  DrawComet(320, 240, 3, 9, 6, 14, 40, 3, 0, 10);
  EXPECT_EQ(At(320, 240), 9);
  EXPECT_EQ(At(325, 240), 14);
  EXPECT_GT(CountIn(3, 330, 234, 360, 239), 0);
  EXPECT_GT(CountIn(3, 330, 241, 360, 246), 0);
  EXPECT_EQ(CountIn(3, 0, 0, 319, 479), 0);
  EXPECT_EQ(vt::GetColor(), 9);
  vt::ClearDevice();
  // At aphelion the coma and the tail are of radius 0: the nucleus alone.
  DrawComet(320, 240, 3, 9, 0, 14, 0, 3, 180, 10);
  EXPECT_EQ(At(320, 240), 9);
  EXPECT_EQ(CountIn(14, 310, 230, 330, 250), 0);
  EXPECT_EQ(CountIn(3, 310, 230, 330, 250), 0);
}

// The half orbit draws the frames E = 270..360 and 1..89 and stops there; each
// frame puts back the square saved under the last one, so only the last
// figure is left, over the picture as it was.
TEST_F(CometScreen, HalfOrbitFramesAndPutBack) {
  vt::SetColor(12);
  vt::Line(0, 245, 639, 245);  // a picture under the orbit
  std::vector<int> anomalies;
  CometRun run = HalfOrbitRun(1);
  run.stage = [&](const CometFrame& f) { anomalies.push_back(f.anomaly); };
  char key = 'x';
  MoveComet(run, 188, 245, 200, 150, key);
  ASSERT_EQ(anomalies.size(), 180u);
  EXPECT_EQ(anomalies.front(), 270);
  EXPECT_EQ(anomalies[90], 360);
  EXPECT_EQ(anomalies[91], 1);
  EXPECT_EQ(anomalies.back(), 89);
  EXPECT_EQ(key, 'x');  // no key came
  EXPECT_EQ(At(191, 95), 9);  // the nucleus at E = 89
  // The perihelion's square holds the picture again and no comet.
  EXPECT_EQ(CountIn(3, 330, 190, 450, 300), 0);
  EXPECT_EQ(CountIn(14, 330, 190, 450, 300), 0);
  EXPECT_EQ(CountIn(12, 330, 245, 450, 245), 121);
}

TEST(CometRuns, InstanceValues) {
  const CometRun full = FullOrbitRun(2), half = HalfOrbitRun(2), staged = StagedRun(3, nullptr);
  EXPECT_EQ(full.startAnomaly, 180);
  EXPECT_EQ(full.stopAnomaly, 0);
  EXPECT_EQ(half.startAnomaly, 270);
  EXPECT_EQ(half.stopAnomaly, 90);
  EXPECT_EQ(full.delayK * full.delayScale, 10);
  EXPECT_EQ(staged.startAnomaly, 180);
  EXPECT_EQ(staged.comaFactor, 5);
  EXPECT_EQ(staged.tailFactor, 4);
  EXPECT_EQ(staged.delayScale, 3);
}

}  // namespace
