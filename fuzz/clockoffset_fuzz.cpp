// The clock offset file of the user's state folder, and the clock read
// through it (the system clock plus the offset), and the date and time text
// of the virtual clock (VT_CLOCK).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzkit.h"
#include "vt/civiltime.h"
#include "vt/dos.h"
#include "vt/userclock.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::UseHeadless();
  const std::string& dir = vt::fuzz::EnterWorkDir();
  ::setenv("VT_STATE_DIR", dir.c_str(), 1);
  vt::userclock::UseSystemClock(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vt::fuzz::AsText(data, size);

  vt::fuzz::WriteFile("clock-offset", text);
  constexpr std::int64_t kLimit = 200LL * 366 * 86'400'000;
  const std::int64_t offset = vt::userclock::ReadOffset();
  if (offset < -kLimit || offset > kLimit) std::abort();

  std::uint16_t year = 0, month = 0, day = 0, dayOfWeek = 0;
  vt::GetDate(year, month, day, dayOfWeek);
  if (month < 1 || month > 12 || day < 1 || day > 31 || dayOfWeek > 6) std::abort();
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
  vt::GetTime(hour, minute, second, hundredths);
  if (hour > 23 || minute > 59 || second > 59 || hundredths > 99) std::abort();

  if (const auto ms = vt::civil::Parse(text)) {
    const auto back = vt::civil::Parse(vt::civil::Format(*ms));
    if (!back || *back != *ms) std::abort();
  }
  return 0;
}
