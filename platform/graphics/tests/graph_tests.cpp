// The drawing layer, read back from the screen's pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vt/graph.h"
#include "vt/screen.h"

namespace vt {
namespace {

constexpr int W = 640, H = 480;

int Px(int x, int y) { return TheScreen().Pixel(x, y); }

struct Box {
  int left = W, top = H, right = -1, bottom = -1;
  int count = 0;
  bool Empty() const { return count == 0; }
};

// The bounding box of the pixels of a colour (any non-zero colour with -1).
Box BoxOf(int color) {
  Box b;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int p = Px(x, y);
      if (color < 0 ? p == 0 : p != color) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
      ++b.count;
    }
  return b;
}

int Count(int color) { return static_cast<int>(std::count(TheScreen().pixels.begin(), TheScreen().pixels.end(), color)); }

// The pixel at an angle (degrees, counter-clockwise, y up) and radius from a centre.
std::pair<int, int> Polar(int cx, int cy, double deg, double r) {
  double a = deg * M_PI / 180;
  return {cx + static_cast<int>(std::lround(r * std::cos(a))), cy - static_cast<int>(std::lround(r * std::sin(a)))};
}

// Whether any pixel of a colour lies within distance 1 of a point.
bool Near(std::pair<int, int> p, int color) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int x = p.first + dx, y = p.second + dy;
      if (x >= 0 && y >= 0 && x < W && y < H && Px(x, y) == color) return true;
    }
  return false;
}

class Graph : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk) << "the font files must be in the working directory (build/bin)";
  }
  void TearDown() override { CloseGraph(); }
};

// ---------------------------------------------------------------- start-up

TEST_F(Graph, StartsInTheDocumentedState) {
  EXPECT_EQ(TheScreen().mode, VideoMode::Graphics);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  EXPECT_EQ(GetMaxColor(), 15);
  std::uint16_t xa = 0, ya = 0;
  GetAspectRatio(xa, ya);
  EXPECT_EQ(xa, ya);
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(GetBkColor(), 0);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
  EXPECT_EQ(TextHeight("A"), 8);  // font 0, size 1
  EXPECT_EQ(TextWidth("AB"), 16);
  Bar(0, 0, 3, 3);  // solid white fill
  EXPECT_EQ(Px(3, 3), 15);
  EXPECT_EQ(Count(0), W * H - 16);
}

TEST_F(Graph, RestartResetsTheState) {
  SetColor(4);
  SetFillStyle(WideDotFill, 2);
  SetLineStyle(DottedLn, 0, ThickWidth);
  SetTextStyle(TriplexFont, HorizDir, 5);
  SetTextJustify(CenterText, CenterText);
  MoveTo(50, 60);
  PutPixel(5, 5, 9);
  SetBkColor(3);
  CloseGraph();
  EXPECT_EQ(TheScreen().mode, VideoMode::Text);
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(mode, VGAHi);
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(GetBkColor(), 0);
  EXPECT_EQ(TheScreen().palette[0], 0);
  EXPECT_EQ(Px(5, 5), 0);
  EXPECT_EQ(GetX(), 0);
  Line(10, 10, 20, 10);  // solid, thin
  EXPECT_EQ(BoxOf(15).count, 11);
  EXPECT_EQ(TextHeight("A"), 8);
}

TEST(GraphStart, MissingFontFilesGiveFileNotFoundAndKeepTheTextMode) {
  namespace fs = std::filesystem;
  const fs::path home = fs::current_path();
  const fs::path empty = fs::temp_directory_path() / ("vt_graph_empty_" + std::to_string(::getpid()));
  fs::create_directories(empty);
  fs::current_path(empty);
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  EXPECT_EQ(TheScreen().mode, VideoMode::Text);
  EXPECT_EQ(driver, grFileNotFound);
  EXPECT_EQ(GraphResult(), grFileNotFound);
  EXPECT_EQ(GraphResult(), grOk);  // reading the result resets it
  EXPECT_EQ(GraphErrorMsg(grFileNotFound), "Device driver file not found (cp850-8x8.psf.gz)");

  // A directory written the DOS way, with backslashes, is found.
  std::string dosPath = home.string();
  std::replace(dosPath.begin(), dosPath.end(), '/', '\\');
  driver = Detect;
  InitGraph(driver, mode, dosPath);
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(TheScreen().mode, VideoMode::Graphics);
  CloseGraph();

  // One stroked font missing is also "not found", and names that file.
  for (const char* f : {"cp850-8x8.psf.gz", "rowmant.jhf", "rowmans.jhf", "futuram.jhf"})
    fs::copy_file(home / f, empty / f);
  driver = Detect;
  InitGraph(driver, mode, "");
  EXPECT_EQ(GraphResult(), grFileNotFound);
  EXPECT_EQ(GraphErrorMsg(grFileNotFound), "Device driver file not found (gothgbt.jhf)");

  // A file that is not a font is another start-up error.
  std::ofstream(empty / "gothgbt.jhf") << "not a font\n";
  driver = Detect;
  InitGraph(driver, mode, "");
  EXPECT_EQ(GraphResult(), grInvalidFont);
  EXPECT_EQ(TheScreen().mode, VideoMode::Text);

  fs::current_path(home);
  fs::remove_all(empty);
}

