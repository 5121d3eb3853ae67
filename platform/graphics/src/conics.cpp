// Circles, ellipses, their arcs and their filled slices.
//
// An outline is the midpoint rasterisation of the whole ellipse, of which an
// arc keeps the pixels whose angle lies in the arc's range (the angle of an
// ellipse point is its parametric angle t, the point being (rx cos t, ry sin t)),
// plus the two end points, so that the radii of a slice meet the arc. A slice is
// filled row by row out to the outline's pixels, then outlined. A thick outline
// is drawn with a plus-shaped pen three pixels across.
#include <algorithm>
#include <cmath>

#include "internal.h"

namespace vt::gfx {
namespace {

// Radii are 16-bit words, as the callers' integers were passed.
int Radius(int r) { return r & 0xFFFF; }

struct Dir {
  double x, y;
};

Dir AngleDir(int degrees) {
  switch (degrees % 360) {
    case 0: return {1, 0};
    case 90: return {0, 1};
    case 180: return {-1, 0};
    case 270: return {0, -1};
    default: {
      double a = degrees * static_cast<double>(kRadPerDegree);
      return {std::cos(a), std::sin(a)};
    }
  }
}

// Whether a direction (y upward) lies in a range that is neither empty nor a
// full turn; directions on the range's edges are inside.
struct RangeTest {
  Dir a, b;
  bool wide;  // more than half a turn
  explicit RangeTest(const AngleRange& r) : a(AngleDir(r.start)), b(AngleDir(r.start + r.span)), wide(r.span > 180) {}
  static double Eps(double px, double py) { return 1e-9 * (std::fabs(px) + std::fabs(py)); }
  // p is counter-clockwise of a (or on it); b is counter-clockwise of p (or on it).
  bool AfterStart(double px, double py) const { return a.x * py - a.y * px >= -Eps(px, py); }
  bool BeforeEnd(double px, double py) const { return px * b.y - py * b.x >= -Eps(px, py); }
  bool Combine(bool afterStart, bool beforeEnd) const {
    return wide ? afterStart || beforeEnd : afterStart && beforeEnd;
  }
  bool Inside(double px, double py) const { return Combine(AfterStart(px, py), BeforeEnd(px, py)); }
};

struct Conic {
  int cx, cy, rx, ry;
  std::vector<QPoint>& quad;
  Conic(int x, int y, int xr, int yr, std::vector<QPoint>& q) : cx(x), cy(y), rx(xr), ry(yr), quad(q) {
    EllipseQuadrant(rx, ry, quad);
  }
  // The direction whose angle is the parametric angle of the point (x, y).
  double Dx(long long x) const { return static_cast<double>(x) * std::max(ry, 1); }
  double Dy(long long y) const { return static_cast<double>(y) * std::max(rx, 1); }
  long long EndX(int angle) const { return cx + std::lround(rx * AngleDir(angle).x); }
  long long EndY(int angle) const { return cy - std::lround(ry * AngleDir(angle).y); }
};

// The pen of the outlines: one pixel, or a plus three pixels across.
struct Pen {
  std::uint8_t* px = Pixels();
  std::uint8_t color;
  bool thick;
  Pen(int c, bool t) : color(static_cast<std::uint8_t>(c)), thick(t) {}
  void Dot(long long x, long long y) const {
    if (OnScreen(x, y)) px[y * kW + x] = color;
  }
  void operator()(long long x, long long y) const {
    Dot(x, y);
    if (!thick) return;
    Dot(x - 1, y);
    Dot(x + 1, y);
    Dot(x, y - 1);
    Dot(x, y + 1);
  }
};

// A whole circle plotted straight from the midpoint octant and its seven
// mirror images (the same pixels as the quadrant of EllipseQuadrant mirrored
// four ways); without clipping when it lies on the screen.
void FullCircle(int cx, int cy, int r, int c, bool thick) {
  const long long e = static_cast<long long>(r) + (thick ? 1 : 0);
  const bool inside = cx - e >= 0 && cy - e >= 0 && cx + e < kW && cy + e < kH;
  std::uint8_t* px = Pixels();
  const auto color = static_cast<std::uint8_t>(c);
  auto put = [&](long long x, long long y) {
    if (inside || OnScreen(x, y)) px[y * kW + x] = color;
  };
  auto eight = [&](long long dx, long long dy) {
    put(cx + dx, cy - dy);
    put(cx - dx, cy - dy);
    put(cx + dx, cy + dy);
    put(cx - dx, cy + dy);
    put(cx + dy, cy - dx);
    put(cx - dy, cy - dx);
    put(cx + dy, cy + dx);
    put(cx - dy, cy + dx);
  };
  const Pen pen(c, true);
  auto eightThick = [&](long long dx, long long dy) {
    const long long pts[8][2] = {{dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}, {dy, dx}, {-dy, dx}, {dy, -dx}, {-dy, -dx}};
    for (const auto& p : pts) pen(cx + p[0], cy - p[1]);
  };
  int x = 0, y = r, d = 1 - r;
  while (x <= y) {
    if (thick) eightThick(x, y);
    else eight(x, y);
    if (d < 0) {
      d += 2 * x + 3;
    } else {
      d += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
}

void Outline(const Conic& k, const AngleRange& range, int c, bool thick) {
  const Pen pen(c, thick);
  if (range.span == 0) {
    pen(k.EndX(range.start), k.EndY(range.start));
    return;
  }
  const bool full = range.Full();
  const RangeTest test(range);
  static constexpr int kSigns[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (const QPoint& q : k.quad) {
    for (const auto& s : kSigns) {
      if ((q.x == 0 && s[0] < 0) || (q.y == 0 && s[1] < 0)) continue;
      const long long x = static_cast<long long>(s[0]) * q.x, y = static_cast<long long>(s[1]) * q.y;
      if (!full && !test.Inside(k.Dx(x), k.Dy(y))) continue;
      pen(k.cx + x, k.cy - y);
    }
  }
  if (!full) {
    pen(k.EndX(range.start), k.EndY(range.start));
    pen(k.EndX(range.start + range.span), k.EndY(range.start + range.span));
  }
}

void Fill(const Conic& k, const AngleRange& range) {
  if (range.span == 0) return;
  static std::vector<int> halfWidth;
  halfWidth.assign(static_cast<std::size_t>(k.ry) + 1, 0);
  for (const QPoint& q : k.quad) halfWidth[q.y] = std::max(halfWidth[q.y], q.x);
  const bool full = range.Full();
  const RangeTest test(range);
  for (long long dy = -k.ry; dy <= k.ry; ++dy) {
    const long long y = k.cy - dy;
    if (y < 0 || y >= kH) continue;
    const long long w = halfWidth[static_cast<std::size_t>(dy < 0 ? -dy : dy)];
    const long long from = std::max(-w, -static_cast<long long>(k.cx));
    const long long to = std::min(w, static_cast<long long>(kW - 1 - k.cx));
    if (from > to) continue;
    if (full) {
      FillRow(k.cx + from, k.cx + to, y);
      continue;
    }
    // Along a row each half test is monotone in x (its boundary is a line
    // through the centre, and the rays are at least a degree from the row's
    // direction unless they lie along it, when the test is constant), so
    // each changes at most once: find where by bisection, with the very
    // tests a pixel-by-pixel scan would make, and fill the runs between.
    const double py = k.Dy(dy);
    auto flip = [&](auto half) {
      const bool first = half(k.Dx(from));
      long long lo = from, hi = to + 1;  // half(lo) == first; the flip is in (lo, hi]
      if (half(k.Dx(to)) == first) return hi;
      while (hi - lo > 1) {
        const long long mid = lo + (hi - lo) / 2;
        (half(k.Dx(mid)) == first ? lo : hi) = mid;
      }
      return hi;
    };
    long long cuts[4] = {from, flip([&](double px) { return test.AfterStart(px, py); }),
                         flip([&](double px) { return test.BeforeEnd(px, py); }), to + 1};
    if (cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    for (int i = 0; i < 3; ++i) {
      const long long x1 = cuts[i], x2 = cuts[i + 1] - 1;
      if (x1 > x2) continue;
      if (test.Inside(k.Dx(x1), py)) FillRow(k.cx + x1, k.cx + x2, y);
    }
  }
}

std::vector<QPoint>& Scratch() {
  static std::vector<QPoint> quad;
  return quad;
}

void DrawSlice(int x, int y, int startAngle, int endAngle, int rx, int ry) {
  const auto& s = State();
  const AngleRange range = MakeRange(startAngle, endAngle);
  const Conic k(x, y, Radius(rx), Radius(ry), Scratch());
  if (range.span == 0) {
    // No wedge: the two radii fall on one line.
    StyledLine(x, y, k.EndX(range.start), k.EndY(range.start));
    return;
  }
  Fill(k, range);
  Outline(k, range, s.color, s.thickness == ThickWidth);
  if (!range.Full()) {
    StyledLine(x, y, k.EndX(range.start), k.EndY(range.start));
    StyledLine(x, y, k.EndX(range.start + range.span), k.EndY(range.start + range.span));
  }
}

}  // namespace

AngleRange MakeRange(int startAngle, int endAngle) {
  auto norm = [](long long a) { return static_cast<int>(((a % 360) + 360) % 360); };
  const long long span = static_cast<long long>(endAngle) - startAngle;
  AngleRange r;
  r.start = norm(startAngle);
  if (span == 0) r.span = 0;
  else if (span % 360 == 0) r.span = 360;
  else r.span = norm(span);
  return r;
}

void EllipseQuadrant(int rx, int ry, std::vector<QPoint>& out) {
  out.clear();
  if (rx == 0 || ry == 0) {
    if (rx == 0)
      for (int y = ry; y >= 0; --y) out.push_back({0, y});
    else
      for (int x = 0; x <= rx; ++x) out.push_back({x, 0});
    return;
  }
  if (rx == ry) {
    // Midpoint circle: the octant from the top, mirrored across the diagonal.
    int x = 0, y = rx, d = 1 - rx;
    while (x <= y) {
      out.push_back({x, y});
      if (d < 0) {
        d += 2 * x + 3;
      } else {
        d += 2 * (x - y) + 5;
        --y;
      }
      ++x;
    }
    for (std::size_t i = out.size(); i-- > 0;)
      if (out[i].x != out[i].y) out.push_back({out[i].y, out[i].x});
    return;
  }
  // Midpoint ellipse, with the decision variables scaled by 4.
  __extension__ typedef __int128 Wide;
  const Wide a2 = static_cast<Wide>(rx) * rx, b2 = static_cast<Wide>(ry) * ry;
  long long x = 0, y = ry;
  Wide dx = 0, dy = 2 * a2 * y;
  Wide d = 4 * b2 - 4 * a2 * ry + a2;
  while (dx < dy) {
    out.push_back({static_cast<int>(x), static_cast<int>(y)});
    ++x;
    dx += 2 * b2;
    if (d < 0) {
      d += 4 * (dx + b2);
    } else {
      --y;
      dy -= 2 * a2;
      d += 4 * (dx - dy + b2);
    }
  }
  d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    out.push_back({static_cast<int>(x), static_cast<int>(y)});
    --y;
    dy -= 2 * a2;
    if (d > 0) {
      d += 4 * (a2 - dy);
    } else {
      ++x;
      dx += 2 * b2;
      d += 4 * (dx - dy + a2);
    }
  }
  for (long long xx = x + 1; xx <= rx; ++xx) out.push_back({static_cast<int>(xx), 0});
}

}  // namespace vt::gfx

namespace vt {

void Circle(int x, int y, int radius) {
  const int r = gfx::Radius(radius);
  if (r == 0) {
    Ellipse(x, y, 0, 360, 0, 0);
    return;
  }
  gfx::FullCircle(x, y, r, gfx::State().color, gfx::State().thickness == ThickWidth);
  TheScreen().Touch();
}

void Arc(int x, int y, int startAngle, int endAngle, int radius) { Ellipse(x, y, startAngle, endAngle, radius, radius); }

void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
  using namespace gfx;
  const Conic k(x, y, Radius(xRadius), Radius(yRadius), Scratch());
  Outline(k, MakeRange(startAngle, endAngle), State().color, State().thickness == ThickWidth);
  TheScreen().Touch();
}

void FillEllipse(int x, int y, int xRadius, int yRadius) { Sector(x, y, 0, 360, xRadius, yRadius); }

void PieSlice(int x, int y, int startAngle, int endAngle, int radius) { Sector(x, y, startAngle, endAngle, radius, radius); }

void Sector(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
  gfx::DrawSlice(x, y, startAngle, endAngle, xRadius, yRadius);
  TheScreen().Touch();
}

}  // namespace vt
