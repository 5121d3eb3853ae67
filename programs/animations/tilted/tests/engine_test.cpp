// The projected-circle engine drawn in-process on the headless screen: the
// equator ellipse and its edge table, the halves, the far half's skip rule,
// mirrored tilts, the node line, the Sun stepping on one half, the latitude
// that leaves no points, and the table's bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "vt/graph.h"
#include "vt/headless.h"
#include "vt/screen.h"
#include "vt/tilted.h"

namespace {

using namespace vt;
using namespace vt::tilted;
using Pixels = std::set<std::pair<int, int>>;

class TiltedEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    table.Clear();
    seasons.arithmetic = CircleArithmetic::Real48;
    seasons.centreX = 150;
    seasons.centreY = 180;
    seasons.edgeTable = &table;
    headless::ClearDelays();
  }
  void TearDown() override { CloseGraph(); }

  static Pixels Of(int color) {
    Pixels p;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (TheScreen().Pixel(x, y) == color) p.insert({x, y});
    return p;
  }

  EdgeTable table;
  CircleVariant seasons;
};

TEST_F(TiltedEngine, EquatorEllipseAndItsEdgeTable) {
  DrawProjectedCircle(seasons, 100, 90, 0, Real48(0.96), 2, 'C');
  const Pixels p = Of(2);
  int minX = 640, maxX = -1;
  for (auto [x, y] : p) minX = std::min(minX, x), maxX = std::max(maxX, x);
  EXPECT_EQ(minX, 50);
  EXPECT_EQ(maxX, 250);
  EXPECT_EQ(TheScreen().Pixel(150, 152), 2);  // far half, half-height 28
  EXPECT_EQ(TheScreen().Pixel(150, 208), 2);  // near half
  EXPECT_EQ(table.At(150), 28);
  EXPECT_EQ(table.At(50), 0);
  EXPECT_EQ(table.At(250), 0);
  EXPECT_EQ(table.At(100), 24);  // 28 Sqrt(1 - 1/4) = 24.2
  for (int x : {0, 49, 251, 640}) EXPECT_EQ(table.At(x), 0) << x;
  EXPECT_EQ(GetColor(), 2);
  // Two waits per cross position when the variant waits after each point.
  seasons.pointDelay = true;
  seasons.pointDelayMs = 5;
  headless::ClearDelays();
  DrawProjectedCircle(seasons, 100, 90, 0, Real48(0.96), 2, 'C');
  EXPECT_EQ(headless::Delays().size(), 402u);
  EXPECT_TRUE(std::all_of(headless::Delays().begin(), headless::Delays().end(), [](unsigned d) { return d == 5; }));
}

TEST_F(TiltedEngine, EachModeDrawsItsHalfAndOnlyTheEquatorCallFillsTheTable) {
  DrawProjectedCircle(seasons, 100, 90, 0, Real48(0.96), 2, 'F');
  Pixels near = Of(2);
  ASSERT_FALSE(near.empty());
  EXPECT_TRUE(std::all_of(near.begin(), near.end(), [](auto p) { return p.second >= 180; }));
  EXPECT_EQ(table.At(150), 0);
  ClearDevice();
  DrawProjectedCircle(seasons, 100, 90, 0, Real48(0.96), 2, 'T');
  Pixels far = Of(2);
  ASSERT_FALSE(far.empty());
  EXPECT_TRUE(std::all_of(far.begin(), far.end(), [](auto p) { return p.second <= 180; }));
  EXPECT_EQ(table.At(150), 0);
  // Another circle in mode "C" leaves the table alone.
  DrawProjectedCircle(seasons, 100, 67, 0, Real48(0.96), 4, 'C');
  EXPECT_EQ(table.At(150), 0);
}

// The far half over a light-green (or white) area: a segment ending on the
// area is left out when it steps at most 2 pixels across, drawn when longer.
TEST_F(TiltedEngine, FarHalfSkipsItsSkipColoursButForLongSteps) {
  struct Case {
    int area;
    bool skipWhite;
    bool skipped;
  };
  for (const Case c : {Case{10, false, true}, Case{15, false, false}, Case{15, true, true}, Case{10, true, true}}) {
    ClearDevice();
    SetFillStyle(SolidFill, c.area);
    Bar(0, 0, 639, 479);
    CircleVariant v = seasons;
    v.skipWhite = c.skipWhite;
    v.edgeTable = nullptr;
    DrawProjectedCircle(v, 100, 90, 0, Real48(0.96), 4, 'C');
    // The middle of the far half steps 1 pixel across: left out or drawn.
    EXPECT_EQ(TheScreen().Pixel(150, 152) == 4, !c.skipped) << c.area << " " << c.skipWhite;
    // The near half is drawn over any colour.
    EXPECT_EQ(TheScreen().Pixel(150, 208), 4);
  }
}

