// Helpers of the sphere programs' tests: running a program's form headless and
// finding its form screens.
#pragma once
#include <string>
#include <vector>

#include "vt/testkit.h"
#include "vt/testscreens.h"

namespace spheretest {

using vt::testkit::Bar;
using vt::testkit::Captions;
using vt::testkit::CountDelays;
using vt::testkit::CountIn;
using vt::testkit::Delays;
using vt::testkit::GraphShot;
using vt::testkit::Near;
using vt::testkit::ReadBar;
using vt::testkit::RowText;
using vt::testkit::RunOptions;
using vt::testkit::RunResult;
using vt::testkit::ShotAtCaption;
using vt::testkit::SmallCityFile;
using vt::testkit::TextShot;

// The text screens of a run that show a sky-motion form (their last row
// holds the key prompt), in order.
std::vector<const TextShot*> FormShots(const RunResult& run);

// Runs a program with the title key, then keys, then "/" and the farewell
// key. clock is the virtual clock's start.
RunResult RunForm(const std::string& program, const std::string& keys,
                  const std::string& clock = "1995-06-15 10:00:00.00");

}  // namespace spheretest
