/*
 * Paints the Earth once and saves it; each step then restores that picture, wiping the previous
 * Sun and rays, so the first function must run before the second with the same x, y, r and d.
 */
#include "seasonsearth.h"

#include "vt/crt.h"

namespace vt::seasons {

void DrawSeasonsEarth(int x, int y, int r, int d, ImageBuffer& earthImage) {
  SetFillStyle(SolidFill, 9);
  SetColor(9);
  Sector(x, y, 0, 360, r + 2, r + 2);
  earthImage.assign(ImageSize(x - r, y - r - 30, x + d + 20, y + r + 30), 0);
  SetColor(14);
  Line(x - r, y, x + r, y);
  Line(x + d - 20, y, x + d + 20, y);
  Line(x, y - r, x, y + r);
  OutTextXY(x - 20, y - r - 33, "Terra");
  OutTextXY(x - 6, y - r - 13, "PN");
  OutTextXY(x - 6, y + r + 10, "PS");
  SetColor(0);
  OutTextXY(x - 21, y - 4, "Equador");
  GetImage(x - r, y - r - 30, x + d + 20, y + r + 30, earthImage);
}

void DrawSeasonRays(int x, int y, int r, int d, int s, Real48 t, const ImageBuffer& earthImage, unsigned stepDelay) {
  PutImage(x - r, y - r - 30, earthImage, CopyPut);
  SetFillStyle(SolidFill, 14);
  SetColor(14);
  const int sx = x + d;
  // Screen y grows downwards, hence the minus: s = 12, t = 24 gives Round(61.28) = 61 pixels up,
  // and with r = 50 the Sun's outline stays inside the saved 80.
  const int sy = y - static_cast<int>(Round(Real48(5 * s) * t / Real48(23.5)));
  Sector(sx, sy, 0, 360, s, s);
  SetColor(0);
  OutTextXY(sx - 10, sy - 4, "Sol");
  SetColor(8);
  Circle(x, y, r + 3);
  Circle(sx, sy, s + 1);
  Line(x, y - r - 3, sx, sy - s - 1);
  Line(x + r + 3, y, sx, sy);
  Line(x, y + r + 3, sx, sy + s + 1);
  const int half = static_cast<int>(Round(Real48(r) / Real48(2)));
  const bool northLit = sy <= y;
  SetFillStyle(WideDotFill, northLit ? 12 : 15);
  // Colour 8 bounds the fill, so the outlines come first; for r = 50 the seed lies about 56 from
  // the centre, just past the outline at 53.
  FloodFill(x + r, y - half, 8);
  SetFillStyle(WideDotFill, northLit ? 15 : 12);
  FloodFill(x + r, y + half, 8);
  Delay(stepDelay);
}

}  // namespace vt::seasons
