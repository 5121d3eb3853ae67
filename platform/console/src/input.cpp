// Line input with echo, and the reader of typed numbers.
#include <algorithm>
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

// The characters the platform's line editor holds (its buffer of 128 bytes
// less the line end).
constexpr int kLineLimit = 126;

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

// Reads numbers as the platform's Read does: blanks and line ends before a
// number are skipped, so a line with fewer numbers than asked (an empty one
// too) is followed by another line, and what follows the last number on its
// line is dropped. `parse` reads up to `count` numbers of one line into `out`,
// false when a token that has to be read is not a number. A refused entry is
// taken off the screen (every line typed for it) and typed again at the same
// place; the values are stored only when all of them were read.
template <typename T, typename Parse>
std::vector<T> ReadValues(std::size_t count, Parse parse) {
  const SavedScreen before(TheScreen());
  if (count == 0) {  // a read of nothing still takes its line
    (void)ReadLn();
    return {};
  }
  for (;;) {
    std::vector<T> values;
    bool refused = false;
    while (values.size() < count) {
      std::vector<T> more;
      if (!parse(ReadLn(), static_cast<int>(count - values.size()), more)) {
        refused = true;
        break;
      }
      values.insert(values.end(), more.begin(), more.end());
    }
    if (!refused) return values;
    before.Restore();
  }
}

}  // namespace

String ReadLn(int maxLen) {
  // The line editor takes up to kLineLimit characters (more when the caller
  // keeps more); the caller keeps the first maxLen of them.
  const std::size_t limit = static_cast<std::size_t>(std::max(kLineLimit, maxLen));
  String line;
  for (;;) {
    const std::uint8_t k = backend::ReadKey();
    if (k == 13) {
      WriteLn();
      if (maxLen < 0) maxLen = 0;
      if (line.size() > static_cast<std::size_t>(maxLen)) line.resize(static_cast<std::size_t>(maxLen));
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
    if (line.size() < limit) {
      line += static_cast<char>(k);
      Write(std::string_view(&line.back(), 1));
    }
  }
}

void ReadNumbers(std::initializer_list<Extended*> values) {
  const auto read = ReadValues<Extended>(values.size(), [](const String& line, int count, std::vector<Extended>& out) {
    const auto numbers = ParseNumberLine(line, count);
    if (!numbers) return false;
    out = *numbers;
    return true;
  });
  auto out = values.begin();
  for (const Extended v : read) **out++ = v;
}

void ReadNumbers(std::initializer_list<Extended*> values, const std::function<bool(Extended)>& accept) {
  const auto read =
      ReadValues<Extended>(values.size(), [&accept](const String& line, int count, std::vector<Extended>& out) {
        const auto numbers = ParseNumberLine(line, count);
        if (!numbers) return false;
        for (const Extended v : *numbers) {
          if (!accept(v)) return false;
        }
        out = *numbers;
        return true;
      });
  auto out = values.begin();
  for (const Extended v : read) **out++ = v;
}

void ReadNumbers(std::initializer_list<Extended*> values,
                 const std::function<bool(const std::vector<Extended>&)>& accept) {
  for (;;) {
    const SavedScreen before(TheScreen());
    std::vector<Extended> read = ReadValues<Extended>(
        values.size(), [](const String& line, int count, std::vector<Extended>& out) {
          const auto numbers = ParseNumberLine(line, count);
          if (!numbers) return false;
          out = *numbers;
          return true;
        });
    if (accept(read)) {
      auto out = values.begin();
      for (const Extended v : read) **out++ = v;
      return;
    }
    before.Restore();
  }
}

void ReadNumbers(std::initializer_list<long*> values) {
  const auto read = ReadValues<long>(values.size(), [](const String& line, int count, std::vector<long>& out) {
    const auto numbers = ParseIntLine(line, count);
    if (!numbers) return false;
    for (const long long v : *numbers) {
      if (v < std::numeric_limits<long>::min() || v > std::numeric_limits<long>::max()) return false;
      out.push_back(static_cast<long>(v));
    }
    return true;
  });
  auto out = values.begin();
  for (const long v : read) **out++ = v;
}

void ReadNumber(Real48& value, const std::function<bool(Extended)>& accept) {
  // A number the 6-byte real cannot hold is refused like text that is no number.
  constexpr Extended kLargest = 1.7e38L;
  const auto read = ReadValues<Extended>(1, [&accept](const String& line, int count, std::vector<Extended>& out) {
    const auto numbers = ParseNumberLine(line, count);
    if (!numbers) return false;
    for (const Extended v : *numbers) {
      if (!(v > -kLargest && v < kLargest)) return false;
      if (accept && !accept(v)) return false;
    }
    out = *numbers;
    return true;
  });
  value = Real48(read.front());
}

}  // namespace vt
