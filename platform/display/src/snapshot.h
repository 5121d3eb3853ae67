// Saving the screen to files: text screens as text with their attributes,
// graphics screens as indexed-colour PNG.
#pragma once
#include <string>

#include "vt/screen.h"

namespace vt::snapshot {

// The text screen as UTF-8: a line "cursor <col> <row>" (1-based), the 25 rows
// of 80 characters, then 25 lines of 80 attributes as two hex digits each.
bool WriteText(const std::string& path, const Screen& screen);

// The graphics screen as a PNG of 8-bit palette indices (the colour indices
// themselves) with a 16-entry palette of the colours they show.
bool WritePng(const std::string& path, const Screen& screen);

// One code-page-850 character as UTF-8, with the PC glyphs for the control
// codes and a blank for 0.
std::string CharToUtf8(unsigned char c);

}  // namespace vt::snapshot
