// The number of radians per degree, kept in a global that the unit sets when
// the program starts.
#pragma once
#include "vt/types.h"

namespace vt {

// kRadPerDegree (vt/types.h) once the program has started (DegConstInit has run).
extern Extended RadPerDegree;

// Sets RadPerDegree. Runs by itself at program start; calling it again does
// no harm.
void DegConstInit();

}  // namespace vt
