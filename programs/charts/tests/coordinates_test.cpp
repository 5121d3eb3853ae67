// The charts' coordinates against PyEphem (programs/charts/tests/chart_reference.txt,
// written by tools/stars/make_chart_reference.py): HorizMap's azimuth and
// altitude for Sao Paulo, BeltMap's ecliptic places at the charts' obliquity,
// EquMap's mean place of a constellation; and the undefined places.
#include <gtest/gtest.h>

#include <cmath>

#include "support.h"
#include "vt/chartcommon.h"
#include "vt/datafile.h"

namespace charttest {
namespace {

using vt::Extended;
using vt::kRadPerDegree;
using namespace vt::charts;

// The difference of two angles in degrees, reduced to -180..180.
Extended AngleDiff(Extended a, Extended b) {
  Extended d = std::fmod(a - b, 360.0L);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TEST(HorizontalPlace, AgreesWithPyEphemForSaoPaulo) {
  const auto rows = ReferenceRows('H');
  ASSERT_GE(rows.size(), 40u);
  Extended worst = 0;
  for (const auto& r : rows) {
    const auto& v = r.values;  // y m d h mi s zone lat lonW ra dec az alt
    const Extended lst = ChartSiderealTime(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[8] * kRadPerDegree);
    Extended az = 0, alt = 0;
    StarToHorizontal(v[9], v[10], lst, v[7] * kRadPerDegree, az, alt);
    SCOPED_TRACE(testing::Message() << v[0] << "-" << v[1] << "-" << v[2] << " " << v[3] << ":" << v[4]
                                    << " zone " << v[6] << " star " << v[9] << " " << v[10]);
    // PyEphem adds nutation and aberration, which the chart leaves out.
    EXPECT_NEAR(AngleDiff(az, v[11]) * std::cos(alt * kRadPerDegree), 0, 0.02);
    EXPECT_NEAR(alt, v[12], 0.02);
    worst = std::max({worst, std::fabs(alt - v[12]), std::fabs(AngleDiff(az, v[11]) * std::cos(alt * kRadPerDegree))});
  }
  std::printf("largest difference from PyEphem: %.5f degrees\n", static_cast<double>(worst));
}

TEST(HorizontalPlace, AZoneEastOfGreenwichInTheSmallHoursTakesUtOnTheDayBefore) {
  // 01:30 at zone -3 is 22:30 UT of the day before. Adding the zone to the
  // hour alone (-2 30 0, read as -2.5 h) would give 21:30.
  const Extended east = ChartSiderealTime(2001, 7, 4, 1, 30, 0, -3, 0);
  const Extended dayBefore = ChartSiderealTime(2001, 7, 3, 22, 30, 0, 0, 0);
  EXPECT_NEAR(std::remainder(east - dayBefore, 2 * std::acos(-1.0L)), 0, 1e-6);
}

TEST(HorizontalPlace, AStarAtTheZenithHasAzimuthZero) {
  Extended az = -1, alt = 0;
  StarToHorizontal(0, 90, 1.0L, 90 * kRadPerDegree, az, alt);
  EXPECT_EQ(az, 0);
  EXPECT_EQ(alt, 90);
  // Beside the zenith the azimuth is defined again.
  StarToHorizontal(0, 89, 0, 90 * kRadPerDegree, az, alt);
  EXPECT_TRUE(std::isfinite(az));
  EXPECT_NEAR(alt, 89, 1e-9);
}

TEST(EclipticPlace, AgreesWithPyEphemAtTheChartsObliquity) {
  const auto rows = ReferenceRows('E');
  ASSERT_GE(rows.size(), 15u);
  for (const auto& r : rows) {
    Extended lon = 0, lat = 0;
    StarToEcliptic(r.values[0], r.values[1], lon, lat);
    SCOPED_TRACE(testing::Message() << "star " << r.values[0] << " " << r.values[1]);
    EXPECT_NEAR(AngleDiff(lon, r.values[2]), 0, 1e-5);
    EXPECT_NEAR(lat, r.values[3], 1e-5);
    EXPECT_GE(lon, 0);
    EXPECT_LT(lon, 360);
  }
}

TEST(EclipticPlace, AStarAtAnEclipticPoleHasLongitudeZero) {
  // The north ecliptic pole of obliquity 23.5 is at RA 270, Dec 66.5 (where
  // the sine of the latitude comes out as exactly 1); the south one opposite.
  Extended lon = -1, lat = 0;
  StarToEcliptic(270, 66.5L, lon, lat);
  EXPECT_EQ(lon, 0);
  EXPECT_EQ(lat, 90);
  lon = -1;
  StarToEcliptic(90, -66.5L, lon, lat);
  EXPECT_EQ(lon, 0);
  EXPECT_EQ(lat, -90);
}

TEST(UnwrapChartLongitudes, KeepsAConstellationAcrossZeroInOnePiece) {
  std::vector<Extended> x = {350, 10, 5, 200};
  UnwrapChartLongitudes(x, 3);  // the fourth value is beyond the count
  EXPECT_EQ(x, (std::vector<Extended>{350, 370, 365, 200}));
  std::vector<Extended> narrow = {10, 300};  // a span of 290 stays as it is
  UnwrapChartLongitudes(narrow, 2);
  EXPECT_EQ(narrow, (std::vector<Extended>{10, 300}));
}

TEST(MeanPlace, TheCataloguesConstellationsAgreeWithPyEphem) {
  const auto lines = vt::ReadDataLines(std::string(VT_SOURCE_DIR) + "/data/BS6.Ord");
  ASSERT_TRUE(lines.has_value());
  const auto rows = ReferenceRows('M');
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.code);
    std::vector<StarRecord> stars;
    ASSERT_EQ(SearchCatalogue(*lines, r.code, stars), CatalogueSearch::Found);
    ASSERT_EQ(static_cast<Extended>(stars.size()), r.values[0]);
    std::vector<Extended> x;
    Extended sumY = 0;
    for (const auto& s : stars) {
      x.push_back(s.starRightAscension);
      sumY += s.starDeclination;
    }
    UnwrapChartLongitudes(x, static_cast<long>(x.size()));
    Extended sumX = 0;
    for (Extended v : x) sumX += v;
    EXPECT_NEAR(sumX / x.size(), r.values[1], 1e-8);
    EXPECT_NEAR(sumY / x.size(), r.values[2], 1e-8);
  }
}

}  // namespace
}  // namespace charttest
