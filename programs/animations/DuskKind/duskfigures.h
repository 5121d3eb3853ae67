// DuskKind's figures: the sky star, the two-armed observer, and the Sun, its
// limit lines and the twilight wedges placed by their angle about the
// observer. Kept apart from the program so that a benchmark can time one step.
#pragma once
#include "vt/real48.h"
#include "vt/types.h"

namespace vt::dusk {

// pi/180 as the program holds it, in the 6-byte real.
extern const Real48 DegToRad;

// The observer stands at (centreX, HorizonY); the Sun circles it at
// kSunRadius, the limit lines run to SunPathRadius, the wedges to 100.
inline constexpr int HorizonY = 250;
inline constexpr int SkyRadius = 150;
inline constexpr int SunPathRadius = SkyRadius + 3;
inline constexpr int kSunRadius = SunPathRadius + 2;
inline constexpr int kWedgeRadius = 100;

struct Spot {
  int x = 0, y = 0;
};
// The point at radius r in the direction a (whole degrees counter-clockwise
// from the east end of the horizon) as seen from the observer.
Spot SkyPoint(int centreX, int r, int a);

// The Sun at angle a: a circle of radius 2, or a filled disc, in color.
void SunCircle(int centreX, int a, int color);
void SunDisc(int centreX, int a, int color);
// A filled sector below the horizon from angle from to angle to.
void Wedge(int centreX, int from, int to, int color);

// The ten-vertex star with the degree factor in the 6-byte real.
void DrawSkyStar(int x, int y, int r1, int r2, int color);
// The observer in green, both arms up, no eye.
void DrawTwilightObserver(int x, int y, int size);

}  // namespace vt::dusk
