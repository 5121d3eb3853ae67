/*
 * Places the Sun and the wedges of the twilight picture by angle and passes them to the graphics
 * calls. Both forms of the Sun get their centre from SkyPoint, while a wedge is a sector about the
 * observer's own point. The star and the observer are passed on with narrowed arguments and fixed
 * options.
 */
#include "duskfigures.h"

#include <cmath>
#include <cstdint>

#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"

namespace vt::dusk {

const Real48 DegToRad(3.14159265358979323846264338327950288L / 180);

Spot SkyPoint(int centreX, int r, int a) {
  const Extended rad = a * DegToRad.ToExtended();
  // Screen y grows downwards, so the sine is subtracted: centreX 320, r 155 and a 90 give (320,
  // 95).
  return {centreX + static_cast<int>(Round(r * std::cos(rad))), HorizonY - static_cast<int>(Round(r * std::sin(rad)))};
}

void SunCircle(int centreX, int a, int color) {
  const Spot s = SkyPoint(centreX, kSunRadius, a);
  SetColor(color);
  Circle(s.x, s.y, 2);
}

void SunDisc(int centreX, int a, int color) {
  const Spot s = SkyPoint(centreX, kSunRadius, a);
  SetColor(color);
  SetFillStyle(SolidFill, color);
  Sector(s.x, s.y, 0, 360, 2, 2);
}

void Wedge(int centreX, int from, int to, int color) {
  SetColor(color);
  SetFillStyle(SolidFill, color);
  Sector(centreX, HorizonY, from, to, kWedgeRadius, kWedgeRadius);
}

void DrawSkyStar(int x, int y, int r1, int r2, int color) {
  DrawStar(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(r1),
           static_cast<std::int16_t>(r2), static_cast<std::int16_t>(color), StarFill::Filled, DegToRad.ToExtended());
}

void DrawTwilightObserver(int x, int y, int size) {
  DrawObserver(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::uint16_t>(size), 2,
               {.secondArm = true, .eye = false});
}

}  // namespace vt::dusk
