// The celestial sphere's projection, its circles and the figures drawn beside it.
#include "vt/sphereview.h"

#include <cmath>

#include "vt/anglemath.h"
#include "vt/calendarmath.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/real48.h"
#include "vt/sunephemeris.h"

namespace vt {

// Projects positions on the observer's sphere to pixels and draws circles, figures and labels with
// them. Projections in the drawing routines read the sines and cosines held in the view globals.
// Routines taking h and v store them there before projecting, while DrawGnomonShadow uses whatever
// view the last call left, so one of the others must run first. Daily circles and the stars on
// them share DailyCircle. Colour, fill, line and text settings are graphics state that carries
// over from one call to the next.
Extended ViewSinAz = 0;
Extended ViewCosAz = 0;
Extended ViewSinEl = 0;
Extended ViewCosEl = 0;
int ViewDepth = 0;
// DrawEquatorDisc and DrawEclipticSphere overwrite these five on each call, so values a caller
// puts here do not survive either figure.
int CircleStartDeg = 0;
int CircleEndDeg = 0;
Extended CircleLat = 0;
Extended CircleDec = 0;
int CircleColor = 0;
Extended ViewDay = 0;
Extended ViewMonth = 0;

namespace {

constexpr Extended kPi = 3.14159265358979323846L;

// The Earth figure's angle factor is the 6-byte real value of pi / 180.
Extended EarthFigureFactor() {
  // Computed once, on the first call. The trip through Real48 drops low bits, so using
  // kRadPerDegree here could shift a point that rounds close to a half by one pixel.
  static const Extended k = Real48(kRadPerDegree).ToExtended();
  return k;
}

Extended SinDeg(Extended a) { return std::sin(a * kRadPerDegree); }
Extended CosDeg(Extended a) { return std::cos(a * kRadPerDegree); }

// Daily circles near the equator would need the tangent of 90 degrees.
Extended ClampLatitude(Extended latitude) { return std::fabs(latitude) < 0.1L ? -0.01L : latitude; }

void SetViewGlobals(Extended h, Extended v) { SetViewAngles(h, v, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl); }

// Needs the view globals set beforehand; while they are still zero, every point lands on (cx, cy).
void Project(int cx, int cy, Extended x, Extended y, Extended z, int& sx, int& sy) {
  ProjectPoint(cx, cy, x, y, z, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl, ViewDepth, sx, sy);
}

// The outline takes the current drawing colour and the inside the current fill style, so callers
// choose both first.
void FilledDisc(int x, int y, int radius) { Sector(x, y, 0, 360, radius, radius); }

// Also returns the line style to solid. Thickness outlasts the call, so the routines here that
// pick ThickWidth go back to NormWidth before returning.
void SetThickness(int thickness) { SetLineStyle(SolidLn, 0, thickness); }

// One daily circle: its radius, the sine-scaled radius and the projected centre.
// The view globals are set from (h, v).
struct DailyCircle {
  Extended radius;     // r cos(declination)
  Extended sinRadius;  // radius * sin(latitude)
  // Slope of the circle's plane, which is perpendicular to the polar axis: z = y * tanCoLat. At
  // latitude 90 it is 0 and the circle lies level.
  Extended tanCoLat;   // Tan(90 - latitude)
  int px, py;          // the centre on the screen

  DailyCircle(int cx, int cy, int r, Extended latitude, Extended declination, Extended h, Extended v) {
    latitude = ClampLatitude(latitude);
    SetViewGlobals(h, v);
    radius = r * CosDeg(declination);
    sinRadius = radius * SinDeg(latitude);
    // For latitude 0 the clamp gives tan(90.01) = about -5730, and sinRadius is about -0.00017 *
    // radius. Their product is still about radius, so the circle stands upright instead of
    // becoming zero times infinity.
    tanCoLat = Tan((90 - latitude) * kRadPerDegree);
    const Extended height = r * SinDeg(declination);
    // The centre lies on the polar axis, whose direction is (0, -cos latitude, sin latitude). With
    // r = 100 and latitude and declination both 30, height is 50 and the centre is (0, -43.3, 25)
    // before projection.
    Project(cx, cy, 0, -height * CosDeg(latitude), height * SinDeg(latitude), px, py);
  }

