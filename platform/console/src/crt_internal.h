// Inside the console: what line input needs of the screen writer, and the
// clock that seeds the random generator.
#pragma once
#include <cstdint>

namespace vt::crt {

// Takes back the character before the cursor: the cursor goes back one cell
// (to the end of the row above at the window's left edge) and the cell is
// blanked in the current colours.
void EraseBack();

// The milliseconds of the suite's clock (virtual in headless runs), cut to 32
// bits: what Randomize seeds the random generator with.
std::uint32_t RandomizeSeed();

}  // namespace vt::crt
