// The suite's clock: the virtual clock of headless runs, and the system clock
// plus the user's offset kept in the state folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <fstream>

#include "vt/crt.h"
#include "vt/dos.h"
#include "vt/headless.h"
#include "vt/userclock.h"

namespace {

struct Reading {
  std::uint16_t y, mo, d, dow, h, mi, s, cs;
};

Reading Now() {
  Reading r{};
  vt::GetDate(r.y, r.mo, r.d, r.dow);
  vt::GetTime(r.h, r.mi, r.s, r.cs);
  return r;
}

TEST(VirtualClock, StartsAtItsDateAndRunsWithTheDelays) {
  vt::headless::SetClockStart("1995-06-15 23:59:59.50");
  Reading r = Now();
  EXPECT_EQ(r.y, 1995);
  EXPECT_EQ(r.mo, 6);
  EXPECT_EQ(r.d, 15);
  EXPECT_EQ(r.dow, 4);  // a Thursday
  EXPECT_EQ(r.h * 10000 + r.mi * 100 + r.s, 235959);
  EXPECT_EQ(r.cs, 50);
  const std::int64_t t0 = vt::ClockMillis();
  vt::Delay(510);
  EXPECT_EQ(vt::ClockMillis() - t0, 510);
  r = Now();
  EXPECT_EQ(r.d, 16);
  EXPECT_EQ(r.dow, 5);
  EXPECT_EQ(r.h * 10000 + r.mi * 100 + r.s, 0);
  EXPECT_EQ(r.cs, 1);
}

// Setting the date keeps the time of day and the other way round; impossible
// values leave the clock as it is.
TEST(VirtualClock, SetDateAndTimeIgnoreImpossibleValues) {
  vt::headless::SetClockStart("1995-06-15 10:20:30.40");
  vt::SetDate(2024, 2, 29);
  for (const auto& [y, m, d] : {std::tuple{2024L, 2L, 30L}, {2023L, 2L, 29L}, {1979L, 12L, 31L}, {2100L, 1L, 1L},
                                {2024L, 13L, 1L}, {2024L, 0L, 1L}, {2024L, 4L, 31L}, {2024L, 1L, 0L}}) {
    vt::SetDate(y, m, d);
  }
  vt::SetTime(23, 59, 58, 0);
  for (const auto& [h, mi, s, cs] : {std::tuple{24L, 0L, 0L, 0L}, {-1L, 0L, 0L, 0L}, {0L, 60L, 0L, 0L},
                                     {0L, 0L, 60L, 0L}, {0L, 0L, 0L, 100L}}) {
    vt::SetTime(h, mi, s, cs);
  }
  Reading r = Now();
  EXPECT_EQ(r.y * 10000 + r.mo * 100 + r.d, 20240229);
  EXPECT_EQ(r.dow, 4);
  EXPECT_EQ(r.h * 10000 + r.mi * 100 + r.s, 235958);
  EXPECT_EQ(r.cs, 0);
  vt::SetDate(1980, 1, 1);
  vt::SetTime(0, 0, 0, 99);
  r = Now();
  EXPECT_EQ(r.y * 10000 + r.mo * 100 + r.d, 19800101);
  EXPECT_EQ(r.cs, 99);
}

class UserClock : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vantorim-state-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = std::string(tmpl) + "/nested/state";  // made when first written
    ::setenv("VT_STATE_DIR", dir_.c_str(), 1);
    vt::userclock::UseSystemClock(true);
  }
  void TearDown() override {
    vt::userclock::UseSystemClock(false);
    ::unsetenv("VT_STATE_DIR");
    std::filesystem::remove_all(std::filesystem::path(dir_).parent_path().parent_path());
  }
  std::string dir_;
};

TEST_F(UserClock, SettingTheDateKeepsAnOffsetForEveryProgram) {
  EXPECT_EQ(vt::userclock::StateDir(), dir_);
  EXPECT_EQ(vt::userclock::ReadOffset(), 0);
  vt::SetDate(2031, 1, 2);
  vt::SetTime(12, 0, 0, 0);
  Reading r = Now();
  EXPECT_EQ(r.y * 10000 + r.mo * 100 + r.d, 20310102);
  EXPECT_EQ(r.h, 12);
  EXPECT_EQ(r.mi, 0);
  EXPECT_EQ(r.dow, 4);

  // The offset is all that is kept: one file, nothing left beside it.
  const std::int64_t offset = vt::userclock::ReadOffset();
  EXPECT_NE(offset, 0);
  std::int64_t inFile = 0;
  std::ifstream(vt::userclock::OffsetFile()) >> inFile;
  EXPECT_EQ(inFile, offset);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1);
  const std::int64_t expected = offset + vt::userclock::SystemCivilMillis();

  // Impossible values change nothing.
  vt::SetDate(2031, 2, 29);
  vt::SetTime(12, 61, 0, 0);
  EXPECT_EQ(vt::userclock::ReadOffset(), offset);
  EXPECT_LT(std::abs(vt::userclock::SystemCivilMillis() + offset - expected), 5000);
}

// An offset file that holds anything but one sensible number is no offset.
TEST_F(UserClock, AnOffsetFileWithOtherTextIsIgnored) {
  vt::SetDate(2031, 1, 2);  // makes the folder and a good file
  ASSERT_NE(vt::userclock::ReadOffset(), 0);
  for (const char* text : {"", "abc\n", "12abc\n", "3600000 7\n", "9223372036854775807\n", "-99999999999999999\n"}) {
    std::ofstream(vt::userclock::OffsetFile(), std::ios::trunc) << text;
    EXPECT_EQ(vt::userclock::ReadOffset(), 0) << text;
  }
  std::ofstream(vt::userclock::OffsetFile(), std::ios::trunc) << " -3600000\n";
  EXPECT_EQ(vt::userclock::ReadOffset(), -3600000);
  // Nor is a named pipe or an endless device in its place; reading it never waits.
  std::filesystem::remove(vt::userclock::OffsetFile());
  ASSERT_EQ(::mkfifo(vt::userclock::OffsetFile().c_str(), 0600), 0);
  EXPECT_EQ(vt::userclock::ReadOffset(), 0);
  std::filesystem::remove(vt::userclock::OffsetFile());
  std::filesystem::create_symlink("/dev/zero", vt::userclock::OffsetFile());
  EXPECT_EQ(vt::userclock::ReadOffset(), 0);
}

TEST(UserClockDir, FollowsTheEnvironment) {
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::unsetenv("VT_STATE_DIR");
  ::setenv("XDG_STATE_HOME", "/x/state", 1);
  EXPECT_EQ(vt::userclock::StateDir(), "/x/state/vantorim");
  ::unsetenv("XDG_STATE_HOME");
  ::setenv("HOME", "/home/u", 1);
  EXPECT_EQ(vt::userclock::StateDir(), "/home/u/.local/state/vantorim");
  ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
