/*
 * Checks the Sun routines against fixed numbers: angle reduction, the Sun's place on three Julian
 * Dates, and the turn from hour angle and declination into azimuth and zenith distance. Results
 * come back through reference arguments and the tests share no state, so their order is free.
 * Places are compared in degrees and hours, horizontal coordinates in radians.
 */
#include "vt/sunephemeris.h"

#include <gtest/gtest.h>

namespace {

using vt::Extended;
constexpr Extended kPi = 3.14159265358979323846L;
constexpr Extended kDeg = kPi / 180;

TEST(SunEphemeris, Reduce360) {
  struct Case {
    Extended x, r;
  };
  // Truncation goes toward zero: -370 becomes -10, then 350, while -720 becomes 0 and gains no
  // further turn.
  const Case cases[] = {{370, 10}, {-10, 350}, {720, 0}, {-720, 0}, {359.5L, 359.5L}, {-370, 350}, {0, 0}};
  for (const Case& c : cases) {
    Extended x = c.x;
    vt::Reduce360(x);
    EXPECT_NEAR(x, c.r, 1e-15L) << static_cast<double>(c.x);
  }
}

TEST(SunEphemeris, PlaceAtJ2000) {
  Extended meanLon = 0, trueLon = 0, lat = 0, ra = 0, dec = 0;
  // Here the series' century count is exactly (2451545 - 2415020) / 36525 = 1.
  vt::SunEcliptic(2451545.0L, meanLon, trueLon, lat);
  EXPECT_NEAR(meanLon, 280.464, 0.001);
  EXPECT_NEAR(trueLon, 280.377, 0.001);
  EXPECT_LT(std::abs(static_cast<double>(lat)), 0.001);
  vt::SunEquatorial(2451545.0L, ra, dec);
  EXPECT_NEAR(ra, 18.753, 0.001);
  EXPECT_NEAR(dec, -23.03, 0.01);
}

TEST(SunEphemeris, PlaceAtMarchEquinox1995) {
  Extended meanLon = 0, trueLon = 0, lat = 0, ra = 0, dec = 0;
  vt::SunEcliptic(2449797.5L, meanLon, trueLon, lat);
  EXPECT_NEAR(trueLon, 359.91, 0.01);
  vt::SunEquatorial(2449797.5L, ra, dec);
  EXPECT_NEAR(ra, 23.994, 0.001);
  EXPECT_NEAR(dec, -0.036, 0.001);
  vt::SunEquatorial(2449798.5L, ra, dec);
  EXPECT_NEAR(dec, 0.359, 0.001);
  EXPECT_LT(ra, 0.1);  // past the equinox: the right ascension starts again at 0
}

TEST(SunEphemeris, EquatorialToHorizontal) {
  struct Case {
    Extended h, dec, lat, az, z;
  };
  const Case cases[] = {
      {0, -23.5L, -23.5L, 0, 0},          // zenith: no defined azimuth, 0
      {180, 23.5L, -23.5L, 0, 180 * kDeg},  // nadir
      {0, 0, -23.5L, 0, 23.5L * kDeg},    // on the meridian, north of the zenith
      {0, -60, -23.5L, kPi, 36.5L * kDeg},  // on the meridian, south of the zenith
      {90, 0, 0, 3 * kPi / 2, 90 * kDeg},   // west point
      {-90, 0, 0, kPi / 2, 90 * kDeg},      // east point
      {90, 0, -23.5L, 3 * kPi / 2, 90 * kDeg},
  };
  for (const Case& c : cases) {
    // Starting at -1, outside both result ranges, makes an output left unwritten fail.
    Extended az = -1, z = -1;
    vt::EquatorialToHorizontal(c.h, c.dec, c.lat, az, z);
    // At the zenith, rounding of the cosine can leave about 3e-10 instead of 0, so the tolerance
    // must stay above that.
    EXPECT_NEAR(z, c.z, 1e-8L) << static_cast<double>(c.h) << " " << static_cast<double>(c.dec);
    EXPECT_NEAR(az, c.az, 1e-8L) << static_cast<double>(c.h) << " " << static_cast<double>(c.dec);
  }
}

TEST(SunEphemeris, WesternHourAnglesLieWestOfTheMeridian) {
  // Runs 5, 30, ... 155; at 0 and 180 the body is on the meridian and the strict bounds would
  // fail.
  for (int h = 5; h < 180; h += 25) {
    for (int dec = -60; dec <= 60; dec += 30) {
      Extended az = -1, z = -1;
      vt::EquatorialToHorizontal(h, dec, -23.5L, az, z);
      EXPECT_GT(az, kPi) << h << " " << dec;
      EXPECT_LT(az, 2 * kPi) << h << " " << dec;
      vt::EquatorialToHorizontal(-h, dec, -23.5L, az, z);
      EXPECT_GT(az, 0) << -h << " " << dec;
      EXPECT_LT(az, kPi) << -h << " " << dec;
    }
  }
}

}  // namespace
