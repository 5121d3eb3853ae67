// The key rule of every animation: pause, resume and end with one key.
#include "vt/crt.h"
#include "vt/textkit.h"

namespace vt {

bool PollPauseKey(PauseMode mode, char& key) {
  if (!KeyPressed()) return false;
  switch (mode) {
    case PauseMode::Standard:
      (void)ReadKey();          // the pausing key itself is dropped
      key = UpCase(ReadKey());  // waits: the animation stands still
      return key == 'F';
    case PauseMode::Immediate:
      key = UpCase(ReadKey());
      if (key == 'F') return true;
      key = UpCase(ReadKey());  // any key resumes, an "F" too
      return false;
    case PauseMode::SingleKey:
      key = UpCase(ReadKey());
      return key == 'F';
  }
  return false;
}

bool PollPauseKey(PauseMode mode) {
  char key = 0;
  return PollPauseKey(mode, key);
}

}  // namespace vt
