// The Sun on a small sphere's circle, drawn in-process on the headless screen:
// where it stands, the square it saves and the picture put back under it.
#include <gtest/gtest.h>

#include <utility>

#include "vt/graph.h"
#include "vt/screen.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"

namespace {

using vt::Extended;

class SunOnCircle : public testing::Test {
 protected:
  void SetUp() override {
    int driver = vt::Detect, mode = 0;
    vt::InitGraph(driver, mode, "");
  }
  void TearDown() override { vt::CloseGraph(); }

  // The one pixel that DrawDiurnalCircle draws from an angle to itself.
  static std::pair<int, int> CirclePixel(int cx, int cy, int r, int angle, Extended lat, Extended dec, Extended h,
                                         Extended v) {
    vt::ClearDevice();
    vt::DrawDiurnalCircle(cx, cy, r, angle, angle, lat, dec, h, v, 13);
    const vt::Screen& s = vt::TheScreen();
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (s.Pixel(x, y) == 13) {
          vt::ClearDevice();
          return {x, y};
        }
    return {-1, -1};
  }

  static int CountIn(int color, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += vt::TheScreen().Pixel(x, y) == color;
    return n;
  }
};

TEST_F(SunOnCircle, StandsWhereTheDailyCircleIsDrawnAtThatAngle) {
  // The ecliptic inset (570, 80, 60; tilt 66.5; view 10, 20) at the Sun's
  // angles of the four seasons, and a main sphere seen edge-on.
  struct Case {
    int cx, cy, r, angle;
    Extended lat, h, v;
  };
  for (const Case& c : {Case{570, 80, 60, 90, 66.5L, 10, 20}, Case{570, 80, 60, 180, 66.5L, 10, 20},
                        Case{570, 80, 60, 0, 66.5L, 10, 20}, Case{570, 80, 60, -90, 66.5L, 10, 20},
                        Case{80, 110, 70, 45, 66.5L, 0, 0}, Case{319, 239, 150, 90, 0.05L, 10, 20}}) {
    const auto expected = CirclePixel(c.cx, c.cy, c.r, c.angle, c.lat, 0, c.h, c.v);
    int x = 0, y = 0;
    vt::ImageBuffer under;
    vt::sphere::DrawSunOnCircle(c.cx, c.cy, c.r, c.angle, c.lat, 0, c.h, c.v, 4, x, y, under);
    EXPECT_EQ(std::pair(x, y), expected) << "angle " << c.angle << " at " << c.cx << "," << c.cy;
  }
}

TEST_F(SunOnCircle, DiscOfRadiusThreeOverASavedSevenBySevenSquare) {
  // A picture under the Sun: a green field crossed by a white line.
  vt::SetFillStyle(vt::SolidFill, 2);
  vt::Bar(540, 50, 600, 110);
  vt::SetColor(15);
  vt::Line(540, 80, 600, 80);
  int x = 0, y = 0;
  vt::ImageBuffer under;
  vt::sphere::DrawSunOnCircle(570, 80, 60, 90, 66.5L, 0, 10, 20, 4, x, y, under);
  EXPECT_EQ(under.size(), vt::ImageSize(0, 0, 6, 6));
  EXPECT_EQ(vt::TheScreen().Pixel(x, y), 4);
  EXPECT_EQ(vt::TheScreen().Pixel(x + 3, y), 4);
  EXPECT_EQ(vt::TheScreen().Pixel(x, y - 3), 4);
  EXPECT_NE(vt::TheScreen().Pixel(x + 4, y), 4);
  EXPECT_NE(vt::TheScreen().Pixel(x + 3, y + 3), 4);  // a disc, not a square
  EXPECT_EQ(vt::GetColor(), 4);
  // Put back, the square holds the field and the line again.
  vt::sphere::EraseSunOnCircle(x, y, under);
  EXPECT_EQ(CountIn(4, 530, 40, 610, 120), 0);
  EXPECT_EQ(CountIn(15, 540, 80, 600, 80), 61);
  EXPECT_EQ(CountIn(2, 540, 50, 600, 110), 61 * 61 - 61);
}

TEST_F(SunOnCircle, YearFormSavesElevenByElevenUnderADiscOfRadiusFive) {
  const auto expected = CirclePixel(319, 239, 150, 90, 66.5L, 0, 10, 20);
  vt::SetFillStyle(vt::SolidFill, 3);
  vt::Bar(250, 60, 390, 120);
  int x = 0, y = 0;
  vt::ImageBuffer under;
  vt::sphere::DrawSunOnCircleInto(319, 239, 150, 90, 66.5L, 0, 10, 20, 4, x, y, under);
  EXPECT_EQ(std::pair(x, y), expected);
  EXPECT_EQ(under.size(), vt::ImageSize(0, 0, 10, 10));
  EXPECT_EQ(vt::TheScreen().Pixel(x + 5, y), 4);
  EXPECT_EQ(vt::TheScreen().Pixel(x - 5, y), 4);
  EXPECT_NE(vt::TheScreen().Pixel(x + 6, y), 4);
  vt::sphere::EraseSunOnCircle(x, y, under, vt::sphere::kYearSunRadius);
  EXPECT_EQ(CountIn(4, 240, 50, 400, 130), 0);
}

TEST(EclipticSunAngle, PlacedByRightAscensionHalvesToEven) {
  using vt::sphere::EclipticSunAngle;
  EXPECT_EQ(EclipticSunAngle(0), 180);   // March equinox
  EXPECT_EQ(EclipticSunAngle(6), 90);    // June solstice: the top of the circle
  EXPECT_EQ(EclipticSunAngle(12), 0);    // September equinox
  EXPECT_EQ(EclipticSunAngle(18), -90);  // December solstice
  EXPECT_EQ(EclipticSunAngle(1.0L / 30), 180);  // 15 x RA = 0.5 rounds to 0
  EXPECT_EQ(EclipticSunAngle(0.1L), 178);       // 1.5 rounds to 2
}

}  // namespace
