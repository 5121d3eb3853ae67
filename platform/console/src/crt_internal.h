// Inside the console: what line input needs of the screen writer.
#pragma once

namespace vt::crt {

// Takes back the character before the cursor: the cursor goes back one cell
// (to the end of the row above at the window's left edge) and the cell is
// blanked in the current colours.
void EraseBack();

}  // namespace vt::crt
