// Angles brought into one turn.
#include <cmath>

#include "vt/motion.h"

namespace vt::motion {

Extended TurnAboveZero(Extended degrees) {
  // fmod is exact: it takes off the same whole turns as steps of 360 do, all
  // at once. A whole number of turns above 360 leaves 0, where the steps stop
  // at 360; at or below 0 the last step of 360 is the one addition left.
  if (degrees > 360) {
    const Extended rest = std::fmod(degrees, 360.0L);
    return rest == 0 ? 360 : rest;
  }
  if (degrees <= 0) return std::fmod(degrees, 360.0L) + 360;
  return degrees;
}

}  // namespace vt::motion
