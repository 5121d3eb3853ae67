// The menu SkyIndex's subjects and their items, as the menu shows them: the
// table the menu's tests walk (the stand-in tests here, the whole-suite walks
// in tests/suite).
#pragma once
#include <iosfwd>
#include <vector>

namespace shelltest {

struct MenuItem {
  int row;
  char key;
  const char* program;  // the file the item starts, without ".exe"
};

struct MenuSubject {
  char key;
  int back, fore;  // as the menu passes them (backgrounds show modulo 8)
  const char* title;
  std::vector<MenuItem> items;
};

// The ten subjects in the order of the main menu.
const std::vector<MenuSubject>& MenuSubjects();

// For test names and messages: the subject's key.
void PrintTo(const MenuSubject& subject, std::ostream* os);

}  // namespace shelltest
