/*
 * Draws a menu and passes its keys on in a loop with no exit of its own: "/" leaves through Halt.
 */
#include "vt/crt.h"
#include "vt/motion.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace vt::motion {

char ShowTextMenu(const TextMenu& menu) {
  SetTextColors(menu.screenBack, 15);
  ClrScr();
  SetTextColors(4, 15);
  // Paints the rest of the row red; Write alone would colour only the header's own cells.
  ClrEol();
  Write(menu.header);
  WriteLn();
  WriteLn();
  WriteLn();
  if (!menu.items.empty()) {
    SetTextColors(2, 15);
    for (const String& item : menu.items) WriteLn(item);
    WriteLn();
  }
  SetTextColors(0, 15);
  Write(menu.prompt);
  return UpCase(ReadKey());
}

void RunTextMenu(const TextMenu& menu, const std::function<void(char key)>& onKey) {
  for (;;) {
    const char key = ShowTextMenu(menu);
    if (key == '/') {
      ShowFarewell();
      Halt(0);
    }
    onKey(key);
  }
}

}  // namespace vt::motion