TEST(GraphStart, ErrorTexts) {
  const std::pair<int, const char*> cases[] = {
      {grOk, "No error"},
      {grNotDetected, "Graphics hardware not detected"},
      {grInvalidMode, "Invalid graphics mode for selected driver"},
      {grError, "Graphics error"},
      {grInvalidFontNum, "Invalid font number"},
  };
  for (auto [code, text] : cases) EXPECT_EQ(GraphErrorMsg(code), text) << code;
  EXPECT_FALSE(GraphErrorMsg(-99).empty());
}

TEST_F(Graph, BackgroundColourIsAPaletteRemap) {
  PutPixel(10, 10, 4);
  SetBkColor(7);
  EXPECT_EQ(GetBkColor(), 7);
  EXPECT_EQ(TheScreen().palette[0], 7);
  EXPECT_EQ(TheScreen().palette[4], 4);
  EXPECT_EQ(Px(10, 10), 4);
  EXPECT_EQ(Px(11, 10), 0);  // pixels keep index 0
  MoveTo(5, 5);
  ClearDevice();
  EXPECT_EQ(Count(0), W * H);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(TheScreen().palette[0], 7);
}

// ---------------------------------------------------------------- lines

// Bresenham's pixels of a line, one step at a time over its whole length.
std::set<std::pair<int, int>> ReferenceLine(long long x1, long long y1, long long x2, long long y2) {
  std::set<std::pair<int, int>> out;
  bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  long long M1 = xMajor ? x1 : y1, m1 = xMajor ? y1 : x1, M2 = xMajor ? x2 : y2, m2 = xMajor ? y2 : x2;
  if (M1 > M2) std::swap(M1, M2), std::swap(m1, m2);
  long long dM = M2 - M1, adm = std::llabs(m2 - m1), sm = m2 < m1 ? -1 : 1;
  for (long long i = 0; i <= dM; ++i) {
    long long M = M1 + i, m = m1 + (dM ? sm * ((2 * i * adm + dM) / (2 * dM)) : 0);
    long long x = xMajor ? M : m, y = xMajor ? m : M;
    if (x >= 0 && y >= 0 && x < W && y < H) out.insert({static_cast<int>(x), static_cast<int>(y)});
  }
  return out;
}

std::set<std::pair<int, int>> Drawn(int color) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (Px(x, y) == color) out.insert({x, y});
  return out;
}

TEST_F(Graph, LinesMatchBresenhamAndClipAtTheEdges) {
  const int cases[][4] = {
      {10, 10, 100, 10},      {100, 10, 10, 10},   {10, 10, 10, 100},     {5, 5, 60, 25},
      {60, 25, 5, 5},         {5, 5, 25, 60},      {600, 20, 20, 400},    {0, 0, 639, 479},
      {-50, -50, 700, 520},   {-100000, 5, 100000, 300},                  {320, -90000, 321, 90000},
      {-3000, 470, 3000, 490}, {700, 10, 800, 400}, {-10, -10, -1, -5},   {300, 300, 300, 300},
  };
  for (auto& c : cases) {
    ClearDevice();
    Line(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(Drawn(15), ReferenceLine(c[0], c[1], c[2], c[3])) << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
  }
  // Ends at the limits of the integers still clip right.
  ClearDevice();
  Line(-2000000000, 240, 2000000000, 240);
  EXPECT_EQ(Count(15), W);
  EXPECT_EQ(BoxOf(15).top, 240);
  ClearDevice();
  Line(639, 479, 2000000000, 2000000000);
  EXPECT_EQ(Count(15), 1);
  EXPECT_EQ(Px(639, 479), 15);
  ClearDevice();
  Line(-2000000000, -2000000000, 2000000000, 2000000000);  // through the screen's diagonal
  for (int i = 0; i < H; ++i) EXPECT_EQ(Px(i, i), 15) << i;
  EXPECT_EQ(Count(15), H);

  ClearDevice();
  Line(10, 10, 100, 10);
  EXPECT_EQ(Px(10, 10), 15);
  EXPECT_EQ(Px(100, 10), 15);
  EXPECT_EQ(Px(101, 10), 0);
}

TEST_F(Graph, RandomLinesMatchTheReference) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-2000, 2600);
  for (int n = 0; n < 60; ++n) {
    ClearDevice();
    int c[4] = {coord(rng), coord(rng), coord(rng), coord(rng)};
    Line(c[0], c[1], c[2], c[3]);
    ASSERT_EQ(Drawn(15), ReferenceLine(c[0], c[1], c[2], c[3])) << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
  }
}

