// Calendar arithmetic of the platform clock: civil (wall-clock) times as
// milliseconds since 1970-01-01 00:00:00 in the proleptic Gregorian calendar.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vt::civil {

struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

constexpr bool IsLeapYear(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
constexpr int DaysInMonth(long y, long m) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a date, and back.
std::int64_t DaysFromDate(long year, long month, long day);
void DateFromDays(std::int64_t days, int& year, int& month, int& day);
// 0 = Sunday.
int DayOfWeek(std::int64_t days);

std::int64_t ToMillis(const DateTime& t);
DateTime FromMillis(std::int64_t ms);

// "YYYY-MM-DD HH:MM:SS.cc" (the hundredths may be left out); nothing when the
// text is not such a date and time or names an impossible one.
std::optional<std::int64_t> Parse(std::string_view text);
// The same form back.
std::string Format(std::int64_t ms);

}  // namespace vt::civil
