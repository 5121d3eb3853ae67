/*
 * Steps an observer from the equator to the pole of a flattened ellipse, one degree at a time, and
 * draws the central angle beside the angle the local vertical makes with the equator. RunGeoShape
 * runs the scene, which draws the Earth once and then, for each degree, erases the previous
 * figure, mends the outline, computes a new step and draws it. ComputeLatitudeStep holds all the
 * geometry, so the same step value serves both for drawing and for erasing. The computation reads
 * SemiMinor, which is set by drawing the ellipse, so the Earth must be drawn first.
 */
#include "latitudes.h"

#include <cmath>

#include "vt/anglemath.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace vt::geoshape {

// Zero until DrawEarthEllipse fills it through its reference parameter; ComputeLatitudeStep
// divides by it.
int SemiMinor = 0;
int FocalDistance = 0;

namespace {

// The real Earth's equatorial radius over its polar radius.
constexpr Extended kRealAxisRatio = 1.0033640923510632L;
constexpr int kHorizonHalf = 35;

int CentreX() { return ScreenMaxX / 2; }
int CentreY() { return ScreenMaxY / 2; }

int Rounded(Extended x) { return static_cast<int>(Round(x)); }

void ShowLatitudeDefinitions() {
  const int rows[] = {340, 355, 370, 385, 400};
  const String geographic[] = {"Latitude Geográfica:"_cp, "É o ângulo central"_cp, "entre o observador",
                               "e o equador.", "(ângulo em vermelho)"_cp};
  for (int i = 0; i < 5; ++i) OutTextCentered(4, 100, rows[i], geographic[i]);
  ShowMessageBarWait(462, 4, 15, "Definiçäo de Latitude Geográfica ou Geocêntrica"_cp);
  const String astronomical[] = {"Latitude Astronômica:"_cp, "E a altura do PNC, ou", "o ângulo entre o PNC e o"_cp,
                                 "horizonte do observador.", "(ângulo em verde)"_cp};
  for (int i = 0; i < 5; ++i) OutTextCentered(2, ScreenMaxX - 100, rows[i], astronomical[i]);
  ShowMessageBarWait(462, 2, 0, "Definiçäo de Latitude Astronômica ou Geodética"_cp);
  const String zenith[] = {"A linha zenital é"_cp, "sempre perpendicular", "à linha do horizonte."_cp};
  for (int i = 0; i < 3; ++i) OutTextCentered(9, ScreenMaxX / 2, ScreenMaxY - 70 + 15 * i, zenith[i]);
  ShowMessageBarWait(462, 1, 14, "Relaçäo entre linha zenital e linha do horizonte"_cp);
  ShowMessageBar(462, 5, 14, "Note que a latitude Geográfica e sempre (?) menor que a Astronômica."_cp);
}

}  // namespace

// Plots the ellipse as 360 chords; the point at 360 degrees repeats the one at 0 and closes the
// outline, which the flood fills rely on. b and c are outputs in whole pixels, and e must stay
// below 1 for b to be above zero.
void DrawEarthEllipse(int cx, int cy, int a, Extended e, int color, int& b, int& c) {
  SetColor(color);
  b = Rounded(a * std::sqrt(1 - e * e));
  c = Rounded(a * e);
  for (int i = 0; i <= 360; ++i) {
    const Extended t = i * kRadPerDegree;
    const int x = cx + Rounded(a * std::cos(t));
    const int y = cy - Rounded(b * std::sin(t));
    if (i == 0)
      MoveTo(x, y);
    else
      LineTo(x, y);
  }
}

// Erasing a figure paints colour 0 across the equator's radius and the outline, so both are
// redrawn before the next figure.
void MendEarth() {
  SetColor(4);
  Line(CentreX(), CentreY(), CentreX() + kSemiMajor, CentreY());
  DrawEarthEllipse(CentreX(), CentreY(), kSemiMajor, kEccentricity, 4, SemiMinor, FocalDistance);
}

