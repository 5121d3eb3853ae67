// The projection of a circle on a tilted sphere, the routines that draw it,
// join its nodes and move a body along one of its halves.
//
// A point at cross position i (-n..n) lies at the centre plus (h + w) along
// the axis direction (-cos e, -sin e) and i along the cross direction
// (sin e, -cos e), with h = R sin(latitude), n = Round(R cos(latitude)), the
// depth w = -+s b Sqrt(1 - i^2 / n^2) (minus on the far half, plus on the near
// one), b = n Sqrt(1 - k^2) and s = -1 for a tilt >= 0, +1 below. The
// operations are done in the order the formulas are written, so that every
// intermediate rounds as the variant's arithmetic rounds it.
#include <cmath>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/numbers.h"
#include "vt/textkit.h"
#include "vt/tilted.h"

namespace vt::tilted {
namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

// pi / 180 as a 6-byte real: computed in that format where the variant
// computes in it, rounded into it from 80 bits otherwise.
Real48 DegToRad(CircleArithmetic a) {
  return a == CircleArithmetic::Real48 ? Real48(kPi) / Real48(180) : Real48(kPi / 180);
}

// Reads of a variant without a table see an empty one.
int Edge(const CircleVariant& v, long x) { return v.edgeTable ? v.edgeTable->At(x) : 0; }

}  // namespace

long ScaledByAspect(CircleArithmetic arithmetic, long value, Real48 aspect) {
  if (arithmetic == CircleArithmetic::Real48) return Round(Real48(value) / aspect);
  return Round(static_cast<Extended>(value) / aspect.ToExtended());
}

ProjectedCircle::ProjectedCircle(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                                 Real48 viewFactor)
    : v_(variant) {
  const Real48 d = DegToRad(v_.arithmetic);
  const bool real48 = v_.arithmetic == CircleArithmetic::Real48;
  s_ = tilt >= Real48(0) ? -1 : 1;
  isEquator_ = tilt == Real48(90) && circleLatitude == Real48(0);
  axisVertical_ = Abs(tilt) == Real48(90);
  if (real48) {
    const Real48 e = tilt * d;
    sinE48_ = Sin(e);
    cosE48_ = Cos(e);
    const Real48 phi = circleLatitude * d;
    const Real48 h = radius * Sin(phi);
    n_ = Round(radius * Cos(phi));
    const Real48 b = Real48(n_) * Sqrt(Real48(1) - viewFactor * viewFactor);
    h_ = h.ToExtended();
    b_ = b.ToExtended();
  } else {
    const Real48 e = tilt.ToExtended() * d.ToExtended();
    sinE_ = std::sin(e.ToExtended());
    cosE_ = std::cos(e.ToExtended());
    const Real48 phi = circleLatitude.ToExtended() * d.ToExtended();
    const Real48 h = radius.ToExtended() * std::sin(phi.ToExtended());
    n_ = Round(radius.ToExtended() * std::cos(phi.ToExtended()));
    const Extended k = viewFactor.ToExtended();
    const Real48 b = static_cast<Extended>(n_) * std::sqrt(1 - k * k);
    h_ = h.ToExtended();
    b_ = b.ToExtended();
  }
}

// The depth of the point at cross position i, as the variant stores it.
// i^2 and n^2 are whole numbers (below 2^15 for n < 182).
Extended ProjectedCircle::Depth(Half half, long i) const {
  const Extended sign = half == Half::Far ? -s_ : s_;
  const long i2 = i * i;
  const long n2 = n_ * n_;
  if (v_.arithmetic == CircleArithmetic::Real48) {
    const Real48 root = Sqrt(Real48(1) - Real48(i2) / Real48(n2));
    return ((Real48(sign) * Real48(b_)) * root).ToExtended();
  }
  const Extended root = std::sqrt(1 - static_cast<Extended>(i2) / static_cast<Extended>(n2));
  return Real48(sign * b_ * root).ToExtended();
}

Point ProjectedCircle::At(Half half, long i) const {
  const Extended w = Depth(half, i);
  if (v_.arithmetic == CircleArithmetic::Real48) {
    const Real48 ri(i), rw(w), rh(h_);
    const Real48 x = Real48(v_.centreX) + ((ri * sinE48_ - rw * cosE48_) - rh * cosE48_);
    const Real48 y = (Real48(v_.centreY) - (ri * cosE48_ + rw * sinE48_)) - rh * sinE48_;
    return {Round(x), Round(y)};
  }
  const Extended ri = i;
  const Extended x = v_.centreX + ((ri * sinE_ - w * cosE_) - h_ * cosE_);
  const Extended y = (v_.centreY - (ri * cosE_ + w * sinE_)) - h_ * sinE_;
  return {Round(x), Round(y)};
}

long ProjectedCircle::NearOffset(long i) const {
  const Extended w = Depth(Half::Near, i);
  if (v_.arithmetic == CircleArithmetic::Real48) {
    const Real48 ri(i), rw(w), rh(h_);
    return Round(Abs((ri * cosE48_ + rw * sinE48_) + rh * sinE48_));
  }
  return Round(std::fabs((i * cosE_ + w * sinE_) + h_ * sinE_));
}

