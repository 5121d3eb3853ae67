// The sphere view drawn into the headless screen and read back pixel by pixel.
#include "vt/sphereview.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "vt/graph.h"
#include "vt/headless.h"
#include "vt/screen.h"

namespace vt {
namespace {

class SphereView : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VT_BACKEND", "headless", 0);
    ASSERT_EQ(chdir(VT_BIN_DIR), 0);  // the font files sit beside the programs
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
  }
  void TearDown() override { CloseGraph(); }

  static int At(int x, int y) { return GetPixel(x, y); }
  static int CountIn(int x1, int y1, int x2, int y2, int color) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += At(x, y) == color;
    return n;
  }
  static int CountLit() {
    int n = 0;
    for (auto p : TheScreen().pixels) n += p != 0;
    return n;
  }
  static int CountColor(int color) {
    return static_cast<int>(std::count(TheScreen().pixels.begin(), TheScreen().pixels.end(), color));
  }
  static std::vector<std::uint8_t> Pixels() { return TheScreen().pixels; }
  static void Clear() { ClearDevice(); }
};

// ---- Projection --------------------------------------------------------------

TEST_F(SphereView, ProjectsCardinalPointsForTheWorkedViews) {
  struct Case {
    Extended h, v;
    int cx, cy, r;
    Extended x, y;  // a horizon point
    int sx, sy;
  };
  const Case cases[] = {
      {0, 0, 300, 200, 100, 100, 0, 300, 200},    // East onto the centre
      {0, 0, 300, 200, 100, 0, -100, 200, 200},   // North to the left
      {90, 0, 300, 200, 100, 100, 0, 400, 200},   // East on the right
      {10, 20, 570, 80, 60, 0, -60, 511, 76},     // North
      {10, 20, 570, 80, 60, 60, 0, 580, 60},      // East
  };
  for (const auto& c : cases) {
    Extended sa, ca, se, ce;
    SetViewAngles(c.h, c.v, sa, ca, se, ce);
    int depth = 7, sx = 0, sy = 0;
    ProjectPoint(c.cx, c.cy, c.x, c.y, 0, sa, ca, se, ce, depth, sx, sy);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(sx, c.sx) << "h=" << static_cast<double>(c.h) << " point " << static_cast<double>(c.x);
    EXPECT_EQ(sy, c.sy) << "h=" << static_cast<double>(c.h) << " point " << static_cast<double>(c.x);
  }
  // The same points by azimuth and zenith distance, which also sets the view globals.
  int sx = 0, sy = 0;
  HorizontalToScreen(570, 80, 60, 0, 90, 10, 20, 0, sx, sy);
  EXPECT_EQ(sx, 511);
  EXPECT_EQ(sy, 76);
  HorizontalToScreen(570, 80, 60, 90, 90, 10, 20, 0, sx, sy);
  EXPECT_EQ(sx, 580);
  EXPECT_EQ(sy, 60);
  EXPECT_NEAR(static_cast<double>(ViewSinAz), std::sin(-10 * M_PI / 180), 1e-15);
  EXPECT_NEAR(static_cast<double>(ViewCosEl), std::cos(20 * M_PI / 180), 1e-15);
  HorizontalToScreen(570, 80, 60, 123, 0, 10, 20, 0, sx, sy);  // the zenith
  EXPECT_EQ(sx, 570);
  EXPECT_EQ(sy, 80 - 56);  // 60 cos 20 = 56.38
}

TEST_F(SphereView, ProjectionRoundsHalvesToEven) {
  int depth, sx, sy;
  // sinAz = -1, cosAz = 0, sinEl = 0, cosEl = 1: sx = cx + Round(x), sy = cy - Round(z).
  ProjectPoint(100, 100, 2.5L, 0, -1.5L, -1, 0, 0, 1, depth, sx, sy);
  EXPECT_EQ(sx, 102);
  EXPECT_EQ(sy, 102);
  ProjectPoint(100, 100, 3.5L, 0, 0.5L, -1, 0, 0, 1, depth, sx, sy);
  EXPECT_EQ(sx, 104);
  EXPECT_EQ(sy, 100);
}

TEST_F(SphereView, CardinalPointsDrawTheHorizonDiameters) {
  DrawCardinalPoints(570, 80, 60, 15, 10, 20);
  for (auto [x, y] : {std::pair{511, 76}, {580, 60}, {629, 84}})  // North, East, South
    EXPECT_EQ(At(x, y), 15) << x << "," << y;
  EXPECT_EQ(At(570, 80), 15);  // both diameters cross at the centre
  EXPECT_GT(CountIn(565, 45, 610, 58, 15), 0);  // "Leste" at East + (-15, -15)
}

// ---- Circles -----------------------------------------------------------------

