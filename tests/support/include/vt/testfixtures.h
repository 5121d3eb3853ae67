// What the GoogleTest tests of whole programs share beside the kit's readers:
// a suite of tests that all read one run, expectations over a text screen's
// rows, a graphics screen by its index, the cases of several tables, and the
// tables of the captions that stand while an animation runs.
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

// A program's key script for reading the captions that stand while its
// animations run: keys[i] is the i-th key the program reads (with its hold,
// if any); ending follows the last of them and must let the program run past
// the last frame that a table reads, and then end.
struct StageScript {
  std::string program;
  std::vector<std::string> keys;
  std::string ending;
};
// A row of a program's table of captions: a stage of its animation, where it
// stands (the key reads before it, and the frame of that stretch, counted
// from 0 in its delays, at which the stage starts) and the caption bar whose
// top row is y that it shows. A stage without frames, whose caption is read
// at the key wait that ends its stretch, has the frame kAtWait. The bar's
// text may have the blanks round it that the program writes.
struct StageCaption {
  std::string stage;
  std::size_t keysRead = 0;
  std::size_t frame = 0;
  Bar bar;
  int y = 462;
};
inline constexpr std::size_t kAtWait = static_cast<std::size_t>(-1);
// A key script split into the keys as a program reads them, for a
// StageScript: one element a key read, a braced name whole, a hold or a
// {snap} with the key that follows it; a key of two codes (an arrow, a
// function key) is its name and then an empty element for its second read.
std::vector<std::string> ScriptKeys(const std::string& script);
// The run of the script as it stands, in whose trace the frames are counted.
RunResult RunStages(const StageScript& script);
// Runs the script again with a {snap} at the end of the first frame of each
// row's stage (its time taken from the reference run's delays) and expects
// each row's bar on the screen saved there; the snaps must leave the run's
// delays as they were.
void ExpectStageCaptions(const StageScript& script, const RunResult& reference,
                         const std::vector<StageCaption>& rows);

}  // namespace vt::testkit
