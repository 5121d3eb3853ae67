// The suite's clock: the virtual clock in headless runs, else the system clock
// plus the user's offset.
#include <errno.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "vt/backend.h"
#include "vt/civiltime.h"
#include "vt/datafile.h"
#include "vt/dos.h"
#include "vt/numbers.h"
#include "vt/userclock.h"

namespace vt {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Switched by UseSystemClock and looked at on each call of Virtual, so a change takes effect at
// the next reading of the clock.
bool systemClockForced = false;

// VT_CLOCK=system: a headless run reads and sets the user's clock too.
bool SystemClockAsked() {
  // The environment is read once, at the first call; changing VT_CLOCK later in the run has no
  // effect.
  static const bool asked = [] {
    const char* c = std::getenv("VT_CLOCK");
    return c && std::string(c) == "system";
  }();
  return asked;
}

bool Virtual() { return backend::IsHeadless() && !systemClockForced && !SystemClockAsked(); }

std::int64_t NowCivil() {
  if (Virtual()) return backend::VirtualCivilMillis();
  // The offset is fetched again for each reading, as no copy of it is kept here.
  return userclock::SystemCivilMillis() + userclock::ReadOffset();
}

ClockChange SetCivil(std::int64_t ms) {
  if (Virtual()) {
    backend::SetVirtualCivilMillis(ms);
    return ClockChange::Set;
  }
  // The difference is taken from the bare system clock, not from NowCivil, so the new offset
  // replaces the old one instead of adding to it. Setting 12:00 when the system says 10:00 saves
  // 7200000.
  return userclock::WriteOffset(ms - userclock::SystemCivilMillis()) ? ClockChange::Set : ClockChange::NotSaved;
}

// Randomize seeds the generator from this clock, so that a headless run on
// the virtual clock draws the same numbers every time.
std::uint32_t RandomizeClock() { return static_cast<std::uint32_t>(NowCivil()); }
// The initializer is there for its side effect: it registers RandomizeClock during static
// initialization, and the comma gives the constant its value.
[[maybe_unused]] const bool randomizeClockSet = (SetRandomizeClock(RandomizeClock), true);

// Rounds down before 0 too, where plain division would round towards 0: -1 gives -86400000 /
// 86400000 = -1, not day 0.
std::int64_t FloorDay(std::int64_t ms) { return (ms >= 0 ? ms : ms - kMsPerDay + 1) / kMsPerDay; }

bool MakeDirs(const std::string& dir) {
  // Makes the parents first: "/a/b" gives "/a", then "/a/b". Starting at 1 keeps a leading "/"
  // from giving an empty name.
  for (std::size_t i = 1; i <= dir.size(); ++i) {
    if (i == dir.size() || dir[i] == '/') {
      const std::string part = dir.substr(0, i);
      if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return true;
}

}  // namespace

namespace userclock {

std::string StateDir() {
  // A variable that is set but empty counts as unset, here and for the two below.
  if (const char* d = std::getenv("VT_STATE_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_STATE_HOME"); x && *x) return std::string(x) + "/vantorim";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/state/vantorim";
}

std::string OffsetFile() { return StateDir() + "/clock-offset"; }

std::int64_t ReadOffset() {
  // The file holds one whole number of milliseconds. Anything else (other
  // text, or an offset of more than two centuries, which no date the clock
  // accepts can give) reads as no offset.
  const auto text = ReadDataFile(OffsetFile(), 64);
  if (!text) return 0;
  std::istringstream in(*text);
  long long v = 0;
  if (!(in >> v)) return 0;
  in >> std::ws;
  // Only white space may follow the number, such as the line end WriteOffset adds; "12 x" gives 0.
  if (!in.eof()) return 0;
  constexpr std::int64_t kLimit = 200LL * 366 * kMsPerDay;
  if (v < -kLimit || v > kLimit) return 0;
  return v;
}

bool WriteOffset(std::int64_t offsetMs) {
  const std::string dir = StateDir();
  const std::string file = OffsetFile();
  auto fail = [&](const char* what) {
    std::cerr << "vantorim: cannot save the clock in " << file << ": " << what << ": " << std::strerror(errno) << std::endl;
    return false;
  };
  if (!MakeDirs(dir)) return fail("cannot make the folder");
  // The temporary file lies in the same folder as the target, so the rename stays within one file
  // system and can replace the old file in one step.
  std::string tmp = file + ".XXXXXX";
  // mkstemp writes the name it chose into tmp, which the rename and unlink below rely on.
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return fail("cannot create a file");
  const std::string text = std::to_string(offsetMs) + "\n";
  // The data is forced to disk before the rename, so the new name never stands for text not yet
  // written out.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(tmp.c_str(), file.c_str()) != 0) {
    // unlink may change errno, and fail reports from it.
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail("cannot write");
  }
  return true;
}

std::int64_t SystemCivilMillis() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  ::localtime_r(&ts.tv_sec, &local);
  civil::DateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  // tm_sec can be 60 in a leap second; it is held at 59.
  t.second = std::min(local.tm_sec, 59);
  t.millisecond = static_cast<int>(ts.tv_nsec / 1'000'000);
  return civil::ToMillis(t);
}

void UseSystemClock(bool on) { systemClockForced = on; }

}  // namespace userclock

void GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t& dayOfWeek) {
  // One reading serves both date and weekday, so midnight cannot fall between them.
  const std::int64_t now = NowCivil();
  const civil::DateTime t = civil::FromMillis(now);
  year = static_cast<std::uint16_t>(t.year);
  month = static_cast<std::uint16_t>(t.month);
  day = static_cast<std::uint16_t>(t.day);
  dayOfWeek = static_cast<std::uint16_t>(civil::DayOfWeek(FloorDay(now)));
}

void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, std::uint16_t& hundredths) {
  const civil::DateTime t = civil::FromMillis(NowCivil());
  hour = static_cast<std::uint16_t>(t.hour);
  minute = static_cast<std::uint16_t>(t.minute);
  second = static_cast<std::uint16_t>(t.second);
  hundredths = static_cast<std::uint16_t>(t.millisecond / 10);
}

ClockChange SetDate(long year, long month, long day) {
  // The month is checked before DaysInMonth is asked about it.
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1 || day > civil::DaysInMonth(year, month)) {
    return ClockChange::Impossible;
  }
  const std::int64_t now = NowCivil();
  // FloorDay keeps this within 0..86399999, for times before day 0 too.
  const std::int64_t timeOfDay = now - FloorDay(now) * kMsPerDay;
  return SetCivil(civil::DaysFromDate(year, month, day) * kMsPerDay + timeOfDay);
}

ClockChange SetTime(long hour, long minute, long second, long hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || hundredths < 0 ||
      hundredths > 99) {
    return ClockChange::Impossible;
  }
  const std::int64_t day = FloorDay(NowCivil());
  // The day stays and the time is replaced, at most by 86399990; 60LL keeps the sum in 64 bits
  // where long has 32.
  return SetCivil(day * kMsPerDay + ((hour * 60LL + minute) * 60 + second) * 1000 + hundredths * 10);
}

// Bypasses NowCivil, so the user's offset is not added here.
std::int64_t ClockMillis() { return backend::Millis(); }

}  // namespace vt
