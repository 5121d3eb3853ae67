// Key scripts of the headless backend: parsing and writing back.
#pragma once
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vt::keyscript {

struct Item {
  enum class Kind { Key, Snap, Break };
  Kind kind = Kind::Key;
  // A key: its codes (one, or 0 and the scan code).
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  bool twoCodes = false;
  // Held until holdMs virtual milliseconds after the previous key was read.
  bool held = false;
  std::int64_t holdMs = 0;
};

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The longest hold, {+ms} in a row added up (about 31 years of the virtual
// clock): the clock then stays far inside its range whatever a script holds.
inline constexpr std::int64_t kLongestHoldMs = 1'000'000'000'000;

// Parses a script (UTF-8 text; characters other than ASCII become their code
// page 850 key). Raw line ends in the script are ignored. Throws ParseError,
// also for a hold longer than kLongestHoldMs.
std::deque<Item> Parse(std::string_view script);

// Writes queued key codes and script items back in script syntax.
std::string FormatCodes(const std::deque<std::uint8_t>& codes);
std::string Format(const std::deque<Item>& items);

}  // namespace vt::keyscript
