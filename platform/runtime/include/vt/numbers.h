// Rounding, 16-bit wrapping, number text and the random generator.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include "vt/real48.h"
#include "vt/types.h"

namespace vt {

// Extended rounding: to nearest, halves to even (Round(2.5) = 2, Round(3.5) = 4).
long Round(Extended x);
// Truncation toward zero.
long Trunc(Extended x);
// Integer part and fractional part, both keeping the sign.
Extended Int(Extended x);
Extended Frac(Extended x);

// 16-bit arithmetic that wraps as the original integers did.
inline std::int16_t Wrap16(long v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned long>(v) & 0xFFFFu)); }
inline std::uint16_t WrapU16(long v) { return static_cast<std::uint16_t>(static_cast<unsigned long>(v) & 0xFFFFu); }

// Number to text, as Write(x:width:decimals) and Str do.
// decimals < 0: the default scientific form (" 1.23456789012345678E+0000" for
// Extended), right-aligned in width. decimals >= 0: fixed notation with that
// many decimals, an exact tie going away from zero, right-aligned in width.
String FormatReal(Extended x, int width = 0, int decimals = -1);
// The same for a 6-byte real (its default form has 11 significant digits:
// " 1.2345678900E+00").
String FormatReal48(Real48 x, int width = 0, int decimals = -1);
// An integer right-aligned in width.
String FormatInt(long long v, int width = 0);

// Text to number as Val does: leading and trailing blanks allowed, otherwise
// the whole text must be a number. Nothing on failure.
std::optional<Extended> ParseReal(std::string_view text);
std::optional<long long> ParseInt(std::string_view text);

// Reads up to count numbers from a typed line as the platform's Read does:
// numbers are separated by blanks (and tabs); missing numbers at the end of
// the line are left out of the result (the caller keeps its old values);
// whatever follows the last wanted number is discarded. Nothing when a token
// that has to be read is not a number.
std::optional<std::vector<Extended>> ParseNumberLine(std::string_view line, int count);

// The platform's pseudo-random generator (a 32-bit linear congruential
// generator, RandSeed * 134775813 + 1).
extern std::uint32_t RandSeed;
void Randomize();              // seed from the clock
long Random(long range);       // 0 .. range-1
Extended Random();             // [0, 1)

}  // namespace vt
