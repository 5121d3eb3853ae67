// The window backend (SDL2). Called by the backend core only.
#pragma once
#include <cstdint>
#include <string>

namespace vt::sdl {

// True when this build has the window backend.
bool Available();
// Opens the window (once); false, with the reason in Error(), when no display
// can be opened.
bool Open();
const std::string& Error();
// Shows the message of a window that could not start in a message box, when
// a display was found (else nothing); returns once the box is closed.
void ShowStartFailure(const std::string& message);
bool IsOpen();

// Handles the window's events (keys go into the key queue). waitMs > 0 sleeps
// until the first event comes or waitMs pass; 0 only looks.
void Pump(int waitMs);

// The screen changed since it was last shown (or the window needs a redraw).
bool NeedsPresent();
// Microseconds until the next frame may be shown (0 or less: now), and what
// showing one takes (smoothed over the last frames).
std::int64_t UsUntilDue();
std::int64_t PresentCostUs();
// Shows the screen; a hidden window is shown with this frame. True when the
// window became shown.
bool Present();
bool IsShown();
std::uint64_t FramesShown();

// While a child program runs, its window takes this one's place: Hide, and
// then ShowWithNextFrame (the window comes back with the next Present).
void Hide();
void ShowWithNextFrame();
bool Position(int& x, int& y);
void PlaceNextWindowAt(int x, int y);

void Shutdown();

}  // namespace vt::sdl