void DrawEarthFigure() {
  const int cx = CentreX(), cy = CentreY(), a = kSemiMajor;
  DrawEarthEllipse(cx, cy, a, kEccentricity, 4, SemiMinor, FocalDistance);
  const int b = SemiMinor;
  SetColor(4);
  Line(cx, cy, cx + a, cy);  // the equator's radius
  Line(cx, cy - b, cx, cy);  // the northern half of the axis
  OutTextCentered(4, cx, cy - b - 10, "PN");
  OutTextCentered(4, cx, cy + b + 10, "PS");
  // The front half of the equator and the left half of a meridian, dotted.
  SetColor(4);
  SetFillStyle(WideDotFill, 9);
  Ellipse(cx, cy, 180, 360, a, b / 2);
  // A fill spreads until it meets colour 4, so the arcs bounding a region must already be drawn in
  // that colour.
  FloodFill(cx - 10, cy + b / 2 + 10, 4);
  Ellipse(cx, cy, 90, 270, b / 2, b);
  FloodFill(cx - a + 10, cy + 10, 4);
  SetFillStyle(WideDotFill, 12);
  FloodFill(cx - 10, cy + 10, 4);
  OutTextCentered(12, cx, cy + b / 2 + 10, "Equador");
  OutTextCentered(12, cx - 2 * (a / 3), cy, "TERRA");
  OutTextCentered(15, 100, 130, "O achatamento da Terra");
  OutTextCentered(15, 100, 140, "esta muito exagerado");
  OutTextCentered(15, 100, 150, "no esquema.");
}

void DrawLatitudeBox() {
  SetColor(14);
  OutTextXY(5, 60, "Latitude     graus");
  SetColor(4);
  OutTextXY(5, 75, "Geográfica :"_cp);
  SetColor(2);
  OutTextXY(5, 90, "Astronômica:"_cp);
  SetColor(15);
  Rectangle(3, 55, 150, 100);
  Line(3, 70, 150, 70);
}

// Expects whole degrees from 0 to 90. At 0 the angle fields are not assigned here and keep the
// values LatitudeStep starts with.
LatitudeStep ComputeLatitudeStep(int g) {
  const int cx = CentreX(), cy = CentreY(), a = kSemiMajor, b = SemiMinor;
  LatitudeStep s;
  s.g = g;
  const Extended phiG = g * kRadPerDegree;
  if (g == 90) {
    // The pole figure, taken directly: the tangent of 90 degrees is only a
    // very large number, and the figure should not hang on its rounding.
    s.observer = {cx, cy - b};
    s.astronomicalDeg = 90;
    s.astronomical = 90 * kRadPerDegree;
    s.realDeg = 90;
    s.normalFoot = {cx, cy};
  } else {
    const Extended q = std::sqrt(1 - kEccentricity * kEccentricity);
    // The central angle is not the ellipse's parameter: a point at parameter t has central tangent
    // (b / a) * tan(t), hence the division by q.
    const Extended t = std::atan(Tan(phiG) / q);  // the parametric angle of the point
    s.observer = {cx + Rounded(a * std::cos(t)), cy - Rounded(b * std::sin(t))};
    const Extended dx = s.observer.x - cx;
    const Extended dy = s.observer.y - cy;
    Extended n = b;  // the normal's length from P down to the equator line
    if (g != 0) {
      const Extended ratio = static_cast<Extended>(a) / b;
      // The normal is steeper than the radius by the squared axis ratio: with a twice b, a central
      // angle of 45 degrees would give atan(4), about 76 degrees.
      s.astronomical = std::atan(ratio * ratio * Tan(phiG));
      s.astronomicalDeg = s.astronomical / kRadPerDegree;
      // The box shows this value for the real Earth, not the exaggerated angle drawn: for 45
      // degrees it comes to about 45.19.
      s.realDeg = std::atan(kRealAxisRatio * kRealAxisRatio * Tan(phiG)) / kRadPerDegree;
      const Extended d = std::sqrt(dx * dx + dy * dy);
      // Sine rule in the triangle of centre, P and foot; the angle at the foot is 180 degrees
      // minus the astronomical latitude, which has the same sine.
      n = d * std::sin(phiG) / std::sin(s.astronomical);
    }
    // Pythagoras gives the horizontal leg; fabs keeps pixel rounding from putting a negative
    // number under the root.
    s.normalFoot = {s.observer.x - Rounded(std::sqrt(std::fabs(n * n - dy * dy))), cy};
  }
  const Pixel p = s.observer, r = s.normalFoot;
  s.zenithEnd = {r.x + Rounded(1.5L * (p.x - r.x)), cy + Rounded(1.5L * (p.y - cy))};
  // This offset is at right angles to the vertical: at the equator it is (0, 35), an upright
  // horizon line, and at the pole (35, 0), a level one.
  const int hx = Rounded(kHorizonHalf * std::sin(s.astronomical));
  const int hy = Rounded(kHorizonHalf * std::cos(s.astronomical));
  s.horizon1 = {p.x + hx, p.y + hy};
  s.horizon2 = {p.x - hx, p.y - hy};
  s.geographicText = FormatReal(g, 6, 2);
  s.realText = FormatReal(s.realDeg, 6, 2);
  return s;
}

