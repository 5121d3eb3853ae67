#include "vt/calendarmath.h"

#include <cmath>

#include "vt/anglemath.h"

namespace vt {
namespace {

Extended Int(Extended x) { return std::trunc(x); }

constexpr std::array<std::string_view, 12> kMonthAbbrevs = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                                            "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// Days of month m (1..12); February has 29 days in every year whose integer
// part is divisible by 4.
Extended MonthLength(int m, Extended year) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && std::fmod(std::trunc(year), 4.0L) == 0) return 29;
  return kLengths[m - 1];
}

// Gauss's century constants M and N for the years 1582 to 2499; false for
// any other year.
bool GaussConstants(int year, int& m, int& n) {
  struct Range {
    int first, last, m, n;
  };
  static constexpr Range kTable[] = {{1582, 1699, 22, 2}, {1700, 1799, 23, 3}, {1800, 1899, 23, 4},
                                     {1900, 2099, 24, 5}, {2100, 2199, 24, 6}, {2200, 2299, 25, 0},
                                     {2300, 2399, 26, 1}, {2400, 2499, 25, 1}};
  for (const Range& r : kTable) {
    if (year >= r.first && year <= r.last) {
      m = r.m;
      n = r.n;
      return true;
    }
  }
  return false;
}

long FloorMod(long a, long b) {
  const long r = a % b;
  return r < 0 ? r + b : r;
}

long FloorDiv(long a, long b) { return (a - FloorMod(a, b)) / b; }

// The general Gregorian computus (the anonymous algorithm printed by Butcher),
// valid for every year of the proleptic Gregorian calendar.
void GregorianEaster(long year, std::int16_t& month, std::int16_t& day) {
  const long a = FloorMod(year, 19);
  const long b = FloorDiv(year, 100);
  const long c = FloorMod(year, 100);
  const long d = FloorDiv(b, 4);
  const long e = FloorMod(b, 4);
  const long f = FloorDiv(b + 8, 25);
  const long g = FloorDiv(b - f + 1, 3);
  const long h = FloorMod(19 * a + b - d - g + 15, 30);
  const long i = c / 4;
  const long k = c % 4;
  const long l = FloorMod(32 + 2 * e + 2 * i - h - k, 7);
  const long m = (a + 11 * h + 22 * l) / 451;
  const long monthDay = h + l - 7 * m + 114;
  month = static_cast<std::int16_t>(monthDay / 31);
  day = static_cast<std::int16_t>(monthDay % 31 + 1);
}

}  // namespace

void DateTimeToJD(Extended year, Extended month, Extended day, Extended hour, Extended minute,
                  Extended second, Extended& jd) {
  DateToJD(year, month, day, jd);
  jd = jd + (hour + minute / 60 + second / 3600) / 24;
}

void DateToJD(Extended year, Extended month, Extended day, Extended& jd) {
  const Extended a = Int((14 - month) / 12);
  jd = Int((year - a + 4800) * 1461 / 4) + Int((month + 12 * a - 2) * 367 / 12) -
       Int(Int((year - a + 4900) / 100) * 3 / 4) + day - 32075.5L;
}

void JDToDate(Extended jd, Extended& year, Extended& month, Extended& day) {
  const Extended z = Int(jd + 0.5L);
  const Extended f = jd + 0.5L - z;
  Extended a = z;
  if (z >= 2299161) {
    const Extended alpha = Int((z - 1867216.25L) / 36524.25L);
    a = z + 1 + alpha - Int(alpha / 4);
  }
  const Extended b = a + 1524;
  const Extended c = Int((b - 122.1L) / 365.25L);
  const Extended d = Int(365.25L * c);
  const Extended e = Int((b - d) / 30.6001L);
  day = b - d - Int(30.6001L * e) + f;
  month = e < 13.5L ? e - 1 : e - 13;
  year = month > 2.5L ? c - 4716 : c - 4715;
}

void AdvanceOneDay(Extended& year, Extended& month, Extended& day) {
  day = day + 1;
  // One test per month, in month order: a day past the end of month m moves
  // to the first of the next month (and the tests of later months see day 1).
  for (int m = 1; m <= 12; ++m) {
    if (month == m && day > MonthLength(m, year)) {
      day = 1;
      if (m == 12) {
        month = 1;
        year = year + 1;
      } else {
        month = m + 1;
      }
    }
  }
}

void SiderealTime0h(Extended jd, Extended& gmst) {
  const Extended t = (jd - 2451545) / 36525;
  gmst = (24110.548L + 8640184.812L * t + 0.093104L * (t * t) - 6.2e-6L * (t * t * t)) / 3600;
  // Whole days of 24 h come off as repeated addition or subtraction takes them
  // off, without a loop that an enormous value would never end.
  gmst = ReducePeriod(gmst, 24);
}

void SemiDiurnalArc(Extended latitude, Extended declination, Extended& h0) {
  const Extended x = -Tan(latitude * kRadPerDegree) * Tan(declination * kRadPerDegree);
  if (std::fabs(x) <= 1) {
    h0 = ArcCos(x) / kRadPerDegree;
  } else {
    h0 = latitude * declination >= 0 ? 180 : 0;
  }
}

String WeekdayName(Extended jd) {
  const Extended j = jd + 1.5L;
  // Dates before the start of the day count (negative j) still name a weekday,
  // and so do dates so far off that the remainder below loses its precision.
  Extended dayOfWeek = std::fmod(Int(j - 7 * Int(j / 7)), 7.0L);
  if (dayOfWeek < 0) dayOfWeek = dayOfWeek + 7;
  const long index = dayOfWeek >= 0 && dayOfWeek < 7 ? static_cast<long>(dayOfWeek) : 0;
  return String(WeekdayNames[static_cast<std::size_t>(index)]);
}

String MonthAbbrev(Extended month) {
  for (int m = 1; m <= 12; ++m) {
    if (month == m) return String(kMonthAbbrevs[static_cast<std::size_t>(m - 1)]);
  }
  return "???";
}

void EasterDate(std::int16_t year, std::int16_t& month, std::int16_t& day) {
  int gaussM = 0;
  int gaussN = 0;
  if (!GaussConstants(year, gaussM, gaussN)) {
    GregorianEaster(year, month, day);
    return;
  }
  const int a = year % 19;
  const int b = year % 4;
  const int c = year % 7;
  const int d = (19 * a + gaussM) % 30;
  const int e = (2 * b + 4 * c + 6 * d + gaussN) % 7;
  int m = 3;
  int dd = 22 + d + e;
  if (dd > 31) {
    m = 4;
    dd = d + e - 9;
    if (dd == 26) dd = 19;
    if (dd == 25 && d == 28 && e == 6 && a > 10) dd = 18;
  }
  month = static_cast<std::int16_t>(m);
  day = static_cast<std::int16_t>(dd);
}

}  // namespace vt
