// DuskPlot's run in this process, with keys pressed during the daily loop: a
// key pauses the loop after the current day, "F" then stops it and any other
// key resumes it; a stopped or broken-off run leaves only whole tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "duskparts.h"
#include "vt/backend.h"
#include "vt/headless.h"
#include "vt/runtime.h"
#include "vt/testkit.h"

namespace vt::duskplot {
namespace {

namespace fs = std::filesystem;

class DuskRun : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VT_BACKEND", "headless", 1);
    fs::current_path(VT_BIN_DIR);  // the graphics' font files
    std::ofstream(dir_ / "Crepuscu.sol", std::ios::binary) << "old table\r\n";
    values_.TableStartDate = {1997, 1, 1};
    values_.TableEndDate = {1999, 12, 31};  // 1095 days
    values_.TableFileName = (dir_ / "Crepuscu.sol").string();
  }

  std::string Table() const { return dir_.Read("Crepuscu.sol"); }
  std::vector<std::string> Entries() const { return vt::testkit::EntryNames(dir_.path()); }
  // Presses keys after the given day.
  DayHook PressAfter(std::int32_t day, std::string keys) {
    return [day, keys](std::int32_t d) {
      if (d == day)
        for (const char k : keys) backend::PushKey(static_cast<std::uint8_t>(k));
    };
  }
  // The day lines of the table; every line must be whole (CR LF), the empty
  // line after every fifth day.
  std::vector<std::string> DayLines() const {
    const std::string text = Table();
    EXPECT_TRUE(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
    std::vector<std::string> days;
    std::size_t at = 0, line = 0, empty = 0;
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) break;
      const std::string l = text.substr(at, end - at);
      at = end + 2;
      if (++line <= 31) continue;
      if (l.empty()) {
        ++empty;
        EXPECT_EQ(days.size() % 5, 0u);
      } else {
        EXPECT_EQ(l.size(), 79u) << l;
        days.push_back(l);
      }
    }
    EXPECT_EQ(empty, days.size() / 5);
    return days;
  }

  vt::testkit::ScratchDir dir_{"duskrun"};
  TwilightFormValues values_;
};

TEST_F(DuskRun, FStopsTheLoopAfterTheCurrentDay) {
  headless::SetKeyScript("T");  // the chart's end prompt
  EXPECT_EQ(RunTable(values_, PressAfter(500, "xf")), RunEnd::Finish);
  const std::vector<std::string> days = DayLines();
  ASSERT_EQ(days.size(), 500u);
  EXPECT_EQ(days.front().substr(0, 10), "1997  1  1");
  EXPECT_EQ(days.back().substr(0, 10), "1998  5 15");
  EXPECT_EQ(Entries(), std::vector<std::string>{"Crepuscu.sol"});
}

TEST_F(DuskRun, StoppedOnTheFirstDayTheTableHoldsThatDay) {
  headless::SetKeyScript("R");
  EXPECT_EQ(RunTable(values_, PressAfter(1, "xF")), RunEnd::Form);
  EXPECT_EQ(DayLines().size(), 1u);
}

TEST_F(DuskRun, AnyOtherKeyResumes) {
  headless::SetKeyScript("T");
  EXPECT_EQ(RunTable(values_, PressAfter(200, "xy")), RunEnd::Finish);
  const std::vector<std::string> days = DayLines();
  ASSERT_EQ(days.size(), 1095u);
  EXPECT_EQ(days.back().substr(0, 10), "1999 12 31");
}

TEST_F(DuskRun, TheWidestRangeOfYearsIsStoppedByThePauseKey) {
  // From the first day of year 1 to the last of 9999: millions of days, free
  // to ask for, and stopped as any run is.
  values_.TableStartDate = {1, 1, 1};
  values_.TableEndDate = {9999, 12, 31};
  headless::SetKeyScript("T");
  EXPECT_EQ(RunTable(values_, PressAfter(400, "xF")), RunEnd::Finish);
  const std::vector<std::string> days = DayLines();
  ASSERT_EQ(days.size(), 400u);
  EXPECT_EQ(days.front().substr(0, 10), "   1  1  1");
  EXPECT_EQ(days.back().substr(0, 10), "   2  2  4");
}

TEST_F(DuskRun, AYearTheTableCannotHoldIsRefusedBeforeTheRun) {
  // The form refuses such a year as it is typed; values given to the run
  // directly are checked again.
  for (const std::array<Extended, 3>& start : {std::array<Extended, 3>{0, 6, 15}, {-5, 6, 15}, {10000, 1, 1}}) {
    values_.TableStartDate = start;
    values_.TableEndDate = {10000, 1, 1};
    EXPECT_TRUE(RunProblem(values_).has_value());
  }
  values_.TableStartDate = {9999, 12, 31};
  values_.TableEndDate = {9999, 12, 31};
  EXPECT_FALSE(RunProblem(values_).has_value());
}

TEST_F(DuskRun, AProgramEndedDuringTheRunKeepsTheEarlierTable) {
  // Ctrl-Break ends the program through Halt, as here after day 300.
  EXPECT_EXIT(RunTable(values_,
                       [](std::int32_t d) {
                         if (d == 300) Halt(255);
                       }),
              ::testing::ExitedWithCode(255), "");
  EXPECT_EQ(Table(), "old table\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"Crepuscu.sol"});
}

}  // namespace
}  // namespace vt::duskplot
