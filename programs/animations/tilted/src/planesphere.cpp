// The figures that the tilted-sphere programs draw alike: the sphere with a
// filled plane, the small globe at its centre and the ecliptic's poles.
#include <cmath>

#include "vt/graph.h"
#include "vt/numbers.h"
#include "vt/tilted.h"

namespace vt::tilted {
namespace {

// Paints figures straight onto the current screen, taking the centre and the rounding from a
// CircleVariant. The sphere is built from outlines first and flood fills second, with optional
// program steps called between the stages, so the drawing order decides the result. Colour and
// fill style are shared graphics state and stay changed on return.
constexpr Extended kPi = 3.14159265358979323846264338327950288L;

}  // namespace

void DrawSmallGlobe(int x, int y, int r) {
  SetColor(9);
  SetFillStyle(SolidFill, 9);
  Sector(x, y, 0, 360, r, r);
  SetColor(14);
  // The cast keeps the fraction for rounding: r = 12 gives 4.8 and so q = 5, where integer
  // division would give 4.
  const long q = Round(static_cast<Extended>(2 * r) / 5);
  Ellipse(x, y, 180, 360, r, q);
  Ellipse(x, y, 0, 360, q, r);
}

void DrawEclipticPoles(const CircleVariant& variant, int r, Real48 tiltDegrees, Real48 aspect) {
  const CircleArithmetic a = variant.arithmetic;
  const int cx = variant.centreX, cy = variant.centreY;
  // Same order of operations as ProjectedCircle's angle, so the poles round like the circles they
  // belong to.
  const Real48 e = a == CircleArithmetic::Real48 ? tiltDegrees * (Real48(kPi) / Real48(180))
                                                 : Real48(tiltDegrees.ToExtended() * Real48(kPi / 180).ToExtended());
  // The offsets of the point at distance d along the axis: across
  // Round(d cos e), up Round(d sin e / aspect).
  const auto across = [&](long d) -> long {
    if (a == CircleArithmetic::Real48) return Round(Cos(e) * Real48(d));
    return Round(std::cos(e.ToExtended()) * d);
  };
  const auto up = [&](long d) -> long {
    if (a == CircleArithmetic::Real48) return Round(Sin(e) * Real48(d) / aspect);
    return Round(std::sin(e.ToExtended()) * d / aspect.ToExtended());
  };
  SetColor(4);
  SetFillStyle(SolidFill, 4);
  Sector(cx - across(r + 1), cy - up(r + 1), 0, 360, 2, 2);
  OutTextXY(cx - across(r + 15) - 15, cy - up(r + 15) - 4, "PNE");
  Sector(cx + across(r + 1), cy + up(r + 1), 0, 360, 2, 2);
  OutTextXY(cx + across(r + 15) - 5, cy + up(r + 15), "PSE");
}

void DrawSphereWithPlane(const CircleVariant& variant, const PlaneSphere& sphere) {
  const CircleArithmetic a = variant.arithmetic;
  const int cx = variant.centreX, cy = variant.centreY;
  const int r = sphere.radius;
  const auto run = [](const std::function<void()>& step) {
    if (step) step();
  };
  const auto borderOff = [&] {
    SetColor(0);
    Circle(cx, cy, r - 1);
  };

  SetColor(9);  // a rim 3 pixels wide
  for (int k = 0; k <= 2; ++k) Circle(cx, cy, r + k);
  run(sphere.afterRim);
  SetColor(2);  // the border that bounds the fills
  // The fills stop at colour 2 alone, so the rim in colour 9 could not hold them.
  Circle(cx, cy, r - 1);
  run(sphere.afterBorder);

  // Tilt 90 with latitude 0 is the equator call, so this also fills the variant's edge table if it
  // has one.
  DrawCircleThickNear(variant, r, 90, 0, sphere.viewFactor, 2);
  SetFillStyle(SolidFill, 10);
  // Must precede the globe, which covers this starting point. Far halves drawn later skip colour
  // 10.
  FloodFill(cx, cy, 2);
  run(sphere.afterPlaneFill);
  SetFillStyle(SolidFill, 11);
  // With cy = 240, r = 150 and aspect 1 the fill starts at y = 100, between the border's top at 91
  // and the plane's far edge.
  const long skyY = a == CircleArithmetic::Real48
                        ? Round(Real48(cy) - Real48(r - 10) / sphere.aspect)
                        : Round(cy - static_cast<Extended>(r - 10) / sphere.aspect.ToExtended());
  FloodFill(cx, skyY, 2);
  if (sphere.borderOffBeforeGlobe) borderOff();

  // With no callback and a globeRadius of 0, the centre stays empty.
  if (sphere.globe) sphere.globe();
  else if (sphere.globeRadius > 0) DrawSmallGlobe(cx, cy, sphere.globeRadius);

  SetFillStyle(SolidFill, 2);
  SetColor(2);
  Sector(cx, cy - ScaledByAspect(a, r + 1, sphere.aspect), 0, 360, 2, 2);
  OutTextXY(cx - 6, cy - ScaledByAspect(a, r, sphere.aspect) - 15, sphere.northLabel);
  Sector(cx, cy + ScaledByAspect(a, r + 1, sphere.aspect), 0, 360, 2, 2);
  OutTextXY(cx - 6, cy + ScaledByAspect(a, r, sphere.aspect) + 10, sphere.southLabel);
  if (!sphere.borderOffBeforeGlobe) borderOff();
}

}  // namespace vt::tilted
