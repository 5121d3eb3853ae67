/*
 * Turns a date and a site into clock times by placing the Sun twice. DayTwilightTimes fixes the
 * sidereal time of 0h UT, takes the Sun at local noon for a rough rise and set, then recomputes
 * the Sun's place near those instants for the morning and evening events. The hour-angle work sits
 * in EventAt, which counts in sidereal hours from 0h UT and scales to UT at the end; the transit
 * skips the hour angle. Missing events travel as NoEventHours through to ToLocalHourMinute. Right
 * ascension and longitude are in hours here, while declination and latitude are in radians.
 */
#include "vt/twilight.h"

#include <cmath>

#include "vt/anglemath.h"
#include "vt/calendarmath.h"
#include "vt/numbers.h"
#include "vt/sunephemeris.h"

namespace vt::twilight {
namespace {

constexpr Extended kPi = 3.141592653589793L;
constexpr Extended kMinutesPerDay = 1440;

enum class Half { Morning, Evening };

// The UT of the event at zenith distance z, or NoEventHours when the Sun does
// not reach it on that day.
Extended EventAt(Extended zenith, Half half, Extended rightAscension, Extended declination, Extended longitude,
                 Extended latitude, Extended gst0) {
  // The cosine of the hour angle at which the Sun stands at this zenith distance. On the equator
  // with declination 0 and a zenith distance of 90.8333 degrees, c is about -0.0145 and h about
  // 6.056 hours.
  const Extended c = (std::cos(zenith) - std::sin(latitude) * std::sin(declination)) /
                     (std::cos(latitude) * std::cos(declination));
  // Beyond 1 in size there is no such hour angle, and ArcCos must not see the value. At latitude
  // 80 N with declination 23.4 degrees, sunrise gives c near -2.5: the Sun stays up.
  if (std::fabs(c) > 1) return NoEventHours;
  const Extended h = ArcCos(c) * 180 / kPi / 15;
  // Right ascension minus or plus h is the local sidereal time of the event; the west longitude
  // makes it Greenwich's, and gst0 makes it sidereal hours since 0h UT.
  const Extended t =
      half == Half::Morning ? rightAscension + longitude - h - gst0 : rightAscension + longitude + h - gst0;
  // Reduced before scaling, because the whole turns to remove are 24 sidereal hours, not 24 solar
  // ones: 23 sidereal hours become 22.937 h UT.
  return ReduceToDay(t) * SiderealToSolarFactor;
}

struct SunPlace {
  Extended rightAscension = 0;  // hours
  Extended declination = 0;     // radians
};

// The Sun's equatorial place at hour:minute UT of the date.
SunPlace SunAt(Extended year, Extended month, Extended day, Extended hour, Extended minute) {
  Extended jd = 0;
  DateTimeToJD(year, month, day, hour, minute, 0, jd);
  Extended meanLongitude = 0, trueLongitude = 0, latitude = 0, obliquity = 0;
  SunEcliptic(jd, meanLongitude, trueLongitude, latitude);
  ObliquityOfEcliptic(jd, obliquity);
  SunPlace place;
  EclipticToEquatorial(trueLongitude * kPi / 180, latitude * kPi / 180, obliquity * kPi / 180, place.rightAscension,
                       place.declination);
  // EclipticToEquatorial leaves radians here; pi/12 radians make one hour, so pi/2 becomes 6 h.
  place.rightAscension = place.rightAscension / (kPi / 12);
  return place;
}

}  // namespace

Extended ReduceToDay(Extended t) { return ReducePeriod(t, 24, PeriodSteps::SubtractThenAdd); }

void ObliquityOfEcliptic(Extended jd, Extended& obliquity) {
  // Julian centuries from the epoch J2000.0; one century later the obliquity is about 23.426287
  // degrees.
  const Extended t = (jd - 2451545) / 36525;
  obliquity = 23.439291L - 0.0130042L * t - 1.6e-7L * t * t + 5.04e-7L * t * t * t;
}

void EclipticToEquatorial(Extended longitude, Extended latitude, Extended obliquity, Extended& rightAscension,
                          Extended& declination) {
  declination = ArcSin(std::cos(obliquity) * std::sin(latitude) +
                       std::sin(obliquity) * std::cos(latitude) * std::sin(longitude));
  // Sine and cosine are both needed to find the quadrant. At longitude pi the sine is 0, as at
  // longitude 0, and only the cosine of -1 gives 12 h.
  const Extended cosA = std::cos(latitude) * std::cos(longitude) / std::cos(declination);
  const Extended sinA = (std::cos(obliquity) * std::cos(latitude) * std::sin(longitude) -
                         std::sin(obliquity) * std::sin(latitude)) /
                        std::cos(declination);
  AngleFromSinCos(sinA, cosA, rightAscension);
}

Extended RiseZenithDistance(Extended height) {
  // At 100 m the dip is 20.8 arc minutes, so 70.8 in all and 91.18 degrees. A negative height
  // would make the square root NaN.
  return (90 + (50 + 2.08L * std::sqrt(height)) / 60) * kPi / 180;
}

void SunRiseSet(Extended rightAscension, Extended declination, Extended longitude, Extended latitude,
                Extended height, Extended gst0, Extended& rise, Extended& set) {
  const Extended z = RiseZenithDistance(height);
  rise = EventAt(z, Half::Morning, rightAscension, declination, longitude, latitude, gst0);
  set = EventAt(z, Half::Evening, rightAscension, declination, longitude, latitude, gst0);
}

// The transit depends on the right ascension, the longitude and the sidereal
// time alone; it keeps the parameters of the other event procedures.
void SunTransit(Extended rightAscension, Extended /*declination*/, Extended longitude, Extended /*latitude*/,
                Extended /*height*/, Extended gst0, Extended& transit) {
  transit = ReduceToDay(rightAscension + longitude - gst0) * SiderealToSolarFactor;
}

void MorningTimes(Extended rightAscension, Extended declination, Extended longitude, Extended latitude,
                  Extended height, Extended gst0, Extended& sunrise, Extended& civilBegin,
                  Extended& nauticalBegin, Extended& astronomicalBegin) {
  const auto at = [&](Extended z) {
    return EventAt(z, Half::Morning, rightAscension, declination, longitude, latitude, gst0);
  };
  // The height enters the sunrise alone. Each event is tested on its own, so a day can have a
  // sunrise and no astronomical twilight.
  sunrise = at(RiseZenithDistance(height));
  civilBegin = at(TwilightZenithDistances[0]);
  nauticalBegin = at(TwilightZenithDistances[1]);
  astronomicalBegin = at(TwilightZenithDistances[2]);
}

void EveningTimes(Extended rightAscension, Extended declination, Extended longitude, Extended latitude,
                  Extended height, Extended gst0, Extended& sunset, Extended& civilEnd, Extended& nauticalEnd,
                  Extended& astronomicalEnd) {
  const auto at = [&](Extended z) {
    return EventAt(z, Half::Evening, rightAscension, declination, longitude, latitude, gst0);
  };
  sunset = at(RiseZenithDistance(height));
  civilEnd = at(TwilightZenithDistances[0]);
  nauticalEnd = at(TwilightZenithDistances[1]);
  astronomicalEnd = at(TwilightZenithDistances[2]);
}

String WeekdayAbbrev(Extended jd) {
  // The shift of 1.5 days makes a Sunday at 0h UT a multiple of 7. For 2451544.5 the sum is
  // 2451546, q is 350220 and the remainder 6, "Sab".
  const Extended q = Int((jd + 1.5L) / 7);
  long index = Round(Int((jd + 1.5L) - 7 * q));
  // Julian Dates before the start of the count give a negative remainder.
  index = ((index % 7) + 7) % 7;
  return String(WeekdayAbbrevs[static_cast<std::size_t>(index)]);
}

void NormalizeHourMinute(Extended& hour, Extended& minute) {
  // Tested first, since the reduction below would turn the marker 99 into hour 3.
  if (hour == 99) return;
  if (minute == 60) {
    minute = 0;
    hour = hour + 1;
  }
  hour = ReducePeriod(hour, 24);
}

EventTime ToLocalHourMinute(Extended event, Extended timeZone) {
  EventTime out;
  out.ut = event;
  if (event == NoEventHours) return out;  // 99, 99 and NoEventMinutes
  // Whole local minutes after midnight, folded into the day: a zone east of
  // Greenwich (negative) or a fractional zone still gives a clock time of the day.
  Extended local = static_cast<Extended>(Round(static_cast<Extended>(Round(event * 60)) - 60 * timeZone));
  local = std::fmod(local, kMinutesPerDay);
  // fmod keeps the sign of its argument: 1.5 h UT in zone 3 gives 90 - 180 = -90, which becomes
  // 1350, or 22:30.
  if (local < 0) local = local + kMinutesPerDay;
  out.hour = Int(local / 60);
  out.minute = local - 60 * out.hour;
  NormalizeHourMinute(out.hour, out.minute);
  out.minutes = Wrap16(Round(out.hour * 60 + out.minute));
  return out;
}

DayEventTimes DayTwilightTimes(Extended year, Extended month, Extended day, const TwilightSite& site) {
  Extended latitude = 0, longitudeRad = 0;
  DMSToRad(site.latDeg, site.latMin, site.latSec, latitude);
  DMSToRad(site.lonDeg, site.lonMin, site.lonSec, longitudeRad);
  const Extended longitude = longitudeRad / (kPi / 12);
  const Extended zone = site.timeZone;

  Extended jd0 = 0, gst0 = 0;
  DateTimeToJD(year, month, day, 0, 0, 0, jd0);
  DayEventTimes out;
  out.weekday = WeekdayAbbrev(jd0);
  SiderealTime0h(jd0, gst0);

  // First pass: the Sun at local noon places the rise and the set.
  const SunPlace noon = SunAt(year, month, day, 12 + zone, 0);
  // Local time is UT minus zone, so local noon is 15h UT in zone 3; a zone such as -13 gives a
  // negative hour.
  Extended rise1 = 0, set1 = 0;
  SunRiseSet(noon.rightAscension, noon.declination, longitude, latitude, site.height, gst0, rise1, set1);

  Extended ut[EventCount] = {};
  Extended h = 0, m = 0, s = 0;
  SunPlace place{};
  // Morning pass: the Sun at the first rise, its minute rounded.
  if (rise1 == NoEventHours) {
    // No rise does not mean no twilight: a Sun that stays below the horizon may still come within
    // 6 degrees of it, so the pass runs anyway.
    place = SunAt(year, month, day, 12, 0);
  } else {
    DegToDMS(rise1, h, m, s);
    place = SunAt(year, month, day, h, static_cast<Extended>(Round(s / 60 + m)));
  }
  MorningTimes(place.rightAscension, place.declination, longitude, latitude, site.height, gst0, ut[Sunrise],
               ut[CivilBegin], ut[NauticalBegin], ut[AstronomicalBegin]);

  SunTransit(noon.rightAscension, noon.declination, longitude, latitude, site.height, gst0, ut[Transit]);

  // Evening pass: the Sun at the first set, its seconds dropped.
  if (set1 == NoEventHours) {
    place = SunAt(year, month, day, 12, 0);
  } else {
    DegToDMS(set1, h, m, s);
    place = SunAt(year, month, day, h, m);
  }
  EveningTimes(place.rightAscension, place.declination, longitude, latitude, site.height, gst0, ut[Sunset],
               ut[CivilEnd], ut[NauticalEnd], ut[AstronomicalEnd]);

  for (int e = 0; e < EventCount; ++e) out.events[static_cast<std::size_t>(e)] = ToLocalHourMinute(ut[e], zone);
  return out;
}

}  // namespace vt::twilight
