#include "vt/calendarmath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vt::Extended;

TEST(CalendarMath, JulianDateOfCalendarDates) {
  Extended jd = 0;
  // January counts as month 11 of the year before: 2483334 + 336 - 51 + 1 - 32075.5 = 2451544.5.
  // Halves are exact in binary, so equality can be asked for.
  vt::DateToJD(2000, 1, 1, jd);
  EXPECT_EQ(jd, 2451544.5L);
  vt::DateToJD(1995, 3, 21, jd);
  EXPECT_EQ(jd, 2449797.5L);
  vt::DateTimeToJD(2000, 1, 1, 12, 0, 0, jd);
  EXPECT_EQ(jd, 2451545.0L);
  // 18:30:36 is 18.51 hours, or 0.77125 of a day after 2451544.5.
  vt::DateTimeToJD(2000, 1, 1, 18, 30, 36, jd);
  EXPECT_NEAR(jd, 2451545.27125L, 1e-9L);
}

TEST(CalendarMath, CalendarDateOfJulianDates) {
  struct Case {
    Extended jd, year, month, day;
  };
  // JDToDate applies the Gregorian correction from day number 2299161 on, which is 2299160.5 +
  // 0.5; one day less stays in the Julian calendar, so 15 October follows 4 October.
  const Case cases[] = {
      {2451545.25L, 2000, 1, 1.75L},
      {2299160.5L, 1582, 10, 15},  // first day of the Gregorian calendar
      {2299159.5L, 1582, 10, 4},   // the Julian day before it
      {2451603.5L, 2000, 2, 29},
      {2451604.5L, 2000, 3, 1},
      {2415079.5L, 1900, 3, 1},
  };
  for (const Case& c : cases) {
    Extended y = 0, m = 0, d = 0;
    vt::JDToDate(c.jd, y, m, d);
    EXPECT_EQ(y, c.year) << static_cast<double>(c.jd);
    EXPECT_EQ(m, c.month) << static_cast<double>(c.jd);
    EXPECT_NEAR(d, c.day, 1e-9L) << static_cast<double>(c.jd);
  }
}

TEST(CalendarMath, AdvanceOneDay) {
  struct Case {
    Extended y, m, d, y2, m2, d2;
  };
  const Case cases[] = {
      {1900, 2, 28, 1900, 2, 29},  // every fourth year is a leap year here
      {1900, 2, 29, 1900, 3, 1},   {1995, 2, 28, 1995, 3, 1}, {1999, 12, 31, 2000, 1, 1},
      {1995, 4, 30, 1995, 5, 1},   {1995, 4, 29, 1995, 4, 30}, {1995, 7, 31, 1995, 8, 1},
      {1995, 1, 39, 1995, 2, 1},  // a day far past the month's end moves on one month only
  };
  for (const Case& c : cases) {
    Extended y = c.y, m = c.m, d = c.d;
    vt::AdvanceOneDay(y, m, d);
    EXPECT_EQ(y, c.y2);
    EXPECT_EQ(m, c.m2);
    EXPECT_EQ(d, c.d2) << static_cast<double>(c.y) << "-" << static_cast<double>(c.m) << "-"
                       << static_cast<double>(c.d);
  }
}

TEST(CalendarMath, SiderealTimeAtZeroHours) {
  Extended gmst = -1;
  vt::SiderealTime0h(2451544.5L, gmst);
  EXPECT_NEAR(gmst, 6.664, 0.001);
  // Far dates stay within [0, 24) and end; a whole number of days gives +0.
  for (Extended jd : {-1.0e6L, 1.0e7L, 1.0e30L}) {
    vt::SiderealTime0h(jd, gmst);
    // This check lets a negative zero through, hence the separate signbit test below.
    EXPECT_GE(gmst, 0);
    EXPECT_LT(gmst, 24);
    EXPECT_FALSE(std::signbit(gmst)) << static_cast<double>(jd);
  }
}