TEST_F(TiltedEngine, LongFarStepsOverTheAreaAreDrawn) {
  // A view factor that puts the far points 3 pixels apart across near the ends.
  CircleVariant v = seasons;
  v.edgeTable = nullptr;
  SetFillStyle(SolidFill, 10);
  Bar(0, 0, 639, 479);
  DrawProjectedCircle(v, 100, 0, 0, Real48(0.96), 4, 'T');  // axis to the left: the ellipse stands upright
  const ProjectedCircle circle(v, 100, 0, 0, Real48(0.96));
  int longSteps = 0;
  for (long i = -99; i <= 100; ++i) {
    const Point a = circle.At(Half::Far, i - 1), b = circle.At(Half::Far, i);
    if (std::labs(b.x - a.x) > 2) {
      ++longSteps;
      EXPECT_EQ(TheScreen().Pixel(b.x, b.y), 4) << i;
    } else if (i == 100 || std::labs(circle.At(Half::Far, i + 1).x - b.x) <= 2) {
      EXPECT_EQ(TheScreen().Pixel(b.x, b.y), 10) << i;  // (a long step's line starts on it)
    }
  }
  EXPECT_GT(longSteps, 0);
}

TEST_F(TiltedEngine, OppositeTiltsMirrorEachOtherAndTheFarHalfIsUpperInBoth) {
  CircleVariant v = seasons;
  v.edgeTable = nullptr;
  for (const int tilt : {67, -67}) {
    const ProjectedCircle c(v, 100, tilt, 0, Real48(0.96));
    for (long i = -100; i <= 100; ++i) EXPECT_LE(c.At(Half::Far, i).y, c.At(Half::Near, i).y) << tilt << " " << i;
  }
  DrawProjectedCircle(v, 100, 67, 0, Real48(0.96), 4, 'C');
  const Pixels up = Of(4);
  ClearDevice();
  DrawProjectedCircle(v, 100, -67, 0, Real48(0.96), 4, 'C');
  const Pixels down = Of(4);
  // Mirrored about the centre's row, within a pixel of rounding.
  for (auto [x, y] : up) {
    bool near = false;
    for (int dx = -1; dx <= 1 && !near; ++dx)
      for (int dy = -1; dy <= 1 && !near; ++dy) near = down.count({x + dx, 2 * 180 - y + dy}) > 0;
    EXPECT_TRUE(near) << x << "," << y;
  }
  // With the axis up-left (67) the ellipse rises to the right; with the axis
  // down-left (-67) it rises to the left.
  const auto byRow = [](auto a, auto b) { return a.second < b.second; };
  EXPECT_GT(std::min_element(up.begin(), up.end(), byRow)->first, 150);
  EXPECT_LT(std::min_element(down.begin(), down.end(), byRow)->first, 150);
}

TEST_F(TiltedEngine, NodeLineJoinsTheCrossingsOfTheEquator) {
  DrawProjectedCircle(seasons, 75, 90, 0, Real48(0.96), 2, 'C');
  ClearDevice();
  DrawNodeLine(seasons, 75, 67, 0, Real48(0.96), 4);
  const Pixels line = Of(4);
  EXPECT_GT(line.size(), 20u);
  // A vertical axis draws nothing, and so does a circle that meets the
  // equator's outline on one half only (the equator of a sphere moved aside).
  for (const int tilt : {90, -90}) {
    ClearDevice();
    DrawNodeLine(seasons, 75, tilt, 0, Real48(0.96), 4);
    EXPECT_TRUE(Of(4).empty()) << tilt;
  }
}

// With edges that only the near half meets, nothing; with one edge on each
// half, the line between them.
TEST_F(TiltedEngine, NodeLineNeedsAMeetingOnBothHalves) {
  const ProjectedCircle c(seasons, 75, 67, 0, Real48(0.96));
  const Point nearPoint = SunPosition(c, Half::Near, -30);
  const Point farPoint = SunPosition(c, Half::Far, -30);
  ASSERT_GT(nearPoint.y, 182);
  for (long x = 0; x <= EdgeTable::kLastColumn; ++x) table.Set(x, 1000);  // edges no point meets
  table.Set(nearPoint.x, nearPoint.y - 180);
  DrawNodeLine(seasons, 75, 67, 0, Real48(0.96), 4);
  EXPECT_TRUE(Of(4).empty());
  ASSERT_LT(farPoint.y, 178);
  table.Set(farPoint.x, 180 - farPoint.y);
  DrawNodeLine(seasons, 75, 67, 0, Real48(0.96), 4);
  EXPECT_EQ(TheScreen().Pixel(nearPoint.x, nearPoint.y), 4);
  EXPECT_EQ(TheScreen().Pixel(farPoint.x, farPoint.y), 4);
}

