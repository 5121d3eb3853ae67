// The upright star, drawn in-process on the headless screen.
#include <gtest/gtest.h>

#include "vt/graph.h"
#include "vt/screen.h"
#include "vt/spherecommon.h"

namespace {

TEST(UprightStar, FivePointsFromTheRightAndFilled) {
  int driver = vt::Detect, mode = 0;
  vt::InitGraph(driver, mode, "");
  vt::sphere::DrawUprightStar(50, 50, 3, 5, 9);
  const vt::Screen& s = vt::TheScreen();
  // The points at 0 and 72 degrees (outer radius 5), the notch at 180 degrees
  // (inner radius 3): unlike the ten-vertex star there is no point to the left.
  EXPECT_EQ(s.Pixel(55, 50), 9);
  EXPECT_EQ(s.Pixel(52, 45), 9);
  EXPECT_EQ(s.Pixel(47, 50), 9);
  EXPECT_EQ(s.Pixel(46, 50), 0);
  EXPECT_EQ(s.Pixel(45, 50), 0);
  EXPECT_EQ(s.Pixel(50, 50), 9);  // filled
  EXPECT_EQ(s.Pixel(56, 50), 0);
  EXPECT_EQ(vt::GetColor(), 9);
  vt::CloseGraph();
}

}  // namespace
