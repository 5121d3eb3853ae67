// Checks shared by the whole-suite tests: the facts of a road, read from a
// run (or from the part of a run that one program of the menu's took).
#pragma once
#include <string>

#include "roads.h"
#include "vt/testkit.h"

namespace suitetest {

// The farewell box's own line.
inline const std::string kFarewellLine = "Caro Usuario desse programa:";

// Empty when every fact of the road holds for the run's screens, trace and
// folder; otherwise what failed, with what was seen instead. The screens and
// trace lines looked at are those of shots [firstShot, endShot) and of
// trace lines [firstLine, endLine).
std::string CheckFacts(const Road& road, const vt::testkit::RunResult& run, std::size_t firstShot = 0,
                       std::size_t endShot = static_cast<std::size_t>(-1), std::size_t firstLine = 0,
                       std::size_t endLine = static_cast<std::size_t>(-1));

}  // namespace suitetest
