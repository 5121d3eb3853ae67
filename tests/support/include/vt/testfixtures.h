// What the GoogleTest tests of whole programs share beside the kit's readers:
// a suite of tests that all read one run, expectations over a text screen's
// rows, a graphics screen by its index, and the cases of several tables.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "vt/testkit.h"
#include "vt/testscreens.h"

namespace vt::testkit {

// The i-th graphics screen of a run; a failure, and a blank screen, when
// there are fewer.
inline const GraphShot& GraphShotAt(const RunResult& run, std::size_t i) {
  static const GraphShot kBlank = [] {
    GraphShot blank;
    blank.pixels.assign(640 * 480, 0);
    return blank;
  }();
  const auto shots = GraphShots(run);
  EXPECT_GT(shots.size(), i) << "too few graphics screens";
  return i < shots.size() ? *shots[i] : kBlank;
}

// A test suite whose tests all read one run, made once for the suite: Script
// gives the program's name (program) and its key script (Keys()).
template <class Script>
class OneRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new RunResult(RunKeys(Script::program, Script::Keys())); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static const RunResult& Run() { return *run_; }
  static const GraphShot& Shot(std::size_t i) { return GraphShotAt(*run_, i); }

 private:
  static inline RunResult* run_ = nullptr;
};

// One row of a text screen as expected: its text (trailing blanks dropped)
// and, for a row with text, the colours of its first cell (the background as
// shown, 0..7); a background of -1 leaves the colours unchecked.
struct RowCase {
  int row;
  std::string text;
  int back = -1;
  int fore = -1;
};
inline void ExpectRows(const TextShot& shot, const std::vector<RowCase>& rows) {
  for (const RowCase& r : rows) {
    SCOPED_TRACE("row " + std::to_string(r.row));
    EXPECT_EQ(RowText(shot, r.row), r.text);
    if (!r.text.empty() && r.back >= 0) {
      EXPECT_EQ(shot.Bg(1, r.row), r.back);
      EXPECT_EQ(shot.Fg(1, r.row), r.fore);
    }
  }
}

// The cases of several tables, in order, for a parameterized test.
template <class Case, std::size_t... N>
std::vector<Case> AllCases(const Case (&... tables)[N]) {
  std::vector<Case> all;
  (all.insert(all.end(), std::begin(tables), std::end(tables)), ...);
  return all;
}

}  // namespace vt::testkit
