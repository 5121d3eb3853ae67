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
      double a = degrees * 0.017453292519943295;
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
  bool Inside(double px, double py) const {
    const double eps = 1e-9 * (std::fabs(px) + std::fabs(py));
    const double ca = a.x * py - a.y * px;  // > 0: p is counter-clockwise of a
    const double cb = px * b.y - py * b.x;  // > 0: b is counter-clockwise of p
    if (!wide) return ca >= -eps && cb >= -eps;
    return !(ca < -eps && cb < -eps);
  }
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

void Pen(long long x, long long y, int c, bool thick) {
  Plot(x, y, c);
  if (!thick) return;
  Plot(x - 1, y, c);
  Plot(x + 1, y, c);
  Plot(x, y - 1, c);
  Plot(x, y + 1, c);
}

void Outline(const Conic& k, const AngleRange& range, int c, bool thick) {
  if (range.span == 0) {
    Pen(k.EndX(range.start), k.EndY(range.start), c, thick);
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
      Pen(k.cx + x, k.cy - y, c, thick);
    }
  }
  if (!full) {
    Pen(k.EndX(range.start), k.EndY(range.start), c, thick);
    Pen(k.EndX(range.start + range.span), k.EndY(range.start + range.span), c, thick);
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
    const double py = k.Dy(dy);
    long long runStart = 0;
    bool inRun = false;
    for (long long x = from; x <= to; ++x) {
      const bool in = test.Inside(k.Dx(x), py);
      if (in && !inRun) runStart = x;
      if (!in && inRun) FillRow(k.cx + runStart, k.cx + x - 1, y);
      inRun = in;
    }
    if (inRun) FillRow(k.cx + runStart, k.cx + to, y);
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

void Circle(int x, int y, int radius) { Ellipse(x, y, 0, 360, radius, radius); }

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
