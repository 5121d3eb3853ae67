// Angle arithmetic in Extended precision: clamped inverse sine and cosine, a
// tangent that never divides by zero, the full-circle angle from its sine and
// cosine, and conversions between decimal angles and sexagesimal triples.
//
// Every routine is a pure function of its arguments. ArcCos, ArcSin, Tan and
// AngleFromSinCos work in radians.
//
// Sexagesimal triples (degrees or hours, minutes, seconds) produced here carry
// the sign of the angle on all three parts (-0.5 degrees is 0, -30, 0, the zero
// parts being negative zeros); a triple read here is negative when any of its
// parts is negative.
#pragma once
#include "vt/types.h"

namespace vt {

// Inverse cosine in [0, pi]; x >= 1 gives 0 and x <= -1 gives pi, so a
// computed cosine that drifts slightly beyond +-1 is still accepted.
Extended ArcCos(Extended x);

// Inverse sine in [-pi/2, pi/2]; x >= 1 gives pi/2 and x <= -1 gives -pi/2.
Extended ArcSin(Extended x);

// Tangent of x (radians). When |cos x| < 1e-29 the cosine is taken as +1e-29,
// whatever its sign, so the result is always finite.
Extended Tan(Extended x);

// The angle a in [0, 2 pi) whose sine and cosine are sinA and cosA. Values
// within 1e-8 of zero snap to the axes (0, pi/2, pi, 3 pi/2). A pair that is
// no sine-cosine pair still gives a defined angle: the cosine is clamped to
// [-1, 1] and the sign of sinA picks the half circle.
void AngleFromSinCos(Extended sinA, Extended cosA, Extended& a);

// Decimal degrees to degrees, minutes, seconds. The seconds are not rounded;
// they carry into the minutes only when within 0.01 of 60, and the minutes
// likewise into the degrees.
void DegToDMS(Extended x, Extended& d, Extended& m, Extended& s);

// Radians to degrees, minutes, seconds (as DegToDMS after x * 180 / pi).
void RadToDMS(Extended x, Extended& d, Extended& m, Extended& s);

// Radians to hours, minutes, seconds (as DegToDMS after x * 180 / pi / 15).
void RadToHMS(Extended x, Extended& h, Extended& m, Extended& s);

// Degrees, minutes, seconds to decimal degrees: -(|d| + |m|/60 + |s|/3600)
// when any part is negative, else the positive sum.
void DMSToDeg(Extended d, Extended m, Extended s, Extended& x);

// Degrees, minutes, seconds to radians (DMSToDeg, then * pi / 180).
void DMSToRad(Extended d, Extended m, Extended s, Extended& x);

// The loops of whole periods that ReducePeriod stands for, by the order and
// the bounds of their steps.
enum class PeriodSteps {
  // while (x < 0) x = x + period;  while (x >= period) x = x - period;
  // into [0, period).
  AddThenSubtract,
  // while (x >= period) x = x - period;  while (x < 0) x = x + period;
  // into [0, period], the period itself only from a tiny negative x whose
  // last addition rounds there.
  SubtractThenAdd,
  // while (x > period) x = x - period;  while (x <= 0) x = x + period;
  // into (0, period].
  AboveZero,
};

// x brought into range by whole periods, as the loops of steps leave it,
// without the loops. Each step of those loops is exact while the period is a
// whole multiple of the spacing of the values near x (for a period of 24 or
// 360, every |x| below 2^67, about 1.5e20), so the loops only ever take off
// x's exact remainder, with one rounding where a negative remainder gets its
// period back: so does this, and it gives the loops' zeros their signs too.
// The period must be positive; x infinite (on which the loops never end) or
// NaN gives NaN.
Extended ReducePeriod(Extended x, Extended period, PeriodSteps steps = PeriodSteps::AddThenSubtract);

}  // namespace vt
