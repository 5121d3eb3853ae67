/*
 * Draws the fixed precession scene once and then single cone frames over a saved copy of it.
 * PolesAt supplies the points for both the dotted circle and the moving axis, so the axis tip
 * stays on the dots.
 */
#include "axiswobcone.h"

#include <cmath>
#include <cstdlib>

#include "vt/numbers.h"
#include "vt/tilted.h"

namespace vt::axiswob {
namespace {

using namespace vt::tilted;

// The second circle routine, about the Earth: 80-bit arithmetic with 6-byte
// intermediates, no waits, far halves kept off light green and white.
const CircleVariant kEarthCircles{.arithmetic = CircleArithmetic::Extended, .centreX = 320, .centreY = 300,
                                  .skipWhite = true};

}  // namespace

Poles PolesAt(Real48 degToRad, Extended degrees, int r1, int r2) {
  const Extended a = degrees * degToRad.ToExtended();
  // Screen y grows downwards, so sines are subtracted: 0 degrees gives (420, 80) and (345, 270),
  // 90 degrees gives (320, 55) and (320, 262).
  return {static_cast<int>(Round(100 * std::cos(a) + r1)) + 320, 80 - static_cast<int>(Round(25 * std::sin(a) + r2)),
          static_cast<int>(Round(25 * std::cos(a))) + 320, 270 - static_cast<int>(Round(8 * std::sin(a)))};
}

void DrawAxis(const Poles& p) {
  SetColor(8);
  Line(p.qx, p.qy, p.px, p.py);
  OutTextXY(p.qx, p.qy + 5, "PN");
}

void DrawPrecessionFrame(Real48 degToRad) {
  SetFillStyle(SolidFill, 4);
  SetColor(4);
  Sector(320, 80, 0, 360, 2, 2);
  OutTextXY(328, 76, "PNE");
  for (int j = 0; j <= 360; ++j) {
    const Poles p = PolesAt(degToRad, j);
    if (j < 180) PutPixel(p.px, p.py, 4);  // the far half thin
    else Sector(p.px, p.py, 0, 360, 1, 1);  // the near half in heavier dots
  }
  SetColor(2);
  Ellipse(320, 300, 0, 360, 40, 40);
  SetColor(9);
  Ellipse(320, 300, 180, 360, 40, 15);
  SetColor(2);
  OutTextXY(300, 300, "Terra");
  SetColor(9);
  // The far edge breaks at the globe, whose outline at y = 270 spans about 294 to 346.
  Line(450, 270, 348, 270);
  Line(230, 270, 292, 270);
  Line(230, 270, 190, 330);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(190, 330, 410, 330);
  Line(410, 330, 450, 270);
  // DrawAxis sets no line style, so thick lines would carry over to it.
  SetLineStyle(SolidLn, 0, NormWidth);
  OutTextXY(150, 335, "Plano da ecliptica");
}

void DrawConeFrame(Real48 degToRad, int j, const ImageBuffer& scene) {
  // Restoring the scene first erases the previous axis and equator.
  PutImage(180, 50, scene, CopyPut);
  DrawAxis(PolesAt(degToRad, -2 * j));
  Real48 tilt, factor;
  // Tilt runs from -67 to -113 at j = 90 and back; factor dips from 0.96 to 0.7 at j = 45.
  if (j <= 90) {
    tilt = -(67 + 46.0L * j / 90);
    factor = std::abs(j - 45) * 0.26L / 45 + 0.7L;
  } else {
    tilt = -(67 + 46.0L * (180 - j) / 90);
    factor = Real48(0.99);
  }
  DrawProjectedCircle(kEarthCircles, 40, tilt, 0, factor, 4, 'F');
}

}  // namespace vt::axiswob
