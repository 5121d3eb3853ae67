// The values a form's numeric field takes. Every program that asks for a
// number refuses one outside its field's domain the way it refuses text that
// is no number (the entry is taken off the screen and asked again, the old
// value kept). A domain refuses only what the program's arithmetic cannot
// carry to the end of the scene, the table or the chart: a field that its
// program takes at any size, or answers with a message of its own, takes every
// value so carried; any other field takes every value a user could mean. NaN
// is outside every domain.
#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <vector>
#include "vt/numbers.h"
#include "vt/real48.h"
#include "vt/types.h"

namespace vt::field {

// Latitudes and declinations, in degrees.
constexpr Extended kLatitudeLimit = 90;
// Longitudes, in degrees, in either convention (-180..180 or 0..360).
constexpr Extended kLongitudeLimit = 360;
// Angles of view and other free angles, in degrees: a hundred turns.
constexpr Extended kAngleLimit = 36000;
// Angles that a program takes at any size, in degrees: up to a quarter of the
// 80-bit range (about 3e4931). The conversions to radians multiply by pi
// before they divide by 180, and a larger angle would overflow them.
constexpr Extended kLargestAngle = std::numeric_limits<Extended>::max() / 4;
// Days and months of a date (the calendar carries a day 0 or a month 13 over).
constexpr Extended kDayMonthLimit = 100000;
// Years of a date.
constexpr Extended kYearLimit = 100000;
// Time zones, in hours.
constexpr Extended kTimeZoneLimit = 24;
// Times of day, in hours: up to a day either side of the day's own 24 hours.
constexpr Extended kTimeOfDayLimit = 48;
// Star magnitudes.
constexpr Extended kMagnitudeLimit = 100;

// |x| <= limit (false for NaN).
inline bool Within(Extended x, Extended limit) { return std::fabs(x) <= limit; }

inline bool Latitude(Extended x) { return Within(x, kLatitudeLimit); }
inline bool Angle(Extended x) { return Within(x, kAngleLimit); }
inline bool DayOrMonth(Extended x) { return Within(x, kDayMonthLimit); }
inline bool TimeZone(Extended x) { return Within(x, kTimeZoneLimit); }
inline bool Magnitude(Extended x) { return Within(x, kMagnitudeLimit); }

// Animation speeds: the sphere forms, DuskKind and Seasons take every speed
// that the speed's format holds (a 6-byte real holds up to about 1.7e38 in
// size, and reads a smaller number than it holds as 0), and each program
// answers 0 (Seasons a negative speed too) by its own rule; SignRing and
// SpinOrb keep their own levels. The waits the extremes give are held: a very
// slow speed waits the longest wait, a very fast one does not wait.
constexpr unsigned kLongestWaitMs = 65535;
// A wait of ms milliseconds, rounded to whole ones as its type rounds (an
// 80-bit value halves to even, a 6-byte real away from zero) and held within
// 0..kLongestWaitMs; a wait that is no number waits 0.
inline unsigned HeldWaitMs(Extended ms) {
  if (!(ms > 0)) return 0;
  if (ms >= kLongestWaitMs) return kLongestWaitMs;
  return static_cast<unsigned>(Round(ms));
}
inline unsigned HeldWaitMs(Real48 ms) {
  if (!(ms > Real48(0))) return 0;
  if (ms >= Real48(static_cast<long>(kLongestWaitMs))) return kLongestWaitMs;
  return static_cast<unsigned>(Round(ms));
}

// A sexagesimal triple (degrees or hours, minutes, seconds) whose value lies
// within limit whatever sign each part carries: the sum of the parts' sizes,
// |a| + |b| / 60 + |c| / 3600, is within the limit. Any one part may carry the
// whole value (a latitude typed as "0 0 -84600").
inline bool SexagesimalWithin(Extended a, Extended b, Extended c, Extended limit) {
  return Within(std::fabs(a) + std::fabs(b) / 60 + std::fabs(c) / 3600, limit);
}
inline bool SexagesimalWithin(const std::vector<Extended>& abc, Extended limit) {
  return abc.size() == 3 && SexagesimalWithin(abc[0], abc[1], abc[2], limit);
}
// The rule of a typed triple of at most limit degrees or hours, for ReadNumbers.
inline std::function<bool(const std::vector<Extended>&)> SexagesimalUpTo(Extended limit) {
  return [limit](const std::vector<Extended>& abc) { return SexagesimalWithin(abc, limit); };
}

// A typed date, year, month and day: the year from firstYear to lastYear, the
// month and the day each of the day-and-month domain.
inline bool DateWithin(const std::vector<Extended>& ymd, Extended firstYear, Extended lastYear) {
  return ymd.size() == 3 && ymd[0] >= firstYear && ymd[0] <= lastYear && DayOrMonth(ymd[1]) && DayOrMonth(ymd[2]);
}
inline bool Date(const std::vector<Extended>& ymd) { return DateWithin(ymd, -kYearLimit, kYearLimit); }

}  // namespace vt::field