TEST_F(Graph, ThickAndDottedLines) {
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(10, 50, 200, 50);  // horizontal: rows 49..51
  Line(300, 100, 300, 200);  // vertical: columns 299..301
  Box b = BoxOf(15);
  EXPECT_EQ(b.count, 3 * 191 + 3 * 101);
  for (int y : {49, 50, 51}) EXPECT_EQ(Px(10, y), 15);
  for (int x : {299, 300, 301}) EXPECT_EQ(Px(x, 150), 15);
  EXPECT_EQ(Px(100, 48), 0);
  EXPECT_EQ(Px(100, 52), 0);

  ClearDevice();
  SetLineStyle(DottedLn, 0, NormWidth);
  Line(0, 10, 63, 10);
  int on = 0;
  for (int x = 0; x < 64; ++x) on += Px(x, 10) == 15;
  EXPECT_EQ(on, 32);  // two on, two off
  for (int x = 0; x < 62; ++x)
    if (Px(x, 10) == 15 && Px(x + 1, 10) == 15) {
      EXPECT_NE(Px(x + 2, 10), 15) << x;
    }

  ClearDevice();
  SetLineStyle(DottedLn, 0, ThickWidth);
  Line(0, 10, 63, 10);
  EXPECT_EQ(Count(15), 3 * 32);

  ClearDevice();
  SetLineStyle(UserBitLn, 0x8000, NormWidth);  // one pixel in sixteen
  Line(0, 20, 159, 20);
  EXPECT_EQ(Count(15), 10);
  EXPECT_EQ(Px(0, 20), 15);
  EXPECT_EQ(Px(16, 20), 15);
}

TEST_F(Graph, RectangleAndRelativeMoves) {
  SetColor(4);
  Rectangle(10, 20, 30, 40);
  EXPECT_EQ(Count(4), 2 * 21 + 2 * 19);
  EXPECT_EQ(Px(10, 20), 4);
  EXPECT_EQ(Px(30, 40), 4);
  EXPECT_EQ(Px(20, 30), 0);

  ClearDevice();
  MoveTo(100, 100);
  LineRel(10, 0);
  LineTo(110, 120);
  MoveRel(5, 5);
  EXPECT_EQ(GetX(), 115);
  EXPECT_EQ(GetY(), 125);
  EXPECT_EQ(Count(4), 11 + 20);

  // The title frame: a thick rectangle round the whole screen keeps two
  // pixels of it on screen on every side.
  ClearDevice();
  SetLineStyle(SolidLn, 0, ThickWidth);
  Rectangle(0, 0, 639, 479);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{320, 0}, {320, 1}, {0, 240}, {1, 240}, {638, 240}, {639, 240}, {320, 478}, {320, 479}})
    EXPECT_EQ(Px(x, y), 4) << x << "," << y;
  EXPECT_EQ(Px(320, 2), 0);
  EXPECT_EQ(Px(2, 240), 0);
}

// ---------------------------------------------------------------- circles and arcs

TEST_F(Graph, CirclesAreRoundAndClosed) {
  Circle(320, 240, 100);
  for (double deg = 0; deg < 360; deg += 5) EXPECT_TRUE(Near(Polar(320, 240, deg, 100), 15)) << deg;
  for (auto [x, y] : std::vector<std::pair<int, int>>{{420, 240}, {220, 240}, {320, 140}, {320, 340}}) EXPECT_EQ(Px(x, y), 15);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (Px(x, y) == 15) {
        EXPECT_NEAR(std::hypot(x - 320, y - 240), 100, 0.75);
      }
  // 8-connected and closed: a fill inside stays inside.
  SetFillStyle(SolidFill, 2);
  FloodFill(320, 240, 15);
  EXPECT_EQ(Px(320, 240), 2);
  EXPECT_EQ(Px(0, 0), 0);
  EXPECT_EQ(Px(425, 240), 0);

  ClearDevice();
  Circle(50, 50, 0);  // radius 0: the centre
  EXPECT_EQ(Count(15), 1);
  EXPECT_EQ(Px(50, 50), 15);

  ClearDevice();
  SetLineStyle(SolidLn, 0, ThickWidth);
  Circle(320, 240, 100);
  for (int x : {419, 420, 421}) EXPECT_EQ(Px(x, 240), 15);
  for (int y : {139, 140, 141}) EXPECT_EQ(Px(320, y), 15);
  EXPECT_EQ(Px(417, 240), 0);
  EXPECT_EQ(Px(423, 240), 0);
}