TEST_F(SphereView, DiurnalCircleDrawsFirstPointInGivenColourAndTheRestInCurrentColour) {
  // A single point (start = end, as for a Sun that does not rise) stays in the colour passed.
  SetColor(4);
  DrawDiurnalCircle(300, 240, 100, 90, 90, -23.5L, 10, 30, 20, 14);
  EXPECT_EQ(CountLit(), 1);
  EXPECT_EQ(CountColor(14), 1);
  // A path: its first pixel is overdrawn by the first line, all in the current colour.
  Clear();
  SetColor(4);
  DrawDiurnalCircle(300, 240, 100, 0, 180, -23.5L, 10, 30, 20, 14);
  EXPECT_GT(CountLit(), 100);
  EXPECT_EQ(CountLit(), CountColor(4));
  // Nothing when the start is past the end.
  Clear();
  DrawDiurnalCircle(300, 240, 100, 91, 90, -23.5L, 10, 30, 20, 14);
  EXPECT_EQ(CountLit(), 0);
}

TEST_F(SphereView, DiurnalCircleTakesLatitudesNearTheEquatorAsMinusOneHundredth) {
  SetColor(7);
  DrawDiurnalCircle(300, 240, 100, 0, 360, -0.01L, 0, 90, 0, 7);
  const auto reference = Pixels();
  // Seen from the South the equator stands up through East, the zenith and West.
  EXPECT_EQ(At(400, 240), 7);
  EXPECT_EQ(At(300, 140), 7);
  EXPECT_EQ(At(200, 240), 7);
  for (Extended lat : {0.0L, 0.05L, -0.0999L}) {
    Clear();
    SetColor(7);
    DrawDiurnalCircle(300, 240, 100, 0, 360, lat, 0, 90, 0, 7);
    EXPECT_TRUE(Pixels() == reference) << "latitude " << static_cast<double>(lat);
  }
}

TEST_F(SphereView, DiurnalCircleAtLatitude90AndDeclination0IsTheHorizon) {
  SetColor(2);
  DrawDiurnalCircle(319, 318, 250, 0, 360, 90, 0, 30, 25, 2);
  for (Extended az : {0, 45, 90, 135, 180, 225, 270, 315}) {
    int sx, sy;
    HorizontalToScreen(319, 318, 250, az, 90, 30, 25, 0, sx, sy);
    EXPECT_EQ(At(sx, sy), 2) << "azimuth " << static_cast<double>(az);
  }
  EXPECT_EQ(At(319, 318 - 250), 0);  // nothing at the zenith
}

TEST_F(SphereView, VerticalCircleMarksTheZenithAtZeroAnd360) {
  struct Case {
    int start, end;
    bool zenithDot;
  };
  for (const Case c : {Case{0, 360, true}, Case{-90, 90, true}, Case{1, 360, true}, Case{1, 359, false}}) {
    Clear();
    SetColor(9);
    SetFillStyle(SolidFill, 9);
    // The meridian seen face-on from the West: zenith up, South on the right.
    DrawVerticalCircle(300, 240, 100, c.start, c.end, 180, 0, 0, 9);
    EXPECT_EQ(At(400, 240), 9) << c.start;  // South (t = 90)
    EXPECT_EQ(At(300, 142), c.zenithDot ? 9 : 0) << c.start;  // inside the dot of radius 3
    EXPECT_EQ(At(200, 240), c.end >= 270 || c.start <= -90 ? 9 : 0) << c.start;  // North (t = 270, -90)
    EXPECT_EQ(At(300, 340), c.end >= 180 ? 9 : 0) << c.start;  // nadir (t = 180)
  }
  // A single point keeps the colour passed, with the dot in the current colour.
  Clear();
  SetColor(9);
  DrawVerticalCircle(300, 240, 100, 90, 90, 180, 0, 0, 12);
  EXPECT_EQ(At(400, 240), 12);
  EXPECT_EQ(CountLit(), 1);
}

TEST_F(SphereView, StarOnCircleIsADiscAtTheCirclesPoint) {
  DrawDiurnalCircle(570, 80, 60, 120, 120, 66.5L, 0, 10, 20, 7);
  int x = -1, y = -1;
  for (int i = 0; i < kGraphWidth * kGraphHeight; ++i)
    if (TheScreen().pixels[i] == 7) x = i % kGraphWidth, y = i / kGraphWidth;
  ASSERT_GE(x, 0);
  Clear();
  DrawStarOnCircle(570, 80, 60, 120, 66.5L, 0, 10, 20, 4);
  EXPECT_EQ(CountIn(x - 3, y - 3, x + 3, y + 3, 4), CountLit());
  EXPECT_EQ(At(x, y), 4);
  EXPECT_EQ(At(x, y - 2), 4);
  EXPECT_EQ(At(x + 2, y), 4);
  EXPECT_EQ(GetColor(), 4);
}

// ---- Figures -----------------------------------------------------------------

