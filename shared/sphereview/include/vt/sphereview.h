// SphereView: the observer's celestial sphere in an orthographic view.
//
// The sphere's frame is centred on the observer: +X toward the East point, +Y
// toward the South point, +Z toward the zenith. A point at azimuth a (from North
// through East) and zenith distance z on a sphere of radius R is
//   (R sin z cos(a - 90), R sin z sin(a - 90), R cos z),
// so North is (0, -R, 0) and East (R, 0, 0).
//
// The view: an azimuth h measured on the horizon from the West point toward the
// South point (h = 0 looks from the West toward the East, South on the right;
// h = 90 looks from the South toward the North, East on the right) and an
// elevation v above the horizon plane (v = 0 sees the horizon edge-on).
//
// Lengths are screen pixels, angles are degrees (Extended) unless stated; every
// sine and cosine uses kRadPerDegree radians per degree. Screen points
// are rounded to the nearest integer, halves to even.
//
// Daily circles are drawn by a parameter angle t in whole degrees, t = hour
// angle + 90: t = 0 the East side, 90 the upper meridian passage, 180 the West
// side, 270 the lower passage.
#pragma once
#include "vt/types.h"

namespace vt {

// ---- View globals (each program has its own copy, all start at zero) -------

// sin(-h), cos h, sin v and cos v of the last view set by a drawing routine.
extern Extended ViewSinAz;
extern Extended ViewCosAz;
extern Extended ViewSinEl;
extern Extended ViewCosEl;
// Receives the depth output of the projection (always 0).
extern int ViewDepth;
// The arguments that the figures pass to DrawDiurnalCircle.
extern int CircleStartDeg;
extern int CircleEndDeg;
extern Extended CircleLat;
extern Extended CircleDec;
extern int CircleColor;
// The date shown by the date box; written by the programs.
extern Extended ViewDay;
extern Extended ViewMonth;

// ---- Projection and circles --------------------------------------------------

// sinAz := sin(-h), cosAz := cos h, sinEl := sin v, cosEl := cos v.
void SetViewAngles(Extended h, Extended v, Extended& sinAz, Extended& cosAz, Extended& sinEl,
                   Extended& cosEl);

// Screen point of (x, y, z) seen from the view, the sphere's centre at (cx, cy):
//   sx = cx + Round(-x sinAz + y cosAz)
//   sy = cy - Round(x sinEl cosAz + y sinEl sinAz + z cosEl)
// depth := 0.
void ProjectPoint(int cx, int cy, Extended x, Extended y, Extended z, Extended sinAz, Extended cosAz,
                  Extended sinEl, Extended cosEl, int& depth, int& sx, int& sy);

// Screen point of a horizontal position (azimuth, zenith distance) on the sphere
// of radius r, seen from (h, v). Sets the view globals. `unused` is not read.
void HorizontalToScreen(int cx, int cy, int r, Extended azimuth, Extended zenithDistance, Extended h,
                        Extended v, int unused, int& sx, int& sy);

// The horizon's North-South and East-West diameters with their names ("Leste",
// "Oeste", "Sul", "Norte"), in color. Leaves solid lines of thickness 1, the
// drawing colour at color and the text style at the small font, size 4.
void DrawCardinalPoints(int cx, int cy, int r, int color, Extended h, Extended v);

// The great circle through the zenith at an azimuth, for t = startDeg..endDeg
// (t = 0 the zenith, 90 the horizon at the azimuth, 180 the nadir). The first
// point is a pixel of colour color; the lines after it are in the current
// drawing colour. At t = 0 and t = 360 a filled disc of radius 3 marks the zenith.
void DrawVerticalCircle(int cx, int cy, int r, int startDeg, int endDeg, Extended azimuth, Extended h,
                        Extended v, int color);

// The daily circle of a declination for a latitude, for t = startDeg..endDeg.
// A latitude below 0.1 in absolute value is taken as -0.01. The first point is a
// pixel of colour color; the lines after it are in the current drawing colour.
void DrawDiurnalCircle(int cx, int cy, int r, int startDeg, int endDeg, Extended latitude,
                       Extended declination, Extended h, Extended v, int color);

// The screen point that DrawDiurnalCircle draws at angle angleDeg of the daily
// circle (the latitude taken as DrawDiurnalCircle takes it). Sets the view
// globals; draws nothing.
void DiurnalCirclePoint(int cx, int cy, int r, int angleDeg, Extended latitude, Extended declination,
                        Extended h, Extended v, int& sx, int& sy);

// A filled disc of radius 3 in color at angle angleDeg of a daily circle; leaves
// the drawing colour and the solid fill in color.
void DrawStarOnCircle(int cx, int cy, int r, int angleDeg, Extended latitude, Extended declination,
                      Extended h, Extended v, int color);

// ---- Figures -----------------------------------------------------------------

// The Earth's section with the observer at the latitude, then the observer's
// horizon; each step is followed by a caption that waits for a key.
void DrawEarthObserver(int cx, int cy, int r, Extended latitude);

// Sphere outline with the yellow plane of the celestial equator, seen from the
// fixed view h = 10, v = 20.
void DrawEquatorDisc(int cx, int cy, int r);

// Equator plane, small Earth and the ecliptic with its captions.
void DrawEclipticSphere(int cx, int cy, int r, Extended h, Extended v);

// Light-blue globe with three yellow lines (half the equator, two meridians).
void DrawEarthGlobe(int cx, int cy, int r);

// The gnomon: a thick vertical line from (x, y) up to (x, y - height).
void DrawGnomon(int x, int y, int height, int color);

// The gnomon's shadow on the horizon plane, projected with the view globals as
// they stand (this routine does not set them); returns its tip in (sx, sy).
void DrawGnomonShadow(int cx, int cy, int maxLength, int height, Extended latitude,
                      Extended hourAngle, Extended declination, int& sx, int& sy);

// The date box ("Data dd Mmm" from ViewDay and ViewMonth) at (525, 6).
void DrawDateBox();
// The same box at (x, y). A month outside 1..12 is shown as "???".
void DrawDateBoxAt(int x, int y);

}  // namespace vt