TEST_F(Graph, ArcAnglesRunCounterClockwise) {
  struct Case {
    int start, end;
    std::vector<double> in, out;
  };
  const Case cases[] = {
      {0, 90, {0, 45, 90}, {135, 180, 270}},
      {90, 0, {90, 180, 270, 359}, {45}},  // start larger: through 0
      {350, 10, {350, 0, 10}, {20, 180, 340}},
      {300, 400, {300, 0, 40}, {50, 180, 290}},  // end beyond 360 keeps going
      {-90, 90, {270, 0, 90}, {100, 180, 260}},  // negative counts from 360
      {0, 360, {0, 90, 180, 270}, {}},
      {180, 360, {180, 270, 359}, {90}},
      {0, 180, {0, 90, 180}, {270}},
  };
  for (const Case& c : cases) {
    ClearDevice();
    Arc(320, 240, c.start, c.end, 100);
    for (double a : c.in) EXPECT_TRUE(Near(Polar(320, 240, a, 100), 15)) << c.start << ".." << c.end << " at " << a;
    for (double a : c.out) EXPECT_FALSE(Near(Polar(320, 240, a, 100), 15)) << c.start << ".." << c.end << " at " << a;
  }
  ClearDevice();
  Arc(320, 240, 30, 30, 100);  // equal angles: one point
  EXPECT_EQ(Count(15), 1);
  EXPECT_TRUE(Near(Polar(320, 240, 30, 100), 15));

  // Arcs take the thickness but never the dotted style.
  ClearDevice();
  SetLineStyle(DottedLn, 0, ThickWidth);
  Arc(320, 240, 0, 180, 100);
  for (int y : {139, 140, 141}) EXPECT_EQ(Px(320, y), 15);
  for (int x = 312; x <= 328; ++x) EXPECT_EQ(Px(x, 140), 15) << x;
}

TEST_F(Graph, EllipsesUseParametricAngles) {
  Ellipse(320, 240, 0, 360, 200, 50);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{520, 240}, {120, 240}, {320, 190}, {320, 290}}) EXPECT_EQ(Px(x, y), 15);
  EXPECT_EQ(Px(320, 240), 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (Px(x, y) == 15) {
        double u = (x - 320) / 200.0, v = (y - 240) / 50.0;
        EXPECT_NEAR(u * u + v * v, 1.0, 0.05) << x << "," << y;
      }
  // The lower half, as the globe's equator is drawn.
  ClearDevice();
  Ellipse(320, 240, 180, 360, 200, 50);
  EXPECT_EQ(Px(320, 290), 15);
  EXPECT_EQ(Px(520, 240), 15);
  EXPECT_EQ(Px(120, 240), 15);
  EXPECT_EQ(BoxOf(15).top, 240);
  // A flat ellipse is a line; a half-ellipse of radius 0 across is the axis.
  ClearDevice();
  Ellipse(100, 100, 0, 360, 30, 0);
  EXPECT_EQ(Count(15), 61);
  ClearDevice();
  Ellipse(100, 100, 90, 270, 0, 60);
  EXPECT_EQ(BoxOf(15).top, 40);
  EXPECT_EQ(BoxOf(15).bottom, 160);
  EXPECT_EQ(BoxOf(15).left, 100);
  EXPECT_EQ(BoxOf(15).right, 100);
}

// ---------------------------------------------------------------- slices and bars

TEST_F(Graph, PieSlicesFillThenOutline) {
  SetColor(4);
  SetFillStyle(SolidFill, 2);
  PieSlice(320, 240, 0, 90, 50);
  EXPECT_EQ(Px(335, 225), 2);  // inside
  EXPECT_EQ(Px(370, 240), 4);  // the arc's start
  EXPECT_EQ(Px(320, 190), 4);  // the arc's end
  EXPECT_EQ(Px(345, 240), 4);  // the radius along 0 degrees
  EXPECT_EQ(Px(320, 215), 4);  // the radius along 90 degrees
  EXPECT_EQ(Px(305, 255), 0);  // other quadrants untouched
  EXPECT_EQ(Px(305, 225), 0);
  EXPECT_EQ(Px(372, 238), 0);
  EXPECT_EQ(BoxOf(2).right, 369);

  // A slice across 0 degrees and a full disc.
  ClearDevice();
  Sector(320, 240, 330, 30, 80, 40);
  EXPECT_EQ(Px(370, 240), 2);
  EXPECT_EQ(Px(270, 240), 0);
  EXPECT_EQ(Px(340, 220), 0);
  ClearDevice();
  SetColor(2);
  PieSlice(100, 100, 0, 360, 10);
  EXPECT_EQ(Count(2), BoxOf(2).count);
  Box disc = BoxOf(2);
  EXPECT_EQ(disc.left, 90);
  EXPECT_EQ(disc.right, 110);
  EXPECT_EQ(disc.top, 90);
  EXPECT_EQ(disc.bottom, 110);
  EXPECT_GT(disc.count, 300);  // filled, with no radius line of another colour

  // Equal angles: no wedge, the radii on one line.
  ClearDevice();
  SetColor(4);
  PieSlice(100, 100, 0, 0, 30);
  EXPECT_EQ(Count(2), 0);
  EXPECT_EQ(Count(4), 31);
  EXPECT_EQ(Px(130, 100), 4);

  // The thickness applies to the outline of a slice.
  ClearDevice();
  SetLineStyle(SolidLn, 0, ThickWidth);
  PieSlice(320, 240, 0, 90, 50);
  EXPECT_EQ(Px(371, 240), 4);
  EXPECT_EQ(Px(320, 189), 4);
  EXPECT_EQ(Px(335, 225), 2);
}

