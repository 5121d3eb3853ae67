// Circles, arcs, ellipses and slices must keep their exact pixels whatever way
// they are rasterised: each case's picture is compared, by a hash of the whole
// screen, with the one recorded in conics_golden.txt. Set VT_WRITE_GOLDEN=1 to
// record the file anew (only when a change of the pictures is intended).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "vt/graph.h"
#include "vt/screen.h"

namespace vt {
namespace {

struct Shape {
  int kind;  // 0 circle, 1 arc, 2 ellipse, 3 pie slice, 4 sector, 5 filled ellipse
  int x, y, a0, a1, rx, ry, thick, pattern;
  std::string Text() const {
    std::ostringstream s;
    s << kind << ' ' << x << ' ' << y << ' ' << a0 << ' ' << a1 << ' ' << rx << ' ' << ry << ' ' << thick << ' '
      << pattern;
    return s.str();
  }
};

// Fixed cases at the edges of the rules, then seeded random ones; the clipped,
// degenerate and thick shapes are all in there.
std::vector<Shape> Cases() {
  std::vector<Shape> v = {
      {0, 319, 318, 0, 0, 250, 250, 0, 1},   {0, 320, 240, 0, 0, 0, 0, 0, 1},     {0, 320, 240, 0, 0, 1, 1, 1, 1},
      {0, 5, 5, 0, 0, 300, 300, 1, 1},        {0, 320, 240, 0, 0, 70000, 0, 0, 1}, {1, 319, 318, 0, 180, 252, 0, 1, 1},
      {1, 320, 240, 30, 30, 100, 0, 0, 1},    {1, 320, 240, -90, 90, 100, 0, 0, 1}, {1, 320, 240, 300, 400, 99, 0, 1, 1},
      {3, 320, 240, 20, 250, 150, 0, 0, 1},   {3, 320, 240, 0, 90, 50, 0, 1, 1},   {3, 100, 100, 0, 0, 30, 0, 0, 1},
      {3, 320, 240, 0, 360, 10, 0, 0, 1},     {3, 320, 240, 90, 89, 120, 0, 0, 9}, {3, 0, 0, 270, 360, 200, 0, 0, 11},
      {3, 639, 479, 180, 270, 80, 0, 1, 1},   {4, 320, 240, 330, 30, 80, 40, 0, 1}, {4, 320, 240, 45, 135, 0, 60, 0, 1},
      {4, 320, 240, 10, 350, 200, 1, 0, 1},   {2, 320, 240, 180, 360, 200, 50, 0, 1}, {5, 320, 240, 0, 0, 250, 20, 0, 1},
  };
  std::mt19937 rng(20261221);
  auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int i = 0; i < 300; ++i) {
    Shape s;
    s.kind = in(0, 5);
    s.x = in(-100, 740);
    s.y = in(-100, 580);
    s.a0 = in(-400, 400);
    s.a1 = in(-400, 400);
    if (in(0, 5) == 0) s.a1 = s.a0 + 360 * in(-1, 1);
    s.rx = in(0, 5) == 0 ? in(0, 3) : in(0, 320);
    s.ry = in(0, 5) == 0 ? in(0, 3) : in(0, 240);
    s.thick = in(0, 2) == 0;
    s.pattern = in(0, 11);
    v.push_back(s);
  }
  return v;
}

std::uint64_t Draw(const Shape& s) {
  ClearDevice();
  SetColor(4);
  SetFillStyle(s.pattern, 2);
  SetLineStyle(SolidLn, 0, s.thick ? ThickWidth : NormWidth);
  switch (s.kind) {
    case 0: Circle(s.x, s.y, s.rx); break;
    case 1: Arc(s.x, s.y, s.a0, s.a1, s.rx); break;
    case 2: Ellipse(s.x, s.y, s.a0, s.a1, s.rx, s.ry); break;
    case 3: PieSlice(s.x, s.y, s.a0, s.a1, s.rx); break;
    case 4: Sector(s.x, s.y, s.a0, s.a1, s.rx, s.ry); break;
    default: FillEllipse(s.x, s.y, s.rx, s.ry); break;
  }
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a over the whole screen
  for (std::uint8_t p : TheScreen().pixels) h = (h ^ p) * 1099511628211ULL;
  return h;
}

TEST(ConicPixels, EveryCaseKeepsItsRecordedPicture) {
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  ASSERT_EQ(GraphResult(), grOk);
  const std::string golden = std::string(VT_SOURCE_DIR) + "/platform/graphics/tests/conics_golden.txt";
  const std::vector<Shape> cases = Cases();
  if (const char* w = std::getenv("VT_WRITE_GOLDEN"); w && std::string(w) == "1") {
    std::ofstream out(golden);
    for (const Shape& s : cases) out << s.Text() << " " << std::hex << Draw(s) << std::dec << "\n";
    CloseGraph();
    GTEST_SKIP() << "recorded " << golden;
  }
  std::ifstream in(golden);
  ASSERT_TRUE(in) << golden;
  std::string line;
  std::size_t i = 0;
  while (std::getline(in, line) && i < cases.size()) {
    const std::string want = line.substr(line.rfind(' ') + 1);
    std::ostringstream got;
    got << std::hex << Draw(cases[i]);
    EXPECT_EQ(line.substr(0, line.rfind(' ')), cases[i].Text()) << "the cases changed; case " << i;
    EXPECT_EQ(got.str(), want) << "case " << i << ": " << cases[i].Text();
    ++i;
  }
  EXPECT_EQ(i, cases.size());
  CloseGraph();
}

}  // namespace
}  // namespace vt
