// Date arithmetic: Julian Dates from calendar dates and back, the next
// calendar day, Greenwich mean sidereal time at 0h UT, the semi-diurnal arc of
// a body, the Portuguese names of weekdays and months, and Easter Sunday.
//
// Dates and times are Extended values (whole numbers in practice, but for the
// day that JDToDate gives back, which keeps the fraction of the day). A Julian
// Date of 0h UT ends in .5. No routine keeps state.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include "vt/types.h"

namespace vt {

// The weekday names, Sunday first, each blank-padded to exactly 13 characters.
inline constexpr std::array<std::string_view, 7> WeekdayNames = {
    "Domingo      ", "Segunda-feira", "Terca-feira  ", "Quarta-feira ",
    "Quinta-feira ", "Sexta-feira  ", "Sabado       "};

// Julian Date of the instant year-month-day hour:minute:second UT (Gregorian
// calendar).
void DateTimeToJD(Extended year, Extended month, Extended day, Extended hour, Extended minute,
                  Extended second, Extended& jd);

// Julian Date of 0h UT of the day (Gregorian calendar): DateToJD(2000, 1, 1)
// gives 2451544.5.
void DateToJD(Extended year, Extended month, Extended day, Extended& jd);

// Calendar date of a Julian Date (the Julian calendar before 15 October 1582);
// day keeps the fraction of the day (2451545.25 gives 2000, 1, 1.75).
void JDToDate(Extended jd, Extended& year, Extended& month, Extended& day);

// Moves to the next calendar day. February has 29 days in every year whose
// integer part is divisible by 4 (no century rule); a day beyond the end of
// its month moves on by one month only.
void AdvanceOneDay(Extended& year, Extended& month, Extended& day);

// Greenwich mean sidereal time at 0h UT of the day of jd, in hours,
// 0 <= gmst < 24. The time of day of jd is not taken into account: call it
// with a 0h date.
void SiderealTime0h(Extended jd, Extended& gmst);

// Hour angle of rising and setting, in degrees from 0 to 180, of a body of the
// given declination seen from the given latitude (both in degrees). A body
// that never sets gives 180, one that never rises gives 0.
void SemiDiurnalArc(Extended latitude, Extended declination, Extended& h0);

// The 13-character name of the weekday of a 0h Julian Date.
String WeekdayName(Extended jd);

// "Jan" .. "Dez" for the months 1 to 12; "???" for any other value (a month
// with a fraction included).
String MonthAbbrev(Extended month);

// Easter Sunday of the Gregorian calendar (Gauss's rule with the constants of
// each century for 1582 to 2499, the general Gregorian rule for other years).
void EasterDate(std::int16_t year, std::int16_t& month, std::int16_t& day);

}  // namespace vt