TEST_F(Graph, PatternFillsAreAlignedToTheScreen) {
  // Interleave, wide dots and close dots, their clear bits in colour 0.
  const std::pair<int, std::vector<std::uint8_t>> patterns[] = {
      {InterleaveFill, {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33}},
      {WideDotFill, {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}},
      {CloseDotFill, {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}},
  };
  for (const auto& [pattern, bits] : patterns) {
    SetFillStyle(SolidFill, 5);
    Bar(0, 0, 639, 479);
    SetFillStyle(pattern, 12);
    Bar(13, 21, 60, 50);
    for (int y = 21; y <= 50; ++y)
      for (int x = 13; x <= 60; ++x) {
        int bit = (bits[y & 7] >> (7 - (x & 7))) & 1;
        ASSERT_EQ(Px(x, y), bit ? 12 : 0) << pattern << " at " << x << "," << y;
      }
    EXPECT_EQ(Px(12, 30), 5);  // no outline, nothing outside
    EXPECT_EQ(Px(61, 30), 5);
    EXPECT_EQ(Px(30, 20), 5);
    EXPECT_EQ(Px(30, 51), 5);
  }
  // Corners in either order, and clipping.
  ClearDevice();
  SetFillStyle(SolidFill, 3);
  Bar(30, 30, 10, 10);
  EXPECT_EQ(Count(3), 21 * 21);
  ClearDevice();
  Bar(-100, -100, 9, 4);
  EXPECT_EQ(Count(3), 10 * 5);
  // An interleaved sector keeps its pattern inside the outline.
  ClearDevice();
  SetColor(3);
  SetFillStyle(InterleaveFill, 3);
  Sector(200, 200, 0, 20, 100, 100);
  EXPECT_EQ(Px(260, 190), ((0xCC >> (7 - (260 & 7))) & 1) ? 3 : 0);  // row 190 is an 0xCC row
}

// ---------------------------------------------------------------- flood fill

// The 4-connected region around a seed of pixels that are not the border colour.
std::vector<bool> ReferenceRegion(int sx, int sy, int border) {
  std::vector<bool> in(W * H, false);
  if (Px(sx, sy) == border) return in;
  std::vector<std::pair<int, int>> stack{{sx, sy}};
  in[sy * W + sx] = true;
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto& v : d) {
      int nx = x + v[0], ny = y + v[1];
      if (nx < 0 || ny < 0 || nx >= W || ny >= H || in[ny * W + nx] || Px(nx, ny) == border) continue;
      in[ny * W + nx] = true;
      stack.push_back({nx, ny});
    }
  }
  return in;
}

constexpr std::uint8_t kSolid[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Fills and checks every pixel: the region in the pattern, the rest unchanged.
void ExpectFillOf(int sx, int sy, int border, int fillColor, const std::uint8_t* bits = kSolid) {
  std::vector<std::uint8_t> before = TheScreen().pixels;
  std::vector<bool> region = ReferenceRegion(sx, sy, border);
  FloodFill(sx, sy, border);
  for (int i = 0; i < W * H; ++i) {
    int x = i % W, y = i / W;
    int want = !region[i] ? before[i] : ((bits[y & 7] >> (7 - (x & 7))) & 1) ? fillColor : 0;
    ASSERT_EQ(TheScreen().pixels[i], want) << "at " << x << "," << y;
  }
}

TEST_F(Graph, FloodFillsARingAndAStarWithoutLeaking) {
  // A ring: the fill between two circles stays between them.
  SetColor(4);
  Circle(320, 240, 100);
  Circle(320, 240, 50);
  SetFillStyle(SolidFill, 2);
  ExpectFillOf(320 + 75, 240, 4, 2);
  EXPECT_EQ(Px(320, 240), 0);
  EXPECT_EQ(Px(10, 10), 0);

  // A star of thin diagonal edges (the star of the figures: ten vertices).
  ClearDevice();
  SetColor(14);
  int px = 0, py = 0;
  for (int i = 0; i <= 10; ++i) {
    double a = i * 36 * static_cast<double>(kRadPerDegree), r = (i % 2) ? 60 : 20;
    int x = 200 + static_cast<int>(std::lround(r * std::cos(a))), y = 200 - static_cast<int>(std::lround(r * std::sin(a)));
    if (i > 0) Line(px, py, x, y);
    px = x;
    py = y;
  }
  SetFillStyle(SolidFill, 14);
  ExpectFillOf(200, 200, 14, 14);  // fill colour = border colour: ends, and fills
  EXPECT_EQ(Px(200 + 40, 200 - 30), 14);  // a point of the star (36 degrees)
  EXPECT_EQ(Px(260, 200), 0);  // outside, between two points
  EXPECT_EQ(Px(0, 0), 0);
}

TEST_F(Graph, FloodFillWithPatternsAndOddSeeds) {
  // A pattern that writes colour 0 between its dots still ends.
  SetColor(4);
  Circle(320, 240, 80);
  SetFillStyle(WideDotFill, 12);
  const std::uint8_t wideDots[8] = {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00};
  ExpectFillOf(320, 240, 4, 12, wideDots);
  EXPECT_EQ(Px(0, 0), 0);

  // A pattern whose dots are the border colour does not cut the region.
  ClearDevice();
  Rectangle(100, 100, 300, 200);
  SetFillStyle(CloseDotFill, 4);
  const std::uint8_t closeDots[8] = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};
  ExpectFillOf(200, 150, 4, 4, closeDots);

  // A seed on the border or off the screen does nothing.
  ClearDevice();
  Circle(320, 240, 80);
  std::vector<std::uint8_t> before = TheScreen().pixels;
  SetFillStyle(SolidFill, 9);
  FloodFill(400, 240, 4);
  FloodFill(-1, 240, 4);
  FloodFill(320, 480, 4);
  FloodFill(100000, -100000, 4);
  EXPECT_EQ(TheScreen().pixels, before);

  // No border on screen: the whole screen.
  ClearDevice();
  FloodFill(5, 5, 4);
  EXPECT_EQ(Count(9), W * H);
}