TEST_F(TiltedEngine, SunStopsAtTheFirstCrossingOfTheNearHalf) {
  DrawProjectedCircle(seasons, 75, 90, 0, Real48(0.96), 2, 'C');
  const ProjectedCircle sun(seasons, 73, 67, 0, Real48(0.96));
  long firstCrossing = 0;
  for (long i = -73; i <= 73 && !firstCrossing; ++i)
    if (IsEquatorCrossing(seasons, Half::Near, SunPosition(sun, Half::Near, i))) firstCrossing = i;
  ASSERT_NE(firstCrossing, 0);
  ClearDevice();
  headless::SetKeyScript("q");
  headless::ClearDelays();
  char key = 0;
  MoveSunOnCircle(seasons, 73, 67, 0, Real48(0.96), 14, 'F', 100, key);
  EXPECT_EQ(key, 'Q');
  EXPECT_EQ(headless::Delays().size(), static_cast<std::size_t>(firstCrossing + 73 + 1));
  const Point p = SunPosition(sun, Half::Near, firstCrossing);
  EXPECT_EQ(TheScreen().Pixel(p.x, p.y), 14);  // left drawn (solid: on the outline)
  // Only that one Sun is on the screen: everything else was put back.
  for (auto [x, y] : Of(14)) EXPECT_LE(std::abs(x - p.x) + std::abs(y - p.y), 10);
}

TEST_F(TiltedEngine, SunOnTheFarHalfRunsToTheEndAndStaysAtEachCrossing) {
  DrawProjectedCircle(seasons, 75, 90, 0, Real48(0.96), 2, 'C');
  const ProjectedCircle sun(seasons, 73, 67, 0, Real48(0.96));
  std::vector<Point> stays;
  for (long i = -73; i <= 73; ++i) {
    const Point p = SunPosition(sun, Half::Far, i);
    if (i == 73 || IsEquatorCrossing(seasons, Half::Far, p)) stays.push_back(p);
  }
  ASSERT_GE(stays.size(), 2u);
  ClearDevice();
  headless::ClearDelays();
  char key = 'x';
  MoveSunOnCircle(seasons, 73, 67, 0, Real48(0.96), 14, 'T', 100, key);
  EXPECT_EQ(key, 'x');
  EXPECT_EQ(headless::Delays().size(), 147u);
  EXPECT_EQ(headless::Delays().front(), 2u);
  for (const Point p : stays) EXPECT_EQ(TheScreen().Pixel(p.x + 5, p.y), 14) << p.x << "," << p.y;
}

// The Sun is solid above the equator's outline and hollow below it.
TEST_F(TiltedEngine, SunIsSolidNorthOfTheEquatorAndHollowSouthOfIt) {
  DrawProjectedCircle(seasons, 100, 90, 0, Real48(0.96), 2, 'C');
  ClearDevice();
  SetColor(14);
  SetFillStyle(SolidFill, 14);
  ImageBuffer under;
  DrawSunAt(seasons, Half::Near, {60, 218}, under);  // below the near edge
  EXPECT_EQ(TheScreen().Pixel(60, 218), 0);
  EXPECT_EQ(TheScreen().Pixel(65, 218), 14);
  DrawSunAt(seasons, Half::Near, {240, 142}, under);  // above it
  EXPECT_EQ(TheScreen().Pixel(240, 142), 14);
  RestoreSunSquare({240, 142}, under);
  EXPECT_EQ(TheScreen().Pixel(240, 142), 0);
}

TEST_F(TiltedEngine, LatitudeNinetyDrawsNothing) {
  for (const int lat : {90, -90}) {
    const ProjectedCircle c(seasons, 100, 90, lat, Real48(0.96));
    EXPECT_TRUE(c.Empty());
    DrawProjectedCircle(seasons, 100, 90, lat, Real48(0.96), 4, 'C');
    DrawNodeLine(seasons, 100, 67, lat, Real48(0.96), 4);
    char key = 0;
    MoveSunOnCircle(seasons, 100, 67, lat, Real48(0.96), 14, 'F', 100, key);
    EXPECT_EQ(GetColor(), 14);
  }
  EXPECT_TRUE(Of(4).empty());
  EXPECT_TRUE(Of(14).empty());
}

TEST(TiltedEdgeTable, ReadsOutsideGiveZeroAndWritesAreIgnored) {
  EdgeTable t;
  t.Set(-1, 7);
  t.Set(641, 7);
  t.Set(640, 9);
  t.Set(0, 3);
  EXPECT_EQ(t.At(-1), 0);
  EXPECT_EQ(t.At(641), 0);
  EXPECT_EQ(t.At(640), 9);
  EXPECT_EQ(t.At(0), 3);
  // A circle whose ends run off the screen writes only the columns it may.
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  CircleVariant v;
  v.centreX = 600;
  v.centreY = 240;
  v.edgeTable = &t;
  t.Clear();
  DrawProjectedCircle(v, 100, 90, 0, Real48(0.96), 2, 'C');
  EXPECT_EQ(t.At(600), 28);
  EXPECT_EQ(t.At(640), 26);  // the last column kept: 28 Sqrt(1 - 0.4^2) = 25.7
  CloseGraph();
}

}  // namespace