// The sidereal time is the formula's hours with whole days of 24 h taken off
// one at a time, for dates tens of thousands of years away as for today's.
TEST(CalendarMath, SiderealTimeTakesOffWholeDaysAsTheLoopsDo) {
  for (const Extended jd : {2451544.5L, 2451545.0L, 2449797.5L, 0.0L, -0.5L, 1.0e6L, -1.0e6L, 5373484.5L,
                            -4.0e7L, 4.0e7L, 2415020.5L, 2488069.5L}) {
    const Extended t = (jd - 2451545) / 36525;
    Extended want = (24110.548L + 8640184.812L * t + 0.093104L * (t * t) - 6.2e-6L * (t * t * t)) / 3600;
    while (want < 0) want = want + 24;
    while (want >= 24) want = want - 24;
    Extended gmst = -1;
    vt::SiderealTime0h(jd, gmst);
    EXPECT_EQ(gmst, want) << "jd " << static_cast<double>(jd);
  }
}

TEST(CalendarMath, SemiDiurnalArc) {
  struct Case {
    Extended lat, dec, h0;
  };
  // For -80 and -20 the cosine comes out near -2.06, beyond the range of ArcCos, so the sign of
  // latitude times declination decides: positive gives 180, negative 0.
  const Case cases[] = {{0, 23.5L, 90}, {0, -80, 90}, {-23.5L, 0, 90}, {-80, -20, 180}, {-80, 20, 0},
                        {90, 10, 180},  {-23.5L, -23.5L, 100.898037L}, {45, 23.44L, 115.694193L}};
  for (const Case& c : cases) {
    Extended h0 = -1;
    vt::SemiDiurnalArc(c.lat, c.dec, h0);
    EXPECT_NEAR(h0, c.h0, 1e-4L) << static_cast<double>(c.lat) << " " << static_cast<double>(c.dec);
  }
}

TEST(CalendarMath, WeekdayNames) {
  EXPECT_EQ(vt::WeekdayName(2451544.5L), "Sabado       ");
  const char* week[] = {"Domingo      ", "Segunda-feira", "Terca-feira  ", "Quarta-feira ",
                        "Quinta-feira ", "Sexta-feira  ", "Sabado       "};
  // 2451545.5 + 1.5 is a multiple of 7, so i = 0 is a Sunday; two weeks show the wrap from
  // Saturday.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(vt::WeekdayName(2451545.5L + i), week[i % 7]);
  for (const auto& name : vt::WeekdayNames) EXPECT_EQ(name.size(), 13u);
  // Before the start of the day count the names still run in order.
  EXPECT_EQ(vt::WeekdayName(-5.5L), week[3]);
  // Dates far beyond any calendar still give one of the names.
  for (Extended jd : {1.0e4000L, -1.0e4000L, 1.0e30L}) EXPECT_EQ(vt::WeekdayName(jd).size(), 13u);
}

TEST(CalendarMath, MonthAbbreviations) {
  EXPECT_EQ(vt::MonthAbbrev(1), "Jan");
  EXPECT_EQ(vt::MonthAbbrev(2), "Fev");
  EXPECT_EQ(vt::MonthAbbrev(8), "Ago");
  EXPECT_EQ(vt::MonthAbbrev(12), "Dez");
  for (Extended m : {0.0L, 13.0L, 1.5L, -1.0L}) EXPECT_EQ(vt::MonthAbbrev(m), "???");
}

TEST(CalendarMath, EasterSunday) {
  struct Case {
    std::int16_t year, month, day;
  };
  // 1981 and 1954 reach the two exceptions: d + e - 9 is 26, moved to 19, and 25 with d = 28 and a
  // = 16, moved to 18. 2038 also gives 25 but with d = 29, so it stays.
  const Case cases[] = {{1995, 4, 16}, {2000, 4, 23}, {1981, 4, 19}, {1954, 4, 18}, {2049, 4, 18},
                        {1818, 3, 22}, {2285, 3, 22}, {2038, 4, 25}, {1582, 4, 18},
                        // outside the century table: the general Gregorian rule
                        {2500, 4, 18}, {1200, 4, 9}};
  for (const Case& c : cases) {
    std::int16_t m = 0, d = 0;
    vt::EasterDate(c.year, m, d);
    EXPECT_EQ(m, c.month) << c.year;
    EXPECT_EQ(d, c.day) << c.year;
  }
}

}  // namespace
