// Rounding, 16-bit wrapping, number text and the random generator.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include "vt/real48.h"
#include "vt/types.h"

namespace vt {

// Extended rounding: to nearest, halves to even (Round(2.5) = 2, Round(3.5) = 4).
// A value outside the range of long (or not a number) is run-time error 207.
long Round(Extended x);
// Truncation toward zero (run-time error 207 outside the range of long).
long Trunc(Extended x);
// Integer part and fractional part, both keeping the sign.
Extended Int(Extended x);
Extended Frac(Extended x);

// 16-bit arithmetic that wraps as the PC's 16-bit integers do.
inline std::int16_t Wrap16(long v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned long>(v) & 0xFFFFu)); }
inline std::uint16_t WrapU16(long v) { return static_cast<std::uint16_t>(static_cast<unsigned long>(v) & 0xFFFFu); }

// Number to text, as Write(x:width:decimals) and Str do.
// decimals >= 0: fixed notation "-ddd.ddd" with that many decimals (no point
// for 0 decimals), right-aligned in width; a width too small just grows.
// decimals < 0: scientific notation, a blank (or "-") before the first digit.
// Without a width (width <= 0) the default form of 15 significant digits and a
// 4-digit exponent, " 1.23456789012345E+0000" (23 characters); with a width,
// as many digits as the width allows (width - 8), at least 2 and at most 18,
// right-aligned in width.
// Rounding is decided on the exact binary value; an exact tie goes away from
// zero (2.5 -> "3", 0.125:0:2 -> "0.13"). A negative value keeps its "-" even
// when it rounds to zero ("-0.00"). An infinity or NaN (which the 80-bit
// arithmetic can produce) is written " INF", "-INF" or " NAN".
String FormatReal(Extended x, int width = 0, int decimals = -1);
// The same for a 6-byte real, whose scientific form has a 2-digit exponent:
// by default 11 significant digits, " 1.2345678900E+00" (17 characters); with
// a width, width - 6 digits, at least 2 and at most 11.
String FormatReal48(Real48 x, int width = 0, int decimals = -1);
// An integer right-aligned in width.
String FormatInt(long long v, int width = 0);

// Text to number as Val does: leading and trailing blanks allowed, otherwise
// the whole text must be a number. Nothing on failure.
// A real is [sign] digits [. digits] [E [sign] digits]; the digits may be
// missing on one side of the point (".5" and "5." are read as 0.5 and 5), the
// exponent letter may be "e" or "E". A value too large for Extended is a
// failure; one too small reads as 0. An integer is [sign] digits, in the range
// of long long.
std::optional<Extended> ParseReal(std::string_view text);
std::optional<long long> ParseInt(std::string_view text);

// Reads up to count numbers from a typed line as the platform's Read does:
// numbers are separated by blanks (and tabs); missing numbers at the end of
// the line are left out of the result (the console's reader takes them from
// the next typed line); whatever follows the last wanted number is discarded.
// Nothing when a token that has to be read is not a number.
std::optional<std::vector<Extended>> ParseNumberLine(std::string_view line, int count);
// The same for integers (each token as ParseInt reads it).
std::optional<std::vector<long long>> ParseIntLine(std::string_view line, int count);

// The platform's pseudo-random generator (a 32-bit linear congruential
// generator, RandSeed * 134775813 + 1).
// Each draw first steps RandSeed; Random(range) is the high 32 bits of the
// 64-bit product RandSeed * range (0 for a range <= 0), Random() is
// RandSeed / 2^32.
extern std::uint32_t RandSeed;
void Randomize();              // seed from the clock
long Random(long range);       // 0 .. range-1
Extended Random();             // [0, 1)
// The clock Randomize reads (the console library sets its own, so that a
// headless run's virtual clock seeds it); nullptr restores the default, the
// system clock in milliseconds.
void SetRandomizeClock(std::uint32_t (*clock)());

}  // namespace vt
