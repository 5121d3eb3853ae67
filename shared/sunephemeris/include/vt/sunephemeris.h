// The Sun's place for a Julian Date from Newcomb's theory with the principal
// planetary and lunar perturbations (no nutation, no aberration, no distance),
// and the conversion of an hour angle and a declination into azimuth and
// zenith distance. Angles in degrees unless stated; no routine keeps state.
#pragma once
#include "vt/types.h"

namespace vt {

// The Sun's ecliptic place: mean longitude, true longitude (both in
// [0, 360) degrees) and latitude (degrees).
void SunEcliptic(Extended jd, Extended& meanLongitude, Extended& trueLongitude, Extended& latitude);

// The Sun's right ascension in hours, [0, 24), and declination in degrees.
void SunEquatorial(Extended jd, Extended& rightAscension, Extended& declination);

// Azimuth (from North through East, [0, 2 pi)) and zenith distance, both in
// radians, of a body at the given hour angle (degrees, positive to the West)
// and declination (degrees), seen from the given latitude (degrees). At the
// zenith or the nadir, where the azimuth has no meaning, the azimuth is 0.
void EquatorialToHorizontal(Extended hourAngle, Extended declination, Extended latitude, Extended& azimuth,
                            Extended& zenithDistance);

// x reduced to [0, 360) degrees: x - Int(x / 360) * 360, plus 360 when that is
// negative.
void Reduce360(Extended& x);

}  // namespace vt
