// What the window backend needs of the backend core.
#pragma once

namespace vt::backend::internal {

// Ctrl-Break, Ctrl-C or the window closed: ends the program with exit code 255.
void Break();
// True while the program is ending (events then only fill the key queue).
bool Exiting();

}  // namespace vt::backend::internal
