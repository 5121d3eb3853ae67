// Compares the calendar and Sun units with tables computed by libraries
// written independently of this suite (python-dateutil, pyerfa / IAU SOFA).
// The tables and the script that writes them: tests/reference/*.txt and
// tools/reference/make_reference.py. Each test prints its largest difference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vt/calendarmath.h"
#include "vt/sunephemeris.h"

namespace {

using vt::Extended;
using Rows = std::vector<std::vector<Extended>>;

// The numbers of every line of a table that is not a '#' comment.
Rows ReadTable(const std::string& name) {
  const std::string path = std::string(VT_SOURCE_DIR) + "/tests/reference/" + name;
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot open " << path;
  Rows rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<Extended> row;
    std::string field;
    while (fields >> field) row.push_back(std::strtold(field.c_str(), nullptr));
    rows.push_back(row);
  }
  EXPECT_FALSE(rows.empty()) << path;
  return rows;
}

// Largest absolute difference seen, and the argument where it was seen.
struct MaxDiff {
  Extended value = 0, at = 0;
  void Add(Extended diff, Extended arg) {
    if (std::fabs(diff) > value) {
      value = std::fabs(diff);
      at = arg;
    }
  }
};

void Report(const char* what, const MaxDiff& d, const char* unit) {
  std::printf("largest difference, %s: %.3Lg %s (at %.2Lf)\n", what, d.value, unit, d.at);
}

// Difference of two angles on a circle of the given size, in (-size/2, size/2].
Extended CircleDiff(Extended a, Extended b, Extended size) {
  Extended d = std::fmod(a - b, size);
  if (d > size / 2) d -= size;
  if (d <= -size / 2) d += size;
  return d;
}

TEST(Reference, EasterSundayAgreesWithDateutil) {
  int mismatches = 0;
  for (const auto& r : ReadTable("easter.txt")) {
    ASSERT_EQ(r.size(), 3u);
    const auto year = static_cast<std::int16_t>(r[0]);
    std::int16_t month = 0, day = 0;
    vt::EasterDate(year, month, day);
    if (month != r[1] || day != r[2]) {
      ++mismatches;
      ADD_FAILURE() << year << ": " << month << "-" << day << ", reference " << static_cast<int>(r[1]) << "-"
                    << static_cast<int>(r[2]);
    }
  }
  std::printf("Easter: %d years differ\n", mismatches);
}

TEST(Reference, JulianDatesAgreeWithErfa) {
  MaxDiff toJd, fromJd;
  for (const auto& r : ReadTable("julian_dates.txt")) {
    ASSERT_EQ(r.size(), 8u);
    const Extended refJd = r[6] + r[7];
    Extended jd = 0;
    vt::DateTimeToJD(r[0], r[1], r[2], r[3], r[4], r[5], jd);
    toJd.Add(jd - refJd, refJd);
    EXPECT_NEAR(jd, refJd, 1e-10L) << static_cast<int>(r[0]) << "-" << static_cast<int>(r[1]) << "-"
                                  << static_cast<int>(r[2]);
    if (r[3] == 0 && r[4] == 0 && r[5] == 0) {
      vt::DateToJD(r[0], r[1], r[2], jd);
      EXPECT_EQ(jd, refJd);
    }
    // And back: the day keeps the time of day as its fraction.
    Extended year = 0, month = 0, day = 0;
    vt::JDToDate(refJd, year, month, day);
    EXPECT_EQ(year, r[0]);
    EXPECT_EQ(month, r[1]);
    const Extended refDay = r[2] + (r[3] + r[4] / 60 + r[5] / 3600) / 24;
    fromJd.Add(day - refDay, refJd);
    EXPECT_NEAR(day, refDay, 1e-8L) << static_cast<double>(refJd);
  }
  Report("DateTimeToJD", toJd, "day");
  Report("JDToDate", fromJd, "day");
}

TEST(Reference, SiderealTimeAgreesWithErfa) {
  // The cubic of the IAU 1982 expression against the IAU 2006 one (from the
  // Earth rotation angle) at 0h UT, 1900 to 2100: they agree to milliseconds.
  MaxDiff diff;
  for (const auto& r : ReadTable("sidereal_time.txt")) {
    ASSERT_EQ(r.size(), 2u);
    Extended gmst = 0;
    vt::SiderealTime0h(r[0], gmst);
    const Extended d = CircleDiff(gmst, r[1], 24);
    diff.Add(d, r[0]);
    EXPECT_LT(std::fabs(d), 1e-5L) << static_cast<double>(r[0]);  // 0.036 s
    EXPECT_GE(gmst, 0);
    EXPECT_LT(gmst, 24);
  }
  Report("SiderealTime0h", diff, "h");
}

TEST(Reference, SunPlaceAgreesWithErfa) {
  // The reference is the geometric place referred to the mean equator and
  // equinox of the date, which is what the theory gives (it has neither
  // aberration, 20.5", nor nutation, up to 17" in longitude and 9" in
  // obliquity), so the tolerance is the accuracy of the series itself.
  MaxDiff ra, dec, lon, lat;
  for (const auto& r : ReadTable("sun.txt")) {
    ASSERT_EQ(r.size(), 5u);
    const Extended jd = r[0];
    Extended alpha = 0, delta = 0, meanLon = 0, trueLon = 0, beta = 0;
    vt::SunEquatorial(jd, alpha, delta);
    vt::SunEcliptic(jd, meanLon, trueLon, beta);
    const Extended dRa = CircleDiff(alpha, r[1], 24);
    const Extended dLon = CircleDiff(trueLon, r[3], 360);
    ra.Add(dRa, jd);
    dec.Add(delta - r[2], jd);
    lon.Add(dLon, jd);
    lat.Add(beta - r[4], jd);
    EXPECT_LT(std::fabs(dRa) * 15, 0.003L) << static_cast<double>(jd);
    EXPECT_LT(std::fabs(delta - r[2]), 0.003L) << static_cast<double>(jd);
    EXPECT_LT(std::fabs(dLon), 0.003L) << static_cast<double>(jd);
    EXPECT_LT(std::fabs(beta - r[4]), 0.001L) << static_cast<double>(jd);
    EXPECT_GE(alpha, 0);
    EXPECT_LT(alpha, 24);
    EXPECT_GE(trueLon, 0);
    EXPECT_LT(trueLon, 360);
  }
  Report("right ascension", ra, "h");
  Report("declination", dec, "deg");
  Report("true longitude", lon, "deg");
  Report("latitude", lat, "deg");
}

}  // namespace
