#include "vt/anglemath.h"

#include <cmath>

namespace vt {
namespace {

// pi to the full 64-bit precision of Extended.
constexpr Extended kPi = 3.14159265358979323846L;
constexpr Extended kTwoPi = 6.283185307179586L;
constexpr Extended kThreeHalfPi = 4.71238898038469L;
// Below this a sine or cosine counts as zero, so the axes come out exactly.
constexpr Extended kAxisTolerance = 1e-8L;

// Splits a decimal angle into a signed triple, carrying seconds (and then
// minutes) that fall within 0.01 of 60.
void SplitSexagesimal(Extended x, Extended& d, Extended& m, Extended& s) {
  const Extended sign = x < 0 ? -1.0L : 1.0L;
  Extended a = std::fabs(x);
  d = std::trunc(a);
  a = (a - d) * 60;
  m = std::trunc(a);
  s = (a - m) * 60;
  if (std::fabs(s - 60) < 0.01L) {
    s = 0;
    m = m + 1;
  }
  if (std::fabs(m - 60) < 0.01L) {
    m = 0;
    d = d + 1;
  }
  s = s * sign;
  m = m * sign;
  d = d * sign;
}

}  // namespace

Extended ArcCos(Extended x) {
  if (x >= 1) return 0;
  if (x <= -1) return kPi;
  return kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

Extended ArcSin(Extended x) {
  if (x >= 1) return kPi / 2;
  if (x <= -1) return -kPi / 2;
  return std::atan(x / std::sqrt(1 - x * x));
}

Extended Tan(Extended x) {
  const Extended s = std::sin(x);
  Extended c = std::cos(x);
  if (std::fabs(c) < 1e-29L) c = 1e-29L;
  return s / c;
}

void AngleFromSinCos(Extended sinA, Extended cosA, Extended& a) {
  if (std::fabs(sinA) <= kAxisTolerance && cosA > 0) {
    a = 0;
  } else if (std::fabs(sinA) <= kAxisTolerance && cosA < 0) {
    a = kPi;
  } else if (std::fabs(cosA) <= kAxisTolerance && sinA > 0) {
    a = kPi / 2;
  } else if (std::fabs(cosA) <= kAxisTolerance && sinA < 0) {
    a = kThreeHalfPi;
  } else {
    // ArcCos clamps a cosine beyond +-1 to 0 or pi, so even a pair that is
    // no sine-cosine pair gives an angle in [0, 2 pi).
    a = ArcCos(cosA);
    if (sinA < 0 && a > 0) a = kTwoPi - a;
  }
}

void DegToDMS(Extended x, Extended& d, Extended& m, Extended& s) { SplitSexagesimal(x, d, m, s); }

void RadToDMS(Extended x, Extended& d, Extended& m, Extended& s) { SplitSexagesimal(x * 180 / kPi, d, m, s); }

void RadToHMS(Extended x, Extended& h, Extended& m, Extended& s) {
  SplitSexagesimal(x * 180 / kPi / 15, h, m, s);
}

void DMSToDeg(Extended d, Extended m, Extended s, Extended& x) {
  const Extended sign = (d < 0 || m < 0 || s < 0) ? -1.0L : 1.0L;
  x = sign * (std::fabs(d) + std::fabs(m) / 60 + std::fabs(s) / 3600);
}

void DMSToRad(Extended d, Extended m, Extended s, Extended& x) {
  DMSToDeg(d, m, s, x);
  x = x * kPi / 180;
}

Extended ReducePeriod(Extended x, Extended period, PeriodSteps steps) {
  // fmod is exact: x's remainder, with x's sign, |r| < period.
  switch (steps) {
    case PeriodSteps::AddThenSubtract: {
      if (x == 0) return x;  // -0 too: no step is taken
      Extended r = std::fmod(x, period);
      if (r < 0) r = r + period;
      if (r >= period) r = r - period;
      if (r == 0) r = 0;  // fmod's -0 of a negative multiple; the loops' last addition gives +0
      return r;
    }
    case PeriodSteps::SubtractThenAdd: {
      if (x >= period) return std::fmod(x, period);
      if (x < 0) {
        const Extended r = std::fmod(x, period);  // in (-period, 0]
        // A whole number of periods below zero ends on -period + period, +0.
        return r == 0 ? 0 : r + period;
      }
      return x;
    }
    case PeriodSteps::AboveZero: {
      if (x > period) {
        const Extended r = std::fmod(x, period);
        return r == 0 ? period : r;  // the steps stop at the period itself
      }
      if (x <= 0) return std::fmod(x, period) + period;
      return x;
    }
  }
  return x;
}

}  // namespace vt
