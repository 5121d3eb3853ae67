/*
 * Turns key script text into a queue of items and writes items or raw key codes back as script
 * text. Parse walks the text once: plain characters become one-code keys, and names in braces
 * become named keys, numbered codes, snapshots, breaks or holds. A hold is no item of its own but
 * is stored in the item that follows it. Both Format functions share FormatCode and FormatScanKey,
 * which use the same name table as Parse, so that what they write can be parsed again.
 */
#include "keyscript.h"

#include <array>
#include <cctype>
#include <charconv>

#include "vt/types.h"

namespace vt::keyscript {
namespace {

struct Named {
  const char* name;
  std::uint8_t code;  // the character, or 0 for a key without one
  std::uint8_t scan;  // the scan code of a key without a character
};

// Read in both directions: Parse looks up by name, FormatScanKey by scan code. An entry with code
// 0 stands for a two-code key.
constexpr std::array<Named, 24> kNamed = {{
    {"Enter", 13, 0}, {"Esc", 27, 0}, {"Bksp", 8, 0}, {"Tab", 9, 0},
    {"F1", 0, 59}, {"F2", 0, 60}, {"F3", 0, 61}, {"F4", 0, 62}, {"F5", 0, 63},
    {"F6", 0, 64}, {"F7", 0, 65}, {"F8", 0, 66}, {"F9", 0, 67}, {"F10", 0, 68},
    {"Home", 0, 71}, {"Up", 0, 72}, {"PgUp", 0, 73}, {"Left", 0, 75},
    {"Right", 0, 77}, {"End", 0, 79}, {"Down", 0, 80}, {"PgDn", 0, 81},
    {"Ins", 0, 82}, {"Del", 0, 83},
}};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The whole text must be a number, so "12x" fails. A leading minus is accepted, which is why the
// callers test for n < 0 themselves.
bool ParseNumber(std::string_view text, std::int64_t& out) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Judges by the lead byte alone; 0 means that no character can start with it, as with a
// continuation byte.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

std::string FormatCode(std::uint8_t c) {
  switch (c) {
    case 13: return "{Enter}";
    case 27: return "{Esc}";
    case 8: return "{Bksp}";
    case 9: return "{Tab}";
    // A bare brace would be read back as the start of a name.
    case '{': return "{{}";
    default: break;
  }
  if (c >= 32 && c < 127) return std::string(1, static_cast<char>(c));
  return "{#" + std::to_string(c) + "}";
}

std::string FormatScanKey(std::uint8_t scan) {
  for (const Named& n : kNamed) {
    // The test of code passes over Enter, Esc, Bksp and Tab, whose scan field is 0 because it is
    // unused.
    if (n.code == 0 && n.scan == scan) return std::string("{") + n.name + "}";
  }
  // A scan code without a name is written as two separate keys that queue the same two codes: 104
  // gives {#0}h.
  return "{#0}" + FormatCode(scan);
}

}  // namespace

std::deque<Item> Parse(std::string_view script) {
  std::deque<Item> items;
  // The hold gathered so far. The add lambda moves it into the next item, whatever its kind, and
  // clears it; a hold at the end of the script leaves no item.
  std::int64_t hold = 0;
  bool held = false;
  auto add = [&](Item item) {
    item.held = held;
    item.holdMs = hold;
    held = false;
    hold = 0;
    items.push_back(item);
  };
  auto key = [&](std::uint8_t code) {
    Item it;
    it.code = code;
    add(it);
  };

  std::size_t i = 0;
  while (i < script.size()) {
    const unsigned char c = static_cast<unsigned char>(script[i]);
    if (c == '\n' || c == '\r') {
      ++i;
      continue;
    }
    if (c != '{') {
      const std::size_t len = Utf8Length(c);
      // The length is checked before substr, which would otherwise quietly return a character cut
      // short at the end of the script.
      if (len == 0 || i + len > script.size()) throw ParseError("the key script is not UTF-8 text");
      if (len == 1) {
        key(c);
      } else {
        const std::string_view ch = script.substr(i, len);
        const String cp = Utf8ToCp850(ch);
        // A "?" here means that the conversion found no match, since a real question mark is one
        // byte long and took the branch above.
        if (cp.size() != 1 || cp == "?") {
          throw ParseError("the key script has a character that code page 850 lacks: " + std::string(ch));
        }
        key(static_cast<std::uint8_t>(cp[0]));
      }
      i += len;
      continue;
    }
    // A brace: "{{}" is the brace key itself, anything else is a name.
    if (script.substr(i, 3) == "{{}") {
      key('{');
      i += 3;
      continue;
    }
    const std::size_t close = script.find('}', i + 1);
    if (close == std::string_view::npos) throw ParseError("the key script has a '{' without its '}'");
    const std::string_view name = script.substr(i + 1, close - i - 1);
    i = close + 1;

    std::int64_t n = 0;
    if (!name.empty() && name[0] == '+') {
      // Comparing with the room left, instead of adding first, keeps the sum from overflowing.
      // {+600}{+400} before a key gives it a holdMs of 1000.
      if (!ParseNumber(name.substr(1), n) || n < 0 || n > kLongestHoldMs - hold) {
        throw ParseError("bad hold in the key script: {" + std::string(name) + "}");
      }
      // Set apart from the amount, so that {+0} still marks the item as held and Format writes it
      // back.
      held = true;
      hold += n;
      continue;
    }
    if (!name.empty() && name[0] == '#') {
      if (!ParseNumber(name.substr(1), n) || n < 0 || n > 255) throw ParseError("bad key code in the key script: {" + std::string(name) + "}");
      key(static_cast<std::uint8_t>(n));
      continue;
    }
    if (SameName(name, "snap")) {
      Item it;
      it.kind = Item::Kind::Snap;
      add(it);
      continue;
    }
    if (SameName(name, "break")) {
      Item it;
      it.kind = Item::Kind::Break;
      add(it);
      continue;
    }
    bool found = false;
    for (const Named& k : kNamed) {
      if (SameName(name, k.name)) {
        Item it;
        it.code = k.code;
        if (k.code == 0) {
          it.twoCodes = true;
          it.scan = k.scan;
        }
        add(it);
        found = true;
        break;
      }
    }
    if (!found) throw ParseError("unknown key in the key script: {" + std::string(name) + "}");
  }
  return items;
}

std::string FormatCodes(const std::deque<std::uint8_t>& codes) {
  std::string out;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // A 0 takes the code after it as its scan code. A 0 at the very end has no partner and is
    // written as {#0}.
    if (codes[i] == 0 && i + 1 < codes.size()) {
      out += FormatScanKey(codes[i + 1]);
      ++i;
    } else {
      out += FormatCode(codes[i]);
    }
  }
  return out;
}

std::string Format(const std::deque<Item>& items) {
  std::string out;
  for (const Item& it : items) {
    if (it.held) out += "{+" + std::to_string(it.holdMs) + "}";
    switch (it.kind) {
      case Item::Kind::Snap: out += "{snap}"; break;
      case Item::Kind::Break: out += "{break}"; break;
      case Item::Kind::Key: out += it.twoCodes ? FormatScanKey(it.scan) : FormatCode(it.code); break;
    }
  }
  return out;
}

}  // namespace vt::keyscript
