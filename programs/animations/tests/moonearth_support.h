// Helpers of the tests of MoonFace, MoonCyc, SpinOrb, GeoShape, BentRay and
// ScaleCmp: running a program headless and finding its screens.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vt/testkit.h"
#include "vt/testscreens.h"

namespace moonearth {

using vt::testkit::Bar;
using vt::testkit::Captions;
using vt::testkit::CountDelays;
using vt::testkit::CountIn;
using vt::testkit::Delays;
using vt::testkit::EndsWithFarewell;
using vt::testkit::EnteredGraphics;
using vt::testkit::GraphShot;
using vt::testkit::GraphShots;
using vt::testkit::Near;
using vt::testkit::ReadBar;
using vt::testkit::ReadInkText;
using vt::testkit::RowText;
using vt::testkit::RunKeys;
using vt::testkit::RunResult;
using vt::testkit::ShotAtCaption;
using vt::testkit::TextShot;


// The text as the caption reader reads it: every character beyond ASCII
// (one UTF-8 sequence) becomes '~'.
std::string Ascii(const std::string& utf8);

// A caption bar with its text read as the reader reads it.
Bar Caption(int back, int fore, const std::string& utf8);

// The captions of a run, leaving out the bars that are only a picture reaching
// down to the bar's rows (all their cells unreadable).
std::vector<Bar> SceneCaptions(const RunResult& run);

// The text screens of a run, in order.
std::vector<const TextShot*> TextShots(const RunResult& run);

// The i-th graphics screen of a run (a failure when there are fewer).
const GraphShot& GraphShotAt(const RunResult& run, std::size_t i);

// A test suite whose tests all read one run: Script gives the program's name
// (program) and its key script (Keys()).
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


// A point at angleDeg degrees on radius r about (x, y), y downwards, each
// coordinate rounded to the nearest pixel.
struct Xy {
  int x = 0, y = 0;
};
Xy Polar(double x, double y, double r, double angleDeg);

}  // namespace moonearth
