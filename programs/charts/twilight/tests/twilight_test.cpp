// The Sun's rise, transit, set and twilight times: the worked example, the
// conversion to local clock times, and a table of places and seasons against
// an independent almanac (reference/twilight_reference.txt, made by
// reference/make_twilight_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "reference/twilight_reference.h"
#include "vt/twilight.h"

namespace vt::twilight {
namespace {

using reference::ClockDifference;
using reference::ReferenceDay;

constexpr Extended kPi = 3.141592653589793L;

TEST(TwilightGeometry, RiseZenithDistanceGrowsWithTheHeight) {
  EXPECT_NEAR(static_cast<double>(RiseZenithDistance(0) * 180 / kPi), 90.8333, 1e-4);
  // The root of 100 is 10, so the dip is 20.8 arc minutes. With the fixed 50 that makes 70.8, or
  // 1.18 degrees beyond 90.
  EXPECT_NEAR(static_cast<double>(RiseZenithDistance(100) * 180 / kPi), 91.18, 1e-4);
}

TEST(TwilightGeometry, ObliquityAndEquatorialPlace) {
  Extended obliquity = 0;
  ObliquityOfEcliptic(2451545, obliquity);
  // At the epoch itself t is 0 and just the constant term is left.
  EXPECT_DOUBLE_EQ(static_cast<double>(obliquity), 23.439291);
  ObliquityOfEcliptic(2451545 + 36525, obliquity);
  // One century later t is 1, so the result is the plain sum of the coefficients and a wrong sign
  // in any term shows.
  EXPECT_NEAR(static_cast<double>(obliquity), 23.439291 - 0.0130042 - 1.6e-7 + 5.04e-7, 1e-12);
  // The summer solstice point: right ascension 6 h, declination the obliquity.
  const Extended eps = 23.44L * kPi / 180;
  Extended ra = 0, dec = 0;
  // At longitude 90 degrees and latitude 0 the cosine of the right ascension vanishes and its sine
  // is 1, which gives a quarter turn.
  EclipticToEquatorial(kPi / 2, 0, eps, ra, dec);
  EXPECT_NEAR(static_cast<double>(ra), static_cast<double>(kPi / 2), 1e-12);
  EXPECT_NEAR(static_cast<double>(dec), static_cast<double>(eps), 1e-12);
  // The autumn equinox point lies at 12 h on the equator.
  EclipticToEquatorial(kPi, 0, eps, ra, dec);
  EXPECT_NEAR(static_cast<double>(ra), static_cast<double>(kPi), 1e-12);
  EXPECT_NEAR(static_cast<double>(dec), 0.0, 1e-12);
}

TEST(TwilightGeometry, EventsThatDoNotHappenAreMarked) {
  // Declination +23.4 seen from 80 N: the Sun never sets nor reaches any twilight.
  const Extended dec = 23.4L * kPi / 180, lat = 80 * kPi / 180;
  // The outputs start with values that are neither the marker nor the right answer, so a procedure
  // that leaves one of the checked outputs unset fails the test.
  Extended rise = 0, set = 0, civil = 0, nautical = 0, astro = 0, transit = -1;
  // The cosine of the hour angle comes out near -2.5 for the rise, well outside the range -1 to 1,
  // and deeper zenith distances push it further out.
  SunRiseSet(6, dec, 3, lat, 0, 10, rise, set);
  EXPECT_EQ(rise, NoEventHours);
  EXPECT_EQ(set, NoEventHours);
  MorningTimes(6, dec, 3, lat, 0, 10, rise, civil, nautical, astro);
  EXPECT_EQ(civil, NoEventHours);
  EXPECT_EQ(astro, NoEventHours);
  SunTransit(6, dec, 3, lat, 0, 10, transit);
  // (6 + 3 - 10) reduced to [0, 24) is 23 sidereal hours.
  EXPECT_NEAR(static_cast<double>(transit), 23 * 0.99726956633, 1e-12);
}

TEST(TwilightWeekday, AbbreviationsRunFromSunday) {
  EXPECT_EQ(WeekdayAbbrev(2451544.5L), "Sab");  // 1 January 2000
  EXPECT_EQ(WeekdayAbbrev(2451545.5L), "Dom");
  EXPECT_EQ(WeekdayAbbrev(2450681.5L), "Qui");  // 21 August 1997
  // Far before the start of the count a weekday is still named.
  EXPECT_EQ(WeekdayAbbrev(2451544.5L - 7 * 400000), "Sab");
}

// A UT time and zone with the clock time and minutes after local midnight they must give.
struct LocalCase {
  std::string name;
  Extended ut;
  Extended zone;
  Extended hour, minute;
  int minutes;
};

TEST(TwilightLocalTime, ToLocalHourMinute) {
  const Extended s = 1.0L / 3600;
  // The first case is 359.67 minutes, which rounds to 360 and so to 6 h 0 rather than 5 h 60. The
  // case east of Greenwich is 1215 + 540 = 1755 minutes, less 1440 for the next day, which leaves
  // 315, or 5 h 15.
  const std::vector<LocalCase> cases = {
      {"minute of 60 carries into the hour", 5 + 59.0L / 60 + 40 * s, 0, 6, 0, 360},
      {"negative local hour gains 24", 1.5L, 3, 22, 30, 1350},
      {"east of Greenwich folds past 24", 20.25L, -9, 5, 15, 315},
      {"a carry past 23 h 59 folds to midnight", 23 + 59.0L / 60 + 40 * s, 0, 0, 0, 0},
      {"fractional zone", 12, 3.5L, 8, 30, 510},
      {"fractional zone east", 0.25L, -5.5L, 5, 45, 345},
      {"seconds below the half minute drop", 9 + 20.0L / 60 + 29 * s, 3, 6, 20, 380},
  };
  for (const LocalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const EventTime t = ToLocalHourMinute(c.ut, c.zone);
    EXPECT_EQ(t.hour, c.hour);
    EXPECT_EQ(t.minute, c.minute);
    EXPECT_EQ(t.minutes, c.minutes);
    EXPECT_TRUE(t.Happens());
  }
  // The zone must not be applied to the marker, so a missing event looks the same in each zone.
  for (const Extended zone : {0.0L, 3.0L, -9.0L, 3.5L, -5.5L}) {
    const EventTime t = ToLocalHourMinute(NoEventHours, zone);
    EXPECT_EQ(t.hour, 99);
    EXPECT_EQ(t.minute, 99);
    EXPECT_EQ(t.minutes, NoEventMinutes);
    EXPECT_FALSE(t.Happens());
  }
}

TEST(TwilightLocalTime, NormalizeHourMinuteKeepsTheMarker) {
  Extended h = 99, m = 99;
  NormalizeHourMinute(h, m);
  EXPECT_EQ(h, 99);
  EXPECT_EQ(m, 99);
  // Carry and fold meet here: the minute of 60 lifts hour -1 to 0, so no 24 hours are added.
  h = -1, m = 60;
  NormalizeHourMinute(h, m);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(m, 0);
  h = 26, m = 5;
  NormalizeHourMinute(h, m);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(m, 5);
}

// The loops the reduction replaces, as the event times and the local hours
// had them.
Extended SubtractThenAdd(Extended t) {
  while (t >= 24) t = t - 24;
  while (t < 0) t = t + 24;
  return t;
}
Extended AddThenSubtract(Extended t) {
  while (t < 0) t = t + 24;
  while (t >= 24) t = t - 24;
  return t;
}

// The same value to the last bit, the sign of a zero included.
bool SameBits(Extended a, Extended b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

std::vector<Extended> ReductionTable() {
  const Extended up = std::numeric_limits<Extended>::infinity();
  const Extended tiny = std::numeric_limits<Extended>::denorm_min();
  std::vector<Extended> table = {
      0.0L, -0.0L, tiny, -tiny, 1e-30L, -1e-30L, 12, -12, 23.5L, -23.5L, 24, -24, 48, -48, 72, -72,
      std::nextafter(24.0L, 0.0L), std::nextafter(24.0L, up), std::nextafter(-24.0L, 0.0L),
      std::nextafter(-24.0L, -up), std::nextafter(0.0L, -up), std::nextafter(48.0L, 0.0L),
      std::nextafter(-48.0L, 0.0L), 36.000001L, -36.000001L, 1e-3L - 24, 24 * 1000 + 1e-12L,
      -(24 * 1000 + 1e-12L), 1e6L + 0.25L, -1e6L - 0.25L, 24e6L, -24e6L, 24e6L + 23.999L, 1e8L / 3, -1e8L / 3,
  };
  // A sweep of hours with fractions over several days either side.
  for (int i = -2000; i <= 2000; ++i) table.push_back(i * 0.0731L + i / 7.0L);
  return table;
}

TEST(TwilightReduction, ReduceToDayEndsWhereTheLoopsEnd) {
  for (const Extended t : ReductionTable()) {
    SCOPED_TRACE(static_cast<double>(t));
    EXPECT_TRUE(SameBits(ReduceToDay(t), SubtractThenAdd(t))) << static_cast<double>(ReduceToDay(t));
  }
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  EXPECT_TRUE(std::isnan(ReduceToDay(nan)));
  // A tiny negative count of hours ends on 24 itself, as the loop's last
  // addition rounds there.
  EXPECT_EQ(ReduceToDay(-1e-30L), 24);
}

TEST(TwilightReduction, NormalizeHourMinuteEndsWhereItsLoopsEnd) {
  for (const Extended t : ReductionTable()) {
    SCOPED_TRACE(static_cast<double>(t));
    if (t == 99) continue;  // the marker stays
    Extended hour = t, minute = 5;
    NormalizeHourMinute(hour, minute);
    EXPECT_TRUE(SameBits(hour, AddThenSubtract(t))) << static_cast<double>(hour);
    EXPECT_EQ(minute, 5);
  }
  Extended hour = -1e-30L, minute = 0;
  NormalizeHourMinute(hour, minute);
  EXPECT_TRUE(SameBits(hour, 0.0L));
}

TEST(TwilightReduction, HoursFarBeyondADayComeBackAtOnce) {
  // Counts the loops would take years (or forever) to bring into the day.
  for (const Extended t : {1e20L, -1e20L, 1e300L, -1e300L, 1e4000L, std::ldexp(1.0L, 70)}) {
    SCOPED_TRACE(static_cast<double>(t));
    const Extended r = ReduceToDay(t);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 24);
  }
}

// The places DuskPlot can be given: latitudes to the poles (the city file
// holds them; the form's own key stops at 67), longitudes a turn either way,
// zones a day either way, the lowest and highest heights, the first and last
// years of the table.
TEST(TwilightDay, EveryPlaceOfTheDomainGivesClockTimesOrTheMarker) {
  for (const Extended lat : {-90.0L, -89.999L, -67.0L, 0.0L, 67.0L, 90.0L})
    for (const Extended lon : {-360.0L, -180.0L, 0.0L, 180.0L, 360.0L})
      for (const Extended zone : {-24.0L, -0.5L, 24.0L})
        for (const Extended height : {0.0L, 1e6L})
          for (const auto& [y, m, d] : {std::array<Extended, 3>{1, 1, 1}, {1, 6, 21}, {9999, 12, 31}}) {
            const TwilightSite site{lat, 0, 0, lon, 0, 0, height, zone};
            const DayEventTimes day = DayTwilightTimes(y, m, d, site);
            for (const EventTime& t : day.events) {
              SCOPED_TRACE(testing::Message() << static_cast<double>(lat) << " " << static_cast<double>(lon) << " "
                                              << static_cast<double>(zone) << " " << static_cast<double>(y));
              if (!t.Happens()) {
                EXPECT_EQ(t.minutes, NoEventMinutes);
                continue;
              }
              EXPECT_GE(t.ut, 0);
              EXPECT_LE(t.ut, 24);
              EXPECT_GE(t.hour, 0);
              EXPECT_LE(t.hour, 23);
              EXPECT_GE(t.minute, 0);
              EXPECT_LE(t.minute, 59);
              EXPECT_EQ(t.minutes, t.hour * 60 + t.minute);
            }
          }
}

// Rebuilt from the hour and minute, which gives a second value to hold against the stored minutes
// field.
int LocalMinutesOf(const EventTime& t) { return static_cast<int>(t.hour * 60 + t.minute); }

TEST(TwilightDay, SaoPauloOnThe21stOfAugust1997) {
  // A southern latitude has the minus sign on each part here. The last two numbers are the height
  // and the zone.
  const TwilightSite site{-23, -32, -36, 46, 37, 59, 0, 3};
  const DayEventTimes day = DayTwilightTimes(1997, 8, 21, site);
  EXPECT_EQ(day.weekday, "Qui");
  const int expected[EventCount][2] = {{5, 12}, {5, 38}, {6, 4}, {6, 27}, {12, 10},
                                       {17, 52}, {18, 15}, {18, 42}, {19, 8}};
  for (int e = 0; e < EventCount; ++e) {
    SCOPED_TRACE("event " + std::to_string(e));
    const EventTime& t = day.events[static_cast<std::size_t>(e)];
    ASSERT_TRUE(t.Happens());
    // The expected times are whole minutes and the method is good to a minute or two, hence the
    // allowance of 2. ClockDifference keeps it valid across midnight.
    EXPECT_LE(std::abs(ClockDifference(LocalMinutesOf(t), expected[e][0] * 60 + expected[e][1])), 2);
    EXPECT_EQ(t.minutes, LocalMinutesOf(t));
  }
}

TEST(TwilightDay, AWrongZoneSignShiftsEveryTimeByHours) {
  const TwilightSite right{-23, -32, -36, 46, 37, 59, 0, 3};
  TwilightSite wrong = right;
  wrong.timeZone = -3;
  // The wrong zone also moves the noon at which the Sun is placed, from 15 h UT to 9 h UT, so the
  // shift need not be exactly six hours.
  const DayEventTimes a = DayTwilightTimes(1997, 8, 21, right);
  const DayEventTimes b = DayTwilightTimes(1997, 8, 21, wrong);
  // Six hours, less the minute the Sun's place moves in the six hours between
  // the two noons.
  EXPECT_NEAR(ClockDifference(LocalMinutesOf(b[Transit]), LocalMinutesOf(a[Transit])), 360, 2);
}

TEST(TwilightDay, AgreesWithAnIndependentAlmanac) {
  const std::vector<ReferenceDay> table = reference::ReadReference();
  // ReadReference drops a line it can't read in full and returns nothing when the file won't open.
  // The fixed count keeps the loop from passing on a partial or empty table.
  ASSERT_EQ(table.size(), 18u);
  for (const ReferenceDay& r : table) {
    const DayEventTimes day = DayTwilightTimes(r.year, r.month, r.day, r.site);
    for (int e = 0; e < EventCount; ++e) {
      const EventTime& t = day.events[static_cast<std::size_t>(e)];
      SCOPED_TRACE(r.Label() + " event " + std::to_string(e));
      // An hour of 99 in the almanac must match a missing event here. There is no clock time to
      // compare, so the loop moves on.
      if (r.hour[e] == 99) {
        EXPECT_FALSE(t.Happens()) << t.hour << ":" << t.minute;
        continue;
      }
      ASSERT_TRUE(t.Happens());
      const int diff = ClockDifference(LocalMinutesOf(t), r.hour[e] * 60 + r.minute[e]);
      // The allowance is 2 minutes, except 5 for the astronomical dawn at Mumbai.
      EXPECT_LE(std::abs(diff), reference::ToleranceMinutes(r, static_cast<Event>(e)));
    }
  }
}

}  // namespace
}  // namespace vt::twilight
