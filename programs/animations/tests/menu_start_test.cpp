// The six programs started from their items of the menu SkyIndex: calendar
// (C), solar system (S) and eclipses (I).
#include <gtest/gtest.h>

#include "support.h"

namespace animtest {
namespace {

TEST(FromTheMenu, EachItemRunsItsProgramToTheFarewellBox) {
  // SkyIndex's title key, then per program: its item, its own keys; the key
  // that closes its farewell box is the menu's next item (or "@", which
  // leaves the submenu).
  const std::string keys = std::string("x") +
                           "C" "H" " /" "D" "  cccc{+300}xFc" "B" " cccccccc/" "@" +
                           "S" "C" " /" "K" " /" "@" +
                           "I" "V" " ccccccF" "@" + "!x";
  const RunResult run = RunKeys("SkyIndex", keys);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> ended;
  for (const std::string& line : run.trace)
    if (line.rfind("ended ", 0) == 0) ended.push_back(line.substr(6));
  EXPECT_EQ(ended, (std::vector<std::string>{"TwoClock 0", "DaySpan 0", "LeapYr 0", "Aspects 0", "OrbLaws 0",
                                             "RedMoon 0"}));
}

}  // namespace
}  // namespace animtest
