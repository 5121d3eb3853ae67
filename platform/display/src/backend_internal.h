// What the window backend needs of the backend core.
#pragma once

namespace vt::backend::internal {

// Ctrl-Break, Ctrl-C or the window closed: ends the program with exit code 255.
void Break();

}  // namespace vt::backend::internal
