// The main road of every program of the suite, as a key script: from its
// title screen through one whole pass of what it shows first (the form's
// defaults or its menu's first choice, the scene or table, its end) to its
// farewell box, and what shows that the road was really taken.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace suitetest {

struct Road {
  const char* program = "";
  // The keys from the title screen up to the farewell box; the key that
  // closes the box is not part of them (whoever runs the road adds it).
  std::string keys = {};
  // What the run must show besides its farewell box and exit code 0; a fact
  // left empty (or 0) is not checked.
  std::string caption = {};  // the text of a caption bar on a graphics screen ('~' for a letter outside ASCII)
  int captionY = 462;   // the bar's top row
  std::string text = {};     // text on a text screen
  unsigned frameMs = 0; // at least `frames` delays of frameMs ms on the trace
  int frames = 0;
  std::string file = {};      // a file the run leaves in its folder...
  std::string fileText = {};  // ...holding this text
};

// Every program's road, the menu first, then by the menu's subjects, then the
// three programs the menu does not list.
const std::vector<Road>& Roads();
// The road of a program; nullptr when there is none.
const Road* RoadOf(const std::string& program);

// The key that closes the farewell box at the end of each road: a key that
// means nothing to the menu's submenus, so that the menu only draws its
// submenu again when it is handed back.
inline constexpr char kFarewellKey = '#';

// For test names and messages: the program's name.
void PrintTo(const Road& road, std::ostream* os);

}  // namespace suitetest