  // Reads the view globals at the time of the call, so the view must not change after
  // construction. Offsets are rounded separately from the centre, which is already in whole
  // pixels, so a result can differ by a pixel from a point rounded once.
  void Point(long t, int& sx, int& sy) const {
    const Extended y = sinRadius * SinDeg(t);
    Project(px, py, radius * CosDeg(t), y, tanCoLat * y, sx, sy);
  }
};

}  // namespace

void SetViewAngles(Extended h, Extended v, Extended& sinAz, Extended& cosAz, Extended& sinEl,
                   Extended& cosEl) {
  sinAz = SinDeg(-h);
  cosAz = CosDeg(h);
  sinEl = SinDeg(v);
  cosEl = CosDeg(v);
}

void ProjectPoint(int cx, int cy, Extended x, Extended y, Extended z, Extended sinAz, Extended cosAz,
                  Extended sinEl, Extended cosEl, int& depth, int& sx, int& sy) {
  depth = 0;
  sx = cx + static_cast<int>(Round(-x * sinAz + y * cosAz));
  // Subtracted because screen rows grow downward. With h = 0, v = 20 and a radius of 100, the
  // South point lands at (cx + 100, cy) and the East point, on the far side, at (cx, cy - 34).
  sy = cy - static_cast<int>(Round(x * sinEl * cosAz + y * sinEl * sinAz + z * cosEl));
}

void HorizontalToScreen(int cx, int cy, int r, Extended azimuth, Extended zenithDistance, Extended h,
                        Extended v, int /*unused*/, int& sx, int& sy) {
  SetViewGlobals(h, v);
  const Extended rs = r * SinDeg(zenithDistance);
  // Azimuth counts from North but the X axis points East, hence the 90 degrees taken off.
  Project(cx, cy, rs * CosDeg(azimuth - 90), rs * SinDeg(azimuth - 90), r * CosDeg(zenithDistance), sx,
          sy);
}

void DrawCardinalPoints(int cx, int cy, int r, int color, Extended h, Extended v) {
  SetThickness(NormWidth);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetColor(color);
  SetViewGlobals(h, v);
  int nx, ny, sx, sy, wx, wy, ex, ey;
  Project(cx, cy, 0, -r, 0, nx, ny);
  Project(cx, cy, 0, r, 0, sx, sy);
  Project(cx, cy, -r, 0, 0, wx, wy);
  Project(cx, cy, r, 0, 0, ex, ey);
  Line(nx, ny, sx, sy);
  Line(ex, ey, wx, wy);
  OutTextXY(ex - 15, ey - 15, "Leste");
  OutTextXY(wx - 15, wy + 3, "Oeste");
  OutTextXY(sx + 10, sy - 7, "Sul");
  OutTextXY(nx - 35, ny - 7, "Norte");
}

void DrawVerticalCircle(int cx, int cy, int r, int startDeg, int endDeg, Extended azimuth, Extended h,
                        Extended v, int color) {
  SetViewGlobals(h, v);
  const Extended ca = CosDeg(azimuth - 90);
  const Extended sa = SinDeg(azimuth - 90);
  // Read only from the second step on, once a point has been stored. When endDeg is below startDeg
  // nothing is drawn, though the view globals have already changed.
  int lastX = 0, lastY = 0;
  // The counter is wider than the bounds, so an end of INT_MAX still ends.
  for (long t = startDeg; t <= endDeg; ++t) {
    const Extended rs = r * SinDeg(t);
    int x, y;
    Project(cx, cy, rs * ca, rs * sa, r * CosDeg(t), x, y);
    if (t == startDeg)
      PutPixel(x, y, color);
    else
      Line(lastX, lastY, x, y);
    // A sweep from 0 to 360 draws the disc twice at the same place. Its fill style is the
    // caller's, as this routine sets none.
    if (t == 0 || t == 360) FilledDisc(x, y, 3);  // the zenith
    lastX = x;
    lastY = y;
  }
}

void DrawDiurnalCircle(int cx, int cy, int r, int startDeg, int endDeg, Extended latitude,
                       Extended declination, Extended h, Extended v, int color) {
  const DailyCircle circle(cx, cy, r, latitude, declination, h, v);
  int lastX = 0, lastY = 0;
  for (long t = startDeg; t <= endDeg; ++t) {
    int x, y;
    circle.Point(t, x, y);
    if (t == startDeg)
      PutPixel(x, y, color);
    else
      Line(lastX, lastY, x, y);
    lastX = x;
    lastY = y;
  }
}

void DiurnalCirclePoint(int cx, int cy, int r, int angleDeg, Extended latitude, Extended declination,
                        Extended h, Extended v, int& sx, int& sy) {
  // Built exactly as in DrawDiurnalCircle, so with equal arguments the point falls on the drawn
  // curve to the pixel.
  const DailyCircle circle(cx, cy, r, latitude, declination, h, v);
  circle.Point(angleDeg, sx, sy);
}

void DrawStarOnCircle(int cx, int cy, int r, int angleDeg, Extended latitude, Extended declination,
                      Extended h, Extended v, int color) {
  int x, y;
  DiurnalCirclePoint(cx, cy, r, angleDeg, latitude, declination, h, v, x, y);
  SetFillStyle(SolidFill, color);
  SetColor(color);
  FilledDisc(x, y, 3);
}

void DrawEarthObserver(int cx, int cy, int r, Extended latitude) {
  const Extended k = EarthFigureFactor();
  const Extended sinLat = std::sin(latitude * k);
  const Extended cosLat = std::cos(latitude * k);

  // The Earth, its equator and its axis.
  SetColor(9);
  SetFillStyle(SolidFill, 9);
  FilledDisc(cx, cy, r);
  SetColor(4);
  Line(cx - r, cy, cx + r, cy);
  SetColor(15);
  OutTextXY(cx - 25, cy - 4, "Equador");
  SetColor(4);
  Line(cx, cy - r, cx, cy + r);
  OutTextXY(cx - 5, cy - r - 20, "PN");
  OutTextXY(cx - 5, cy + r + 15, "PS");
  OutTextXY(cx - r, cy + r + 30, "Posicao da");
  OutTextXY(cx - r, cy + r + 40, "pessoa na");
  OutTextXY(cx - r, cy + r + 50, "  Terra");

  // The observer: feet on the surface at the latitude, head 10 pixels above.
  const int footX = cx + static_cast<int>(Round(r * cosLat));
  // With cx = cy = 200, r = 100 and latitude 30 the feet are at (287, 150) and the head at (295,
  // 145).
  const int footY = cy - static_cast<int>(Round(r * sinLat));
  const int headX = cx + static_cast<int>(Round((r + 10) * cosLat));
  const int headY = cy - static_cast<int>(Round((r + 10) * sinLat));
  Line(footX, footY, cx, cy);
  SetColor(14);
  Line(footX, footY, headX, headY);
  FilledDisc(headX, headY, 2);
  OutTextXY(headX + 10, headY - 3, "Pessoa");
  ShowMessageBarWait(462, 14, 1, "Posicao da pessoa na Terra, na latitude escolhida");

  // The horizon: the tangent at the feet.
  const int dx = static_cast<int>(Round((r / 2.0L) * sinLat));
  // (dx, dy) is at right angles to the radius through the feet. In the same example it is (25,
  // 43), so the horizon runs from (312, 193) to (262, 107).
  const int dy = static_cast<int>(Round((r / 2.0L) * cosLat));
  // The caption bar leaves its own text colour as the drawing colour, so the colour must be chosen
  // after it.
  SetColor(2);
  SetThickness(ThickWidth);
  Line(footX + dx, footY + dy, footX - dx, footY - dy);
  SetThickness(NormWidth);
  // South of the equator dx is not positive, so the ends swap sides; the test keeps the label off
  // the left-hand end.
  if (latitude >= 0)
    OutTextXY(footX + dx + 5, footY + dy - 3, "Horizonte");
  else
    OutTextXY(footX - dx + 5, footY - dy - 3, "Horizonte");
  ShowMessageBarWait(462, 2, 15, "Posicao do horizonte da pessoa, na latitude escolhida");
}

void DrawEquatorDisc(int cx, int cy, int r) {
  SetColor(1);
  SetThickness(ThickWidth);
  Circle(cx, cy, r);
  SetThickness(NormWidth);

  // At latitude 90 the circle of declination 0 lies in the horizon plane; it is
  // always seen from the view 10, 20.
  CircleStartDeg = 0;
  CircleEndDeg = 360;
  CircleLat = 90;
  CircleDec = 0;
  CircleColor = 14;
  // The curve's lines use the drawing colour, and CircleColor reaches only the first pixel. Both
  // must be 14 for the outline to hold the flood fill below.
  SetColor(14);
  DrawDiurnalCircle(cx, cy, r - 2, CircleStartDeg, CircleEndDeg, CircleLat, CircleDec, 10, 20,
                    CircleColor);
  SetFillStyle(SolidFill, 14);
  // Spreads until it meets colour 14, so it relies on the full 0 to 360 sweep having closed the
  // curve around the centre.
  FloodFill(cx, cy, 14);

  SetTextJustify(CenterText, TopText);
  SetColor(14);
  // r / 3 approximates the disc's half height, (r - 2) * sin 20. For r = 100 the disc's edge is at
  // cy - 34 and the label is anchored at cy - 43.
  OutTextXY(cx, cy - 10 - r / 3, "Equador");
  SetTextJustify(LeftText, TopText);
}

void DrawEclipticSphere(int cx, int cy, int r, Extended h, Extended v) {
  // Comes first because its flood fill would otherwise run into the globe and the label that
  // belong on top of the disc.
  DrawEquatorDisc(cx, cy, r);
  DrawEarthGlobe(cx, cy, r >> 3);
  SetTextJustify(CenterText, TopText);
  SetColor(4);
  OutTextXY(cx, cy + 3 + (r >> 1), "Ecliptica");

  // The ecliptic: the equator of latitude 66.5, tilted 23.5 degrees from the
  // equator's plane.
  CircleStartDeg = 0;
  CircleEndDeg = 360;
  CircleLat = 66.5L;
  CircleDec = 0;
  CircleColor = 4;
  SetColor(4);
  // Leaves the view globals at (h, v), replacing the fixed view that DrawEquatorDisc stored.
  DrawDiurnalCircle(cx, cy, r, CircleStartDeg, CircleEndDeg, CircleLat, CircleDec, h, v, CircleColor);
  OutTextXY(cx, cy + r + 5, "Posicao");
  OutTextXY(cx, cy + r + 15, "do Sol na");
  OutTextXY(cx, cy + r + 25, "Ecliptica");
  SetTextJustify(LeftText, TopText);
}

void DrawEarthGlobe(int cx, int cy, int r) {
  SetColor(9);
  SetThickness(NormWidth);
  SetFillStyle(SolidFill, 9);
  FilledDisc(cx, cy, r);
  SetColor(14);
  // Angles 180 to 360 give the lower half only, the near side of the equator. For r = 20 the half
  // height is 6, and the meridians below have half widths of 5 and 12.
  Ellipse(cx, cy, 180, 360, r, r / 3);
  Ellipse(cx, cy, 0, 360, r >> 2, r);
  Ellipse(cx, cy, 0, 360, 2 * (r / 3), r);
}

void DrawGnomon(int x, int y, int height, int color) {
  SetThickness(ThickWidth);
  SetColor(color);
  Line(x, y, x, y - height);
  SetThickness(NormWidth);
}

void DrawGnomonShadow(int cx, int cy, int maxLength, int height, Extended latitude,
                      Extended hourAngle, Extended declination, int& sx, int& sy) {
  latitude = ClampLatitude(latitude);
  Extended azimuth = 0, zenithDistance = 0;
  EquatorialToHorizontal(hourAngle, declination, latitude, azimuth, zenithDistance);
  azimuth += kPi;
  // One subtraction is enough as long as the azimuth was below a full turn before the half turn
  // was added.
  if (azimuth >= 2 * kPi) azimuth -= 2 * kPi;

  Extended length = std::fabs(height * Tan(zenithDistance));
  // The tangent grows without limit toward the horizon. With height 50 and maxLength 120, a zenith
  // distance of 45 degrees gives 50, while 80 degrees gives about 284 and is cut to 119.
  if (length >= maxLength) length = maxLength - 1;

  // The view globals are those of the last drawing routine.
  Project(cx, cy, -length * std::sin(azimuth), -length * std::cos(azimuth), 0, sx, sy);
  SetThickness(ThickWidth);
  SetColor(8);
  Line(cx, cy, sx, sy);
  SetThickness(NormWidth);
}

void DrawDateBox() { DrawDateBoxAt(525, 6); }

void DrawDateBoxAt(int x, int y) {
  SetColor(0);
  SetFillStyle(SolidFill, 11);
  Bar(x, y, x + 90, y + 8);
  // The forms accept any number: a month outside 1..12 reads "???", and a day
  // too large to be a whole number of the day's range reads "??".
  const Extended month = ViewMonth >= 1 && ViewMonth < 13 ? static_cast<Extended>(Trunc(ViewMonth)) : 0;
  const String day = std::fabs(ViewDay) < 1e9L ? FormatInt(Trunc(ViewDay), 2) : String("??");
  const String text = "Data " + day + " " + MonthAbbrev(month);
  // Eleven characters of the default font at size 1 take 88 columns, x + 2 to x + 89, and just fit
  // the bar. Font and justification are not set here, so the caller must have them at default,
  // left and top.
  OutTextXY(x + 2, y + 1, text);
}

}  // namespace vt
