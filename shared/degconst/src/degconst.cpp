#include "vt/degconst.h"

namespace vt {

Extended RadPerDegree = 0;

void DegConstInit() { RadPerDegree = kRadPerDegree; }

namespace {
// The unit's initialization: runs before the program's main.
[[maybe_unused]] const bool kInitialized = (DegConstInit(), true);
}  // namespace

}  // namespace vt
