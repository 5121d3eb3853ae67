// Every program of the suite run whole and headless along its main road: from
// its title screen through one pass of what it shows first to its farewell
// box and exit code 0, with the facts that show the road was really taken.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "checks.h"
#include "roads.h"
#include "vt/testkit.h"

namespace suitetest {
namespace {

using vt::testkit::RunOptions;
using vt::testkit::RunResult;

class EveryProgram : public testing::TestWithParam<Road> {};

TEST_P(EveryProgram, TakesItsMainRoadToTheFarewellBox) {
  const Road& road = GetParam();
  RunOptions options;
  options.keys = road.keys + kFarewellKey;
  const RunResult run = vt::testkit::Run(road.program, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.shots.empty()) << run.err;
  // The farewell box is the last screen the program showed.
  EXPECT_FALSE(run.shots.back().graphics);
  const vt::testkit::TextShot* last = run.LastText();
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->Contains(kFarewellLine));
  EXPECT_EQ(CheckFacts(road, run), "");
}

INSTANTIATE_TEST_SUITE_P(Suite, EveryProgram, testing::ValuesIn(Roads()),
                         [](const testing::TestParamInfo<Road>& p) { return std::string(p.param.program); });

TEST(EveryProgramTable, HoldsTheRoadOfEveryProgramBuilt) {
  // VT_PROGRAMS: the programs the build makes, separated by ",".
  std::set<std::string> built;
  std::istringstream list(VT_PROGRAMS);
  for (std::string name; std::getline(list, name, ',');) {
    if (!name.empty()) built.insert(name);
  }
  std::set<std::string> roads;
  for (const Road& r : Roads()) EXPECT_TRUE(roads.insert(r.program).second) << r.program << " twice";
  EXPECT_EQ(roads, built);
}

}  // namespace
}  // namespace suitetest