TEST_F(Graph, FloodFillNeverPassesADiagonalStep) {
  // A thin diagonal line from corner to corner splits the screen into two
  // 4-connected halves.
  SetColor(4);
  Line(0, 0, 639, 479);
  SetFillStyle(SolidFill, 2);
  ExpectFillOf(600, 10, 4, 2);
  EXPECT_EQ(Px(10, 470), 0);
  EXPECT_EQ(Px(320, 239), 2);
}

TEST_F(Graph, FloodFillMatchesAReferenceOnBusyPictures) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> x(-50, 690), y(-50, 530), r(5, 150), c(1, 3);
  for (int picture = 0; picture < 8; ++picture) {
    ClearDevice();
    for (int n = 0; n < 40; ++n) {
      SetColor(c(rng));  // borders of colour 1 among lines of other colours
      if (n % 3 == 0) Circle(x(rng), y(rng), r(rng));
      else Line(x(rng), y(rng), x(rng), y(rng));
    }
    SetFillStyle(picture % 2 ? InterleaveFill : SolidFill, 1 + picture % 2 * 4);
    const std::uint8_t interleave[8] = {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33};
    for (int seed = 0; seed < 3; ++seed) ExpectFillOf(x(rng) % W + (x(rng) < 0 ? 50 : 0), std::abs(y(rng)) % H, 1, 1 + picture % 2 * 4, picture % 2 ? interleave : kSolid);
  }
}

// ---------------------------------------------------------------- clipping and sprites

TEST_F(Graph, FiguresPartlyOffTheScreenAreClipped) {
  SetColor(5);
  SetFillStyle(SolidFill, 6);
  Circle(0, 0, 50);
  EXPECT_EQ(Px(50, 0), 5);
  EXPECT_EQ(Px(0, 50), 5);
  PieSlice(639, 479, 0, 360, 40);
  EXPECT_EQ(Px(630, 470), 6);
  EXPECT_EQ(Px(599, 479), 5);
  EXPECT_EQ(Px(600, 479), 6);
  Sector(320, -1000, 180, 360, 2000, 1100);  // the bottom of a huge ellipse
  EXPECT_EQ(Px(320, 99), 6);
  EXPECT_EQ(Px(320, 100), 5);
  EXPECT_EQ(Px(320, 101), 0);
  Ellipse(-100000, 240, 0, 360, 3, 3);  // far away: nothing
  Circle(320, 240, -1);  // a radius of 65535 round the screen: nothing on it
  EXPECT_EQ(Px(320, 240), 0);
}

