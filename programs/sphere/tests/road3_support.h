// Helpers of the sky-objects and noon shadow programs' tests.
#pragma once
#include <string>
#include <vector>

#include "support.h"

namespace spheretest {

// The text screens that show a form (the key prompt is the last row
// written), in order; forms of any length.
std::vector<const TextShot*> FormScreens(const RunResult& run);

// The last text screen of the run that holds text, or nullptr.
const TextShot* LastScreenWith(const RunResult& run, const std::string& text);

}  // namespace spheretest
