// The Sun placed on a small sphere's circle, over a saved square that puts
// the picture back when the Sun moves on.
#include "vt/graph.h"
#include "vt/numbers.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"

namespace vt::sphere {

int EclipticSunAngle(Extended rightAscension) { return static_cast<int>(180 - Round(15 * rightAscension)); }

void DrawSunOnCircle(int cx, int cy, int r, int angleDeg, Extended latitude, Extended declination, Extended viewH,
                     Extended viewV, int color, int& x, int& y, ImageBuffer& under, int discRadius) {
  DiurnalCirclePoint(cx, cy, r, angleDeg, latitude, declination, viewH, viewV, x, y);
  const int d = discRadius;
  GetImage(x - d, y - d, x + d, y + d, under);
  SetColor(color);
  SetFillStyle(SolidFill, color);
  Sector(x, y, 0, 360, d, d);
}

void EraseSunOnCircle(int x, int y, const ImageBuffer& under, int discRadius) {
  PutImage(x - discRadius, y - discRadius, under, NormalPut);
}

}  // namespace vt::sphere
