// SpinOrb: the Earth circles the Sun one degree a day and turns once a day,
// the Moon circles the Earth with its lit half towards the Sun, and an inset
// shows the Moon's phase by the day of a 28-day cycle. The user picks the speed
// before each run.
#pragma once
#include "vt/types.h"

namespace vt::spinorb {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The point at angleDeg degrees on radius r about centre:
// (x + Round(r cos a), y - Round(r sin a)).
Point PointAt(Point centre, int radius, Extended angleDeg);

// The Sun: a yellow disc of radius 15 at the screen's centre, "Sol" on it.
void DrawSunDisc();
// A filled sector from a0 to a1 degrees (a0 <= a1, a span of at most 360),
// drawn in two pieces when it crosses 0.
void DrawArcSector(int x, int y, int a0, int a1, int r, int color);

// What one two-hour step drew that the next one erases.
struct StepFigure {
  Point markerFoot, markerHead;  // the surface marker's ends
  Point moon;                    // the Moon's centre
};
// One two-hour step of day T: the marker on the Earth's surface for step k
// (11 down to 0), the day half in six coloured sectors and the Moon at m
// degrees about the Earth, lit on the side of the Sun.
StepFigure DrawTwoHourStep(Point earth, int t, int k, int m);
// Erases the marker and the Moon of a step.
void EraseTwoHourStep(const StepFigure& figure);

// The Moon's angle about the Earth after c steps: Round(180 + 1.152 c).
int MoonAngle(long c);
// The inset's day of the cycle at step c: Round(2c / 24) mod 28 (12 steps a
// day, halves rounded to even).
long InsetDay(long c);
// SpinOrb's own Moon inset (radius 28 at (50, 50)), painted over what the
// earlier steps left since the day of its last painting.
void MoonPhaseInset(long c);

// One run at delay level 10 - speed, from the start caption to the end on "F".
void RunOrbits(int level);
// The whole program, from the title screen to the farewell box.
[[noreturn]] void RunSpinOrb();

}  // namespace vt::spinorb