TEST_F(SphereView, EarthObserverAtMinus23AndAHalf) {
  headless::SetKeyScript("ab");  // one key for each caption
  DrawEarthObserver(40, 60, 35, -23.5L);
  EXPECT_EQ(headless::RemainingKeys(), "");
  // Foot (72, 74): the horizon (thick, green) runs through it from (65, 90) to (79, 58).
  for (auto [x, y] : {std::pair{72, 74}, {65, 90}, {79, 58}}) EXPECT_EQ(At(x, y), 2) << x << "," << y;
  EXPECT_NE(At(65, 93), 2);
  EXPECT_NE(At(79, 55), 2);
  EXPECT_EQ(At(56, 67), 4);  // the radius from the centre to the foot
  EXPECT_TRUE(At(76, 76) == 14 || At(77, 76) == 14);  // the body from foot to head
  // Head (81, 78): a disc of radius 2 outlined in yellow.
  EXPECT_EQ(At(81, 80), 14);
  EXPECT_EQ(At(81, 81), 0);
  EXPECT_TRUE(At(81, 78) == 9 || At(81, 78) == 14);
  // The label at (84, 55), compared with the same text drawn alone.
  std::vector<int> label;
  for (int y = 55; y < 63; ++y)
    for (int x = 84; x < 84 + 72; ++x) label.push_back(At(x, y) == 2);
  EXPECT_EQ(CountIn(70, 87, 141, 94, 2), 0);  // not at the northern latitudes' place
  Clear();
  SetColor(2);
  OutTextXY(84, 55, "Horizonte");
  std::vector<int> alone;
  for (int y = 55; y < 63; ++y)
    for (int x = 84; x < 84 + 72; ++x) alone.push_back(At(x, y) == 2);
  EXPECT_EQ(label, alone);
  EXPECT_GT(std::count(alone.begin(), alone.end(), 1), 0);
}

TEST_F(SphereView, EquatorDiscFillsThePlaneSeenFrom10And20) {
  DrawEquatorDisc(570, 80, 60);
  EXPECT_EQ(At(570, 80), 14);       // the plane
  EXPECT_EQ(At(570 + 40, 80), 14);
  EXPECT_EQ(At(570, 80 - 35), 0);   // above the flattened plane, inside the sphere
  EXPECT_EQ(At(570, 80 - 60), 1);   // the outline
  EXPECT_EQ(CircleLat, 90);
  EXPECT_EQ(CircleColor, 14);
}

TEST_F(SphereView, GnomonShadowLengthAndDirection) {
  // Seen from straight above with h = 0: screen (cx + y, cy - x). The routine
  // uses these globals as they stand.
  SetViewAngles(0, 90, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl);
  struct Case {
    Extended latitude, hourAngle, declination;
    int maxLength;
    Extended length;
  };
  const Case cases[] = {
      {-23.5L, 0, 21.5L, 100, 20},  // zenith distance 45, Sun to the North: shadow to the South
      {-23.5L, 180, 0, 100, 20 * std::fabs(std::tan(156.5L * M_PI / 180))},  // below the horizon
      {-23.5L, 180, 0, 5, 4},       // capped at maxLength - 1
      {0, 90, 0, 60, 59},           // on the horizon the tangent is huge
  };
  for (const auto& c : cases) {
    Clear();
    int sx = 0, sy = 0;
    DrawGnomonShadow(300, 240, c.maxLength, 20, c.latitude, c.hourAngle, c.declination, sx, sy);
    EXPECT_NEAR(std::hypot(sx - 300, sy - 240), static_cast<double>(c.length), 0.75)
        << static_cast<double>(c.hourAngle) << " " << c.maxLength;
    EXPECT_EQ(At(sx, sy), 8);
    EXPECT_EQ(At(300, 240), 8);
  }
  int sx = 0, sy = 0;
  DrawGnomonShadow(300, 240, 100, 20, -23.5L, 0, 21.5L, sx, sy);
  EXPECT_EQ(sx, 320);  // +Y, the South
  EXPECT_EQ(sy, 240);
}

TEST_F(SphereView, DateBoxTexts) {
  struct Case {
    Extended day, month;
    const char* text;
  };
  const Case cases[] = {
      {21, 3, "Data 21 Mar"}, {5, 12, "Data  5 Dez"}, {1.9L, 1.5L, "Data  1 Jan"},
      {5, 13, "Data  5 ???"}, {5, 0, "Data  5 ???"},  {5, -3, "Data  5 ???"},
      {31, 1e30L, "Data 31 ???"},
  };
  for (const auto& c : cases) {
    for (int where = 0; where < 2; ++where) {
      const int x = where ? 10 : 525, y = where ? 200 : 6;
      Clear();
      SetFillStyle(SolidFill, 11);
      Bar(x, y, x + 90, y + 8);
      SetColor(0);
      OutTextXY(x + 2, y + 1, c.text);
      const auto expected = Pixels();
      Clear();
      SetColor(5);
      ViewDay = c.day;
      ViewMonth = c.month;
      if (where)
        DrawDateBoxAt(x, y);
      else
        DrawDateBox();
      EXPECT_TRUE(Pixels() == expected) << c.text << " at " << x;
      EXPECT_EQ(At(x + 90, y + 8), 11);
      EXPECT_EQ(At(x + 91, y), 0);
    }
  }
}

}  // namespace
}  // namespace vt