void DrawProjectedCircle(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                         Real48 viewFactor, int color, char halfMode) {
  SetColor(color);
  const ProjectedCircle circle(variant, radius, tilt, circleLatitude, viewFactor);
  if (circle.Empty()) return;  // a latitude of +-90: no points
  const bool far = halfMode == 'T' || halfMode == 'C';
  const bool near = halfMode == 'F' || halfMode == 'C';
  const bool fillTable = variant.edgeTable && circle.IsEquatorCall() && halfMode == 'C';
  const long n = circle.N();
  Point prevFar, prevNear;
  for (long i = -n; i <= n; ++i) {
    Point nearPoint;
    if (far) {
      const Point p = circle.At(Half::Far, i);
      if (i == -n) {
        PutPixel(p.x, p.y, color);
      } else {
        // The far half stays behind a plane (or a white area) already drawn,
        // but for the long steps near the ends of the ellipse.
        const int under = GetPixel(p.x, p.y);
        const bool skipColour = under == 10 || (variant.skipWhite && under == 15);
        if (!(skipColour && std::labs(p.x - prevFar.x) <= 2)) Line(prevFar.x, prevFar.y, p.x, p.y);
      }
      prevFar = p;
      if (variant.pointDelay) Delay(variant.pointDelayMs);
    }
    if (near) {
      nearPoint = circle.At(Half::Near, i);
      if (i == -n) PutPixel(nearPoint.x, nearPoint.y, color);
      else Line(prevNear.x, prevNear.y, nearPoint.x, nearPoint.y);
      prevNear = nearPoint;
      if (variant.pointDelay) Delay(variant.pointDelayMs);
    }
    if (fillTable) variant.edgeTable->Set(nearPoint.x, circle.NearOffset(i));
  }
}

void DrawCircleThickNear(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                         Real48 viewFactor, int color) {
  DrawProjectedCircle(variant, radius, tilt, circleLatitude, viewFactor, color, 'C');
  SetLineStyle(SolidLn, 1, ThickWidth);
  DrawProjectedCircle(variant, radius, tilt, circleLatitude, viewFactor, color, 'F');
  SetLineStyle(SolidLn, 1, NormWidth);
}

void DrawNodeLine(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                  Real48 viewFactor, int color) {
  SetColor(color);
  const ProjectedCircle circle(variant, radius, tilt, circleLatitude, viewFactor);
  if (circle.Empty()) return;
  const long n = circle.N();
  Point a, b;
  for (long i = n; i >= -n; --i) {
    const Point f = circle.At(Half::Far, -i);
    if (std::labs(f.y - (variant.centreY - Edge(variant, f.x))) <= 1) a = f;
    const Point p = circle.At(Half::Near, i);
    if (std::labs(p.y - (variant.centreY + Edge(variant, p.x))) <= 1) b = p;
  }
  if (a.x != 0 && b.x != 0 && !circle.AxisVertical()) Line(a.x, a.y, b.x, b.y);
}

Point SunPosition(const ProjectedCircle& circle, Half half, long i) {
  return circle.At(half, half == Half::Near ? i : -i);
}

bool IsEquatorCrossing(const CircleVariant& variant, Half half, Point p) {
  const int edge = Edge(variant, p.x);
  return p.y == (half == Half::Near ? variant.centreY + edge : variant.centreY - edge);
}

void DrawSunAt(const CircleVariant& variant, Half half, Point p, ImageBuffer& under) {
  GetImage(p.x - 5, p.y - 5, p.x + 5, p.y + 5, under);
  const int edge = Edge(variant, p.x);
  const long limit = half == Half::Near ? variant.centreY + edge : variant.centreY - edge;
  if (p.y <= limit) Sector(p.x, p.y, 0, 360, 5, 5);  // north of the equator: solid
  else Circle(p.x, p.y, 5);                         // south of it: hollow
}

void RestoreSunSquare(Point p, const ImageBuffer& under) { PutImage(p.x - 5, p.y - 5, under, CopyPut); }

void MoveSunOnCircle(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                     Real48 viewFactor, int /*color*/, char halfMode, unsigned sunStepDelay, char& key) {
  SetColor(14);
  SetFillStyle(SolidFill, 14);
  const ProjectedCircle circle(variant, radius, tilt, circleLatitude, viewFactor);
  if (circle.Empty()) return;
  ImageBuffer under(ImageSize(0, 0, 10, 10));
  const long n = circle.N();
  for (long i = -n; i <= n; ++i) {
    if (halfMode == 'T') {
      const Point p = SunPosition(circle, Half::Far, i);
      DrawSunAt(variant, Half::Far, p, under);
      Delay(2);
      if (!(i == n || IsEquatorCrossing(variant, Half::Far, p))) RestoreSunSquare(p, under);
    } else if (halfMode == 'F') {
      const Point p = SunPosition(circle, Half::Near, i);
      DrawSunAt(variant, Half::Near, p, under);
      Delay(sunStepDelay);
      if (i == n || IsEquatorCrossing(variant, Half::Near, p)) {
        key = UpCase(ReadKey());
        return;
      }
      RestoreSunSquare(p, under);
    }
  }
}

}  // namespace vt::tilted
