// Basic number and text types of the suite.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

// Every computed quantity: the x87 80-bit format.
using Extended = long double;

// Radians per degree (pi/180 in the 80-bit format): the one factor by which
// every angle in degrees becomes radians, and the value of DegConst's
// RadPerDegree.
inline constexpr Extended kRadPerDegree = 0.017453292519943295L;

// Texts are code-page-850 byte strings: one byte is one character, and a
// length is a count of characters. Write a literal with accents with the _cp
// suffix (the source is UTF-8, the result is code page 850):
//   vt::String t = "Versão"_cp;
using String = std::string;

// Converts UTF-8 text to code page 850; a character that the code page does
// not have becomes '?'.
String Utf8ToCp850(std::string_view utf8);
// Converts code-page-850 text to UTF-8 (for logs, snapshots and the window title).
std::string Cp850ToUtf8(std::string_view cp850);

inline namespace literals {
inline String operator""_cp(const char* s, std::size_t n) { return Utf8ToCp850(std::string_view(s, n)); }
}  // namespace literals

}  // namespace vt
