// Line input with echo, and the reader of typed numbers.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "crt_internal.h"
#include "vt/backend.h"
#include "vt/crt.h"
#include "vt/numbers.h"
#include "vt/screen.h"

namespace vt {
namespace {

// What a refused entry puts back: the screen as it was before the line was typed.
struct SavedScreen {
  explicit SavedScreen(const Screen& s) : chars(s.chars), attrs(s.attrs), col(s.cursorCol), row(s.cursorRow) {
    if (s.mode == VideoMode::Graphics) pixels = s.pixels;
  }
  void Restore() const {
    Screen& s = TheScreen();
    s.chars = chars;
    s.attrs = attrs;
    s.cursorCol = col;
    s.cursorRow = row;
    if (s.mode == VideoMode::Graphics && pixels.size() == s.pixels.size()) s.pixels = pixels;
    s.Touch();
  }
  decltype(Screen::chars) chars;
  decltype(Screen::attrs) attrs;
  int col, row;
  std::vector<std::uint8_t> pixels;
};

// Reads lines until `parse` accepts one; a refused line is taken off the
// screen and typed again at the same place.
template <typename Parse>
void ReadUntilAccepted(Parse parse) {
  const SavedScreen before(TheScreen());
  for (;;) {
    if (parse(ReadLn())) return;
    before.Restore();
  }
}

}  // namespace

String ReadLn(int maxLen) {
  String line;
  for (;;) {
    const std::uint8_t k = backend::ReadKey();
    if (k == 13) {
      WriteLn();
      return line;
    }
    if (k == 0) {  // a key without a character: its scan code is dropped too
      (void)backend::ReadKey();
      continue;
    }
    if (k == 8) {
      if (!line.empty()) {
        line.pop_back();
        crt::EraseBack();
      }
      continue;
    }
    if (k < 32) continue;
    if (static_cast<int>(line.size()) < maxLen) {
      line += static_cast<char>(k);
      Write(std::string_view(&line.back(), 1));
    }
  }
}

void ReadNumbers(std::initializer_list<Extended*> values) {
  ReadUntilAccepted([&](const String& line) {
    const auto numbers = ParseNumberLine(line, static_cast<int>(values.size()));
    if (!numbers) return false;
    auto out = values.begin();
    for (const Extended v : *numbers) **out++ = v;
    return true;
  });
}

void ReadNumbers(std::initializer_list<long*> values) {
  ReadUntilAccepted([&](const String& line) {
    const auto numbers = ParseIntLine(line, static_cast<int>(values.size()));
    if (!numbers) return false;
    for (const long long v : *numbers) {
      if (v < std::numeric_limits<long>::min() || v > std::numeric_limits<long>::max()) return false;
    }
    auto out = values.begin();
    for (const long long v : *numbers) **out++ = static_cast<long>(v);
    return true;
  });
}

void ReadNumber(Real48& value) {
  ReadUntilAccepted([&](const String& line) {
    const auto numbers = ParseNumberLine(line, 1);
    if (!numbers) return false;
    if (!numbers->empty()) value = Real48(numbers->front());
    return true;
  });
}

}  // namespace vt
