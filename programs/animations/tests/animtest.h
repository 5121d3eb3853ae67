// Helpers of the comet and Solar System program tests: the delays of a run
// cut at its key reads, and finding a text screen.
#pragma once
#include <string>
#include <vector>

#include "vt/testkit.h"
#include "vt/testscreens.h"

namespace animtest {

using vt::testkit::Bar;
using vt::testkit::Captions;
using vt::testkit::CountDelays;
using vt::testkit::CountIn;
using vt::testkit::EnteredGraphics;
using vt::testkit::GraphShot;
using vt::testkit::Near;
using vt::testkit::ReadBar;
using vt::testkit::RowText;
using vt::testkit::RunKeys;
using vt::testkit::RunOptions;
using vt::testkit::RunResult;
using vt::testkit::ShotAtCaption;
using vt::testkit::TextShot;

// The delays (ms) of the run between its key reads: element 0 holds those
// before the first key read, element i those after the i-th.
std::vector<std::vector<unsigned>> DelaysAfterKeys(const RunResult& run);
// How many delays of ms there were in one such stretch (0 past the end).
int CountAfterKey(const RunResult& run, std::size_t keyIndex, unsigned ms);
// The key codes read, in order.
std::vector<int> KeysRead(const RunResult& run);

// The first text screen with a row that starts with text; nullptr if none.
const TextShot* TextWithRow(const RunResult& run, const std::string& text);

// The point at `degrees` on the circle of radius r about (cx, cy), as the
// scenes place their bodies: (cx + Round(r cos), cy - Round(r sin)).
void PlaceAt(int cx, int cy, int r, long double degrees, int& x, int& y);


}  // namespace animtest
