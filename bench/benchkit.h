// What the drawing benchmarks share: the graphics screen of the headless
// backend (its main runs from build/bin, where the font files are).
#pragma once
#include <cstdlib>

#include "vt/graph.h"

namespace vt::bench {

// Opens the graphics screen; a benchmark that cannot draw stops the run.
inline void StartGraphics() {
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) std::abort();
}

}  // namespace vt::bench