// Erasing repeats the same drawing in colour 0, so it must be given the very step that was drawn.
// betweenParts may be null; otherwise it runs once the red angle is visible and before the rest
// appears.
void DrawLatitudeFigure(const LatitudeStep& s, bool erase, void (*betweenParts)()) {
  const auto ink = [erase](int color) { return erase ? 0 : color; };
  const int cx = CentreX(), cy = CentreY();
  const Pixel p = s.observer, r = s.normalFoot, z = s.zenithEnd;
  const int angleA = Rounded(s.astronomicalDeg);
  // The geographic latitude, red, at the centre.
  SetColor(ink(4));
  Line(cx, cy, p.x, p.y);
  SetFillStyle(SolidFill, ink(4));
  PieSlice(cx, cy, 0, s.g, 40);
  if (betweenParts) betweenParts();
  // The box's numbers.
  SetColor(ink(4));
  OutTextXY(100, 75, s.geographicText);
  SetColor(ink(2));
  OutTextXY(100, 90, s.realText);
  // The vertical, from the normal's foot through P and half as far again.
  SetColor(ink(9));
  // At the equator the vertical would lie along the equator's line, so it is left out; otherwise
  // it starts one pixel above that line.
  if (s.g >= 1) Line(r.x, cy - 1, z.x, z.y);
  OutTextXY(z.x + 5, z.y - 5, "Zênite"_cp);
  // The horizon.
  SetColor(ink(2));
  Line(s.horizon1.x, s.horizon1.y, s.horizon2.x, s.horizon2.y);
  OutTextXY(s.horizon1.x + 5, s.horizon1.y - 7, "Horizonte");
  // The astronomical latitude at the normal's foot, and the pole's altitude
  // above the horizon.
  SetFillStyle(SolidFill, ink(2));
  SetColor(ink(2));
  PieSlice(r.x, cy, 0, angleA, 30);
  // The horizon's upper end points at 90 degrees plus the latitude, so this wedge fills the gap
  // between it and the polar line: for 30 degrees it runs from 90 to 120.
  PieSlice(p.x, p.y, 90, angleA + 90, 20);
  // Towards the celestial pole, parallel to the axis.
  SetColor(ink(4));
  Line(p.x, p.y, p.x, p.y - 80);
  OutTextXY(p.x - 10, p.y - 88, "PNC");
  // The observer.
  SetFillStyle(SolidFill, ink(15));
  SetColor(ink(15));
  PieSlice(p.x, p.y, 0, 360, 2);
}

namespace {

void ShowLatitudeScene() {
  InitGraphics();
  DrawTitleFrame(TriplexFont, HorizDir, 3, 9, "Latitudes Geográfica e Astronômica"_cp);
  ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar ");
  DrawEarthFigure();
  ShowMessageBarWait(462, 15, 0, "Tecle:     C para Continuar ");
  DrawLatitudeBox();
  LatitudeStep previous;
  char key = 0;
  for (int g = 0; g <= 90; ++g) {
    // The first pass has no earlier figure to erase.
    if (g >= 1) {
      DrawLatitudeFigure(previous, true);
      MendEarth();
    }
    const LatitudeStep step = ComputeLatitudeStep(g);
    DrawLatitudeFigure(step, false, g == 0 ? ShowLatitudeDefinitions : nullptr);
    previous = step;
    Delay(static_cast<std::uint16_t>(Round(500 * DelayFactor)));
    // A stop request leaves at once, skipping the closing message; RunGeoShape still shows the
    // farewell.
    if (PollPauseKey(PauseMode::Standard, key)) {
      CloseGraph();
      return;
    }
  }
  ShowMessageBarWait(462, 3, 0, "Nos pólos e no equador, a latitude Geográfica é igual à Astronômica."_cp);
  CloseGraph();
}

}  // namespace

void RunGeoShape() {
  ShowTitleScreen(TitleParamsFor("GeoShape"),
                  TitleLinesAt({{2, "DIFERENCA ENTRE LATITUDES"}, {4, "Geográfica e Astronômica"_cp}}));
  // Must precede the scene, whose wait at each degree is scaled by DelayFactor.
  MeasureDelayFactor();
  ShowLatitudeScene();
  ShowFarewell();
  Halt(0);
}

}  // namespace vt::geoshape
