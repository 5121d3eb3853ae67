// The Sun's rise, transit, set and twilight times for one place and one day:
// the computation behind DuskPlot's table and chart, with no screen or file in
// it. Angles are Extended; the conventions of each argument are stated with it.
//
// A day's nine events, in the order of the table line: the beginnings of
// astronomical, nautical and civil twilight, sunrise, the meridian transit,
// sunset and the ends of civil, nautical and astronomical twilight. Each is
// found as a Universal Time in [0, 24) hours, or as the marker NoEventHours
// when the Sun does not reach that zenith distance on that day.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "vt/types.h"

namespace vt::twilight {

// Sidereal hours after the sidereal time of 0h UT, to solar (UT) hours.
inline constexpr Extended SiderealToSolarFactor = 0.99726956633L;
// The event does not happen on that day.
inline constexpr Extended NoEventHours = 99;
// The chart position of an event that does not happen (local hour 99, minute 99).
inline constexpr std::int16_t NoEventMinutes = 6039;
// Civil, nautical and astronomical twilight: the Sun 6, 12 and 18 degrees
// below the horizon (zenith distances 96, 102 and 108 degrees, in radians).
inline constexpr std::array<Extended, 3> TwilightZenithDistances = {
    1.6755160819145565L, 1.7802358370342162L, 1.8849555921538759L};

// "Dom" .. "Sab", Sunday first.
inline constexpr std::array<std::string_view, 7> WeekdayAbbrevs = {"Dom", "Seg", "Ter", "Qua",
                                                                   "Qui", "Sex", "Sab"};

// Hours brought into one day by whole days of 24 h: the value on which
// "while t >= 24 subtract 24, then while t < 0 add 24" ends, found in one
// step, so an enormous count of hours takes no longer than a small one.
// Mostly in [0, 24); a tiny negative t gives 24 itself, as the last addition
// of 24 rounds there. NaN stays NaN.
Extended ReduceToDay(Extended t);

// The obliquity of the ecliptic in degrees for a Julian Date.
void ObliquityOfEcliptic(Extended jd, Extended& obliquity);

// Ecliptic longitude and latitude to right ascension in [0, 2 pi) and
// declination, all in radians, for the obliquity (radians).
void EclipticToEquatorial(Extended longitude, Extended latitude, Extended obliquity, Extended& rightAscension,
                          Extended& declination);

// The zenith distance (radians) of sunrise and sunset for a site height in
// metres above the visible horizon: 90 degrees plus 50 arc minutes of refraction
// and semi-diameter, plus 2.08 * sqrt(height) arc minutes of the horizon's dip.
Extended RiseZenithDistance(Extended height);

// The event procedures. All take the Sun's right ascension (hours) and
// declination (radians), the site's longitude (hours, west positive) and
// latitude (radians), its height (metres) and the sidereal time of 0h UT of the
// day (hours); each event comes back as a UT time in [0, 24) or NoEventHours.
void SunRiseSet(Extended rightAscension, Extended declination, Extended longitude, Extended latitude,
                Extended height, Extended gst0, Extended& rise, Extended& set);
// Never NoEventHours.
void SunTransit(Extended rightAscension, Extended declination, Extended longitude, Extended latitude,
                Extended height, Extended gst0, Extended& transit);
void MorningTimes(Extended rightAscension, Extended declination, Extended longitude, Extended latitude,
                  Extended height, Extended gst0, Extended& sunrise, Extended& civilBegin,
                  Extended& nauticalBegin, Extended& astronomicalBegin);
void EveningTimes(Extended rightAscension, Extended declination, Extended longitude, Extended latitude,
                  Extended height, Extended gst0, Extended& sunset, Extended& civilEnd, Extended& nauticalEnd,
                  Extended& astronomicalEnd);

// The weekday abbreviation of a Julian Date of 0h UT.
String WeekdayAbbrev(Extended jd);

// Brings a local hour into 0..23 (a negative hour gains 24, one of 24 or more
// loses 24) and carries a minute of 60 into the hour. The marker hour 99 stays
// as it is.
void NormalizeHourMinute(Extended& hour, Extended& minute);

// One event in its three forms.
struct EventTime {
  Extended ut = NoEventHours;      // Universal Time in hours, or NoEventHours
  Extended hour = 99, minute = 99;  // local clock time (whole numbers), 99 99 when missing
  std::int16_t minutes = NoEventMinutes;  // minutes after local midnight (EventMinutes)
  bool Happens() const { return ut != NoEventHours; }
};

// The local hour and minute of one event (UT hours or NoEventHours) for a time
// zone in hours, west positive. The local minutes after midnight are
// Round(event * 60) - 60 * zone, rounded to a whole minute and folded into one
// day (so zones east of Greenwich and fractional zones give a clock time of
// the day), then split into hour and minute. A missing event gives 99, 99 and
// NoEventMinutes whatever the zone.
EventTime ToLocalHourMinute(Extended event, Extended timeZone);

enum Event : int {
  AstronomicalBegin, NauticalBegin, CivilBegin, Sunrise, Transit, Sunset, CivilEnd, NauticalEnd,
  AstronomicalEnd, EventCount
};

// The nine events of one day in table order, and the day's weekday.
struct DayEventTimes {
  std::array<EventTime, EventCount> events;
  String weekday;
  const EventTime& operator[](Event e) const { return events[e]; }
};

// The site: latitude (south negative) and longitude (west positive) as
// degree-minute-second triples, a triple being negative when any part is;
// height in metres above the visible horizon (not negative); time zone in
// hours, west positive (local time = UT - zone).
struct TwilightSite {
  Extended latDeg = 0, latMin = 0, latSec = 0;
  Extended lonDeg = 0, lonMin = 0, lonSec = 0;
  Extended height = 0;
  Extended timeZone = 0;
};

// The day's computation for the date year-month-day: the Sun placed at local
// noon for a first rise and set, then again at that rise for the morning
// events and at that set for the evening events (at 12h UT when the first pass
// found none), and at local noon for the transit; each event through
// ToLocalHourMinute.
DayEventTimes DayTwilightTimes(Extended year, Extended month, Extended day, const TwilightSite& site);

}  // namespace vt::twilight