TEST_F(Graph, SpritesPartlyOffTheScreenAreSavedAndRestoredExactly) {
  EXPECT_EQ(ImageSize(0, 0, 10, 10), 4u + 121u);
  EXPECT_EQ(ImageSize(0, 0, 120, 120), 4u + 121u * 121u);

  for (int i = 0; i < W * H; ++i) TheScreen().pixels[i] = static_cast<std::uint8_t>((i * 7 + i / W) % 16);
  const std::vector<std::uint8_t> picture = TheScreen().pixels;
  const int rects[][4] = {{-5, -5, 5, 5}, {630, 470, 645, 490}, {-20, 100, 10, 120}, {100, 100, 110, 110}, {-50, -50, -10, -10}};
  for (auto& r : rects) {
    TheScreen().pixels = picture;
    ImageBuffer saved;
    GetImage(r[0], r[1], r[2], r[3], saved);
    ASSERT_EQ(saved.size(), ImageSize(r[0], r[1], r[2], r[3]));
    SetFillStyle(SolidFill, 0);
    Bar(0, 0, 639, 479);
    PutImage(r[0], r[1], saved, CopyPut);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        bool inside = x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3];
        ASSERT_EQ(Px(x, y), inside ? picture[y * W + x] : 0) << x << "," << y;
      }
  }

  // The sprite step: restore, save at the new place, draw.
  TheScreen().pixels = picture;
  ImageBuffer under;
  GetImage(95, 95, 105, 105, under);
  SetColor(14);
  SetFillStyle(SolidFill, 14);
  Sector(100, 100, 0, 360, 5, 5);
  EXPECT_EQ(Px(100, 100), 14);
  PutImage(95, 95, under, NormalPut);
  EXPECT_EQ(TheScreen().pixels, picture);

  // XOR twice puts the picture back.
  ImageBuffer block;
  GetImage(0, 0, 20, 20, block);
  PutImage(300, 300, block, XORPut);
  PutImage(300, 300, block, XORPut);
  EXPECT_EQ(TheScreen().pixels, picture);
}

// ---------------------------------------------------------------- text

TEST_F(Graph, BitmapTextIsTheFontScaledBySize) {
  SetColor(14);
  OutTextXY(100, 50, "\xDB");  // the full block: one whole cell
  Box b = BoxOf(14);
  EXPECT_EQ(b.left, 100);
  EXPECT_EQ(b.top, 50);
  EXPECT_EQ(b.right, 107);
  EXPECT_EQ(b.bottom, 57);
  EXPECT_EQ(b.count, 64);

  ClearDevice();
  OutTextXY(10, 10, "A");
  std::vector<std::uint8_t> one = TheScreen().pixels;
  ClearDevice();
  SetTextStyle(DefaultFont, HorizDir, 2);
  EXPECT_EQ(TextWidth("ABC"), 48);
  EXPECT_EQ(TextHeight("ABC"), 16);
  OutTextXY(10, 10, "A");
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(Px(10 + x, 10 + y), one[(10 + y / 2) * W + 10 + x / 2]) << x << "," << y;

  // Transparent: only the set bits are written.
  ClearDevice();
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 100, 100);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(10, 10, "-");
  EXPECT_EQ(Px(10, 10), 1);
  EXPECT_GT(Count(14), 0);
}

TEST_F(Graph, BitmapTextJustification) {
  // Two full blocks at size 2: a 32 by 16 box placed on (320, 240).
  struct Case {
    int h, v, left, top;
  };
  const Case cases[] = {
      {LeftText, TopText, 320, 240},     {CenterText, TopText, 304, 240},  {RightText, TopText, 288, 240},
      {LeftText, CenterText, 320, 232},  {CenterText, CenterText, 304, 232}, {RightText, BottomText, 288, 224},
      {LeftText, BottomText, 320, 224},
  };
  SetTextStyle(DefaultFont, HorizDir, 2);
  for (const Case& c : cases) {
    ClearDevice();
    SetTextJustify(c.h, c.v);
    OutTextXY(320, 240, "\xDB\xDB");
    Box b = BoxOf(15);
    EXPECT_EQ(b.left, c.left) << c.h << "," << c.v;
    EXPECT_EQ(b.top, c.top) << c.h << "," << c.v;
    EXPECT_EQ(b.right - b.left + 1, 32);
    EXPECT_EQ(b.bottom - b.top + 1, 16);
  }
  // OutText moves the current position only when left-justified.
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  MoveTo(10, 10);
  OutText("abc");
  EXPECT_EQ(GetX(), 34);
  SetTextJustify(CenterText, TopText);
  OutText("abc");
  EXPECT_EQ(GetX(), 34);
  // Text runs off the screen pixel by pixel.
  ClearDevice();
  SetTextJustify(LeftText, TopText);
  OutTextXY(636, -4, "\xDB");
  EXPECT_EQ(Count(15), 4 * 4);
}

