// The small upright five-pointed star (midnight on the day timeline, the
// reference star of the day-length animation).
#include <cmath>

#include "vt/graph.h"
#include "vt/numbers.h"
#include "vt/spherecommon.h"

namespace vt::sphere {

void DrawUprightStar(int x, int y, int innerRadius, int outerRadius, int color) {
  const Extended k = kRadPerDegree;
  SetColor(color);
  SetFillStyle(SolidFill, color);
  int lastX = 0, lastY = 0;
  for (int i = 0; i <= 10; ++i) {
    const Extended a = 36 * i * k;
    const int r = i % 2 == 0 ? outerRadius : innerRadius;
    const int px = x + static_cast<int>(Round(r * std::cos(a)));
    const int py = y - static_cast<int>(Round(r * std::sin(a)));
    if (i > 0) Line(lastX, lastY, px, py);
    lastX = px;
    lastY = py;
  }
  FloodFill(x, y, color);
}

}  // namespace vt::sphere
