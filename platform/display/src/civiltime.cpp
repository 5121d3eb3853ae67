/*
 * Converts between calendar dates with a time of day and a signed count of milliseconds since
 * 1970-01-01 00:00, by integer arithmetic alone and with no time zone. Both directions pass
 * through a day number, so the calendar rules sit in DaysFromDate and DateFromDays, and ToMillis
 * and FromMillis only add the time of day. Parse and Format put a text form on top that carries
 * hundredths of a second, so Format drops the last millisecond digit.
 */
#include "vt/civiltime.h"

#include <cstdio>

namespace vt::civil {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds down where / rounds toward zero, so times before 1970 fall in the right day: -1 ms gives
// day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Takes decimal digits only, no sign or space. On failure out may hold a partial value.
bool Digits(std::string_view s, std::size_t pos, std::size_t n, int& out) {
  if (pos + n > s.size()) return false;
  out = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

// 1970-01-01 gives y 1969, era 4, yoe 369, mp 10, doy 306 and doe 135080; 4 * 146097 + 135080 -
// 719468 is 0.
std::int64_t DaysFromDate(long year, long month, long day) {
  // Counting years from March, so that the leap day ends a year.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void DateFromDays(std::int64_t days, int& year, int& month, int& day) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes 145999
  // and so year 399, not 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int DayOfWeek(std::int64_t days) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

std::int64_t ToMillis(const DateTime& t) {
  return DaysFromDate(t.year, t.month, t.day) * kMsPerDay +
         ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

DateTime FromMillis(std::int64_t ms) {
  DateTime t;
  const std::int64_t days = FloorDiv(ms, kMsPerDay);
  // FloorDiv keeps this in 0 to kMsPerDay - 1 for negative times too: -1 ms is 23:59:59.999 of the
  // day before.
  std::int64_t rest = ms - days * kMsPerDay;
  DateFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3'600'000);
  rest %= 3'600'000;
  t.minute = static_cast<int>(rest / 60'000);
  rest %= 60'000;
  t.second = static_cast<int>(rest / 1000);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

std::optional<std::int64_t> Parse(std::string_view s) {
  DateTime t;
  int cs = 0;
  if (s.size() != 19 && s.size() != 22) return std::nullopt;
  if (!Digits(s, 0, 4, t.year) || s[4] != '-' || !Digits(s, 5, 2, t.month) || s[7] != '-' ||
      !Digits(s, 8, 2, t.day) || s[10] != ' ' || !Digits(s, 11, 2, t.hour) || s[13] != ':' ||
      !Digits(s, 14, 2, t.minute) || s[16] != ':' || !Digits(s, 17, 2, t.second)) {
    return std::nullopt;
  }
  if (s.size() == 22 && (s[19] != '.' || !Digits(s, 20, 2, cs))) return std::nullopt;
  // The month is tested first, so DaysInMonth is reached only with a month from 1 to 12.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  t.millisecond = cs * 10;
  return ToMillis(t);
}

std::string Format(std::int64_t ms) {
  const DateTime t = FromMillis(ms);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond / 10);
  return buf;
}

}  // namespace vt::civil