TEST_F(Graph, StrokedTextInEveryFontAndSize) {
  // The capitals' height at size 4, by font (see the fonts' scaling); the
  // text's box adds room for accents over the capitals (27 units to 21).
  const int capAt4[] = {0, 18, 9, 18, 18};
  const double steps[] = {0, 0.6, 2.0 / 3, 0.75, 1, 4.0 / 3, 5.0 / 3, 2, 2.5, 3, 4};
  for (int font = TriplexFont; font <= GothicFont; ++font) {
    int lastHeight = 0;
    for (int size = 2; size <= 8; ++size) {
      ClearDevice();
      SetTextStyle(font, HorizDir, size);
      SetTextJustify(LeftText, TopText);
      const double cap = capAt4[font] * steps[size];
      const int h = TextHeight("H"), w = TextWidth("HIH");
      EXPECT_NEAR(h, cap * 27 / 21, 1.0) << font << " size " << size;
      EXPECT_GT(h, lastHeight);
      lastHeight = h;
      EXPECT_NEAR(TextWidth("HIHHIH"), 2 * w, 1) << font << " size " << size;
      OutTextXY(100, 100, "HIH");
      Box b = BoxOf(15);
      ASSERT_FALSE(b.Empty()) << font << " size " << size;
      // The capitals stand on the box's bottom and are cap pixels high.
      EXPECT_NEAR(b.bottom, 100 + h, 1 + size / 4) << font << " size " << size;
      EXPECT_NEAR(b.bottom - b.top, cap, 1 + size / 4) << font << " size " << size;
      EXPECT_GE(b.left, 100);
      EXPECT_LE(b.right, 100 + w);
      EXPECT_GT(b.right - b.left, w * 2 / 3);
    }
  }
  // A title at the top of the screen keeps the accents of its capitals.
  SetTextStyle(TriplexFont, HorizDir, 3);
  ClearDevice();
  OutTextXY(100, 100, "\x99\x90");
  const int whole = Count(15);
  ClearDevice();
  OutTextXY(100, 0, "\x99\x90");
  EXPECT_EQ(Count(15), whole);
  EXPECT_GE(BoxOf(15).top, 1);
}

TEST_F(Graph, StrokedGlyphsStayWithinTheirAdvance) {
  for (int font = TriplexFont; font <= GothicFont; ++font) {
    SetTextStyle(font, HorizDir, 4);
    SetTextJustify(LeftText, TopText);
    for (int ch = 33; ch < 127; ++ch) {
      const String text(1, static_cast<char>(ch));
      ClearDevice();
      OutTextXY(100, 100, text);
      Box b = BoxOf(15);
      EXPECT_GT(TextWidth(text), 0) << font << " " << text;
      EXPECT_GE(b.left, 100 - 2) << font << " " << text;
      EXPECT_LE(b.right, 100 + TextWidth(text) + 2) << font << " " << text;
    }
  }
}

TEST_F(Graph, StrokedTextJustificationAndAccents) {
  SetTextStyle(TriplexFont, HorizDir, 4);
  const int w = TextWidth("HOH"), h = TextHeight("HOH");
  struct Case {
    int hj, vj, left, top;
  };
  const Case cases[] = {
      {LeftText, TopText, 320, 240},
      {CenterText, CenterText, 320 - w / 2, 240 - h / 2},
      {RightText, BottomText, 320 - w, 240 - h},
  };
  for (const Case& c : cases) {
    ClearDevice();
    SetTextJustify(c.hj, c.vj);
    OutTextXY(320, 240, "HOH");
    Box b = BoxOf(15);
    EXPECT_NEAR(b.top, c.top + h - 18, 1) << c.hj << "," << c.vj;  // capitals 18 high
    EXPECT_NEAR(b.bottom, c.top + h, 1) << c.hj << "," << c.vj;
    EXPECT_GE(b.left, c.left);
    EXPECT_LE(b.left, c.left + 4);
    EXPECT_LE(b.right, c.left + w);
    EXPECT_GE(b.right, c.left + w - 4);
  }

  // An accented letter is its base letter with an accent above (or a
  // cedilla below) and the same advance.
  SetTextJustify(LeftText, TopText);
  const std::pair<const char*, const char*> letters[] = {
      {"e", "\x82"}, {"o", "\x94"}, {"a", "\xA0"}, {"c", "\x87"}, {"E", "\x90"}, {"O", "\x99"}, {"u", "\xA3"}, {"a", "\xC6"}, {"o", "\x93"},
  };
  for (int font = TriplexFont; font <= GothicFont; ++font) {
    SetTextStyle(font, HorizDir, 4);
    for (auto [base, accented] : letters) {
      ClearDevice();
      OutTextXY(100, 100, base);
      Box plain = BoxOf(15);
      std::vector<std::uint8_t> basePixels = TheScreen().pixels;
      ClearDevice();
      OutTextXY(100, 100, accented);
      Box marked = BoxOf(15);
      EXPECT_EQ(TextWidth(accented), TextWidth(base)) << font << " " << base;
      EXPECT_GT(marked.count, plain.count) << font << " " << base;
      if (std::string(base) == "c") {
        EXPECT_GT(marked.bottom, plain.bottom) << font;
      } else {
        EXPECT_LT(marked.top, plain.top - 1) << font << " " << base;
      }
      int kept = 0;
      for (int i = 0; i < W * H; ++i) kept += basePixels[i] && TheScreen().pixels[i];
      EXPECT_EQ(kept, plain.count) << font << " " << base;  // the base letter is all there
    }
  }
  // The dotless i carries its accent instead of its dot.
  SetTextStyle(TriplexFont, HorizDir, 4);
  ClearDevice();
  OutTextXY(100, 100, "\xA1");
  EXPECT_GT(BoxOf(15).count, 0);
}

}  // namespace
}  // namespace vt
