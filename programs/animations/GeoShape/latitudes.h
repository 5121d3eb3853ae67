// GeoShape: an observer moves on a flattened Earth from the equator to the pole
// one degree of geographic (geocentric) latitude at a time; the picture shows
// that latitude, the astronomical latitude (the altitude of the celestial
// pole, from the normal to the surface), the vertical, the horizon, and a box
// with both latitudes of the real Earth.
#pragma once
#include "vt/types.h"

namespace vt::geoshape {

// The drawn Earth: centre, semi-axes (b and the focal distance c are set by
// DrawEarthEllipse when the scene starts; b is 120 for a = 200, e = 0.8).
inline constexpr int kSemiMajor = 200;
inline constexpr Extended kEccentricity = 0.8L;
extern int SemiMinor;
extern int FocalDistance;

struct Pixel {
  int x = 0, y = 0;
  bool operator==(const Pixel&) const = default;
};

// Everything one step draws, so that the next step can draw it again in
// colour 0.
struct LatitudeStep {
  int g = 0;                      // geographic latitude, whole degrees
  Extended astronomical = 0;      // astronomical latitude of the drawn ellipse, radians
  Extended astronomicalDeg = 0;
  Extended realDeg = 0;           // astronomical latitude of the real Earth, degrees
  Pixel observer;                 // P on the ellipse
  Pixel normalFoot;               // R: the normal through P meets the equator line
  Pixel zenithEnd;                // the vertical line's far end (R through P, half as far again)
  Pixel horizon1, horizon2;       // the horizon line's ends
  String geographicText, realText;  // the box's two numbers
};

// The values of step g (0..90). At 90 the pole figure is taken directly: both
// astronomical latitudes are 90 degrees and the normal's foot is the centre.
LatitudeStep ComputeLatitudeStep(int g);

// The ellipse of the Earth: 361 points, one a degree, joined by lines; sets b
// and c from a and e.
void DrawEarthEllipse(int cx, int cy, int a, Extended e, int color, int& b, int& c);
// The fixed picture: the Earth with its axis, equator and meridian, its fills
// and texts.
void DrawEarthFigure();
// The empty box of the two latitudes.
void DrawLatitudeBox();
// Draws the step's figure (erase: all of it in colour 0, as it was drawn);
// betweenParts runs after the geographic angle and before the rest.
void DrawLatitudeFigure(const LatitudeStep& step, bool erase, void (*betweenParts)() = nullptr);
// Draws the equator radius and the Earth's outline again over what an erase cut.
void MendEarth();

// The whole program, from the title screen to the farewell box.
[[noreturn]] void RunGeoShape();

}  // namespace vt::geoshape
