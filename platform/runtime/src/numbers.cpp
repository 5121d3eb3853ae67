// Rounding, number text (Write/Str and Val conventions) and the random generator.
//
// Decimal rounding is decided on the exact binary value: a number is turned into
// decimal digits with exact integer arithmetic, and only a value that lies
// exactly halfway between two results is a tie, which goes away from zero.
// So 2.5 with no decimals gives "3" and 0.125 with two gives "0.13", while the
// literal 0.15, whose binary value lies a little off 0.15, goes to whichever
// side that binary value lies on.
#include "vt/numbers.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "vt/runtime.h"

namespace vt {

namespace {

[[noreturn]] void OutOfIntegerRange() {
  RunError(kInvalidFloatOperation, "invalid floating point operation (value out of integer range)");
}

long ToLong(Extended v) {
  if (!(v >= -0x1p63L && v < 0x1p63L)) OutOfIntegerRange();
  return static_cast<long>(v);
}

// Unsigned big integer, little-endian 32-bit limbs; just what digit generation needs.
class BigUint {
 public:
  explicit BigUint(std::uint64_t v) {
    while (v != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(v));
      v >>= 32;
    }
  }

  bool IsZero() const { return limbs_.empty(); }

  void MulSmall(std::uint32_t f) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint64_t p = std::uint64_t{limb} * f + carry;
      limb = static_cast<std::uint32_t>(p);
      carry = p >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void AddSmall(std::uint32_t a) {
    std::uint64_t carry = a;
    for (auto& limb : limbs_) {
      if (carry == 0) return;
      const std::uint64_t s = std::uint64_t{limb} + carry;
      limb = static_cast<std::uint32_t>(s);
      carry = s >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Divides in place and returns the remainder.
  std::uint32_t DivSmall(std::uint32_t d) {
    std::uint64_t rem = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      const std::uint64_t cur = (rem << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(cur / d);
      rem = cur % d;
    }
    Trim();
    return static_cast<std::uint32_t>(rem);
  }

  void ShiftLeft(long bits) {
    if (IsZero() || bits <= 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    if (part != 0) {
      std::uint32_t carry = 0;
      for (auto& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
  }

  void ShiftRight(long bits) {
    if (bits <= 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    if (whole >= limbs_.size()) {
      limbs_.clear();
      return;
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    const int part = static_cast<int>(bits % 32);
    if (part != 0) {
      for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - part) : 0;
        limbs_[i] = (limbs_[i] >> part) | high;
      }
    }
    Trim();
  }

  std::string ToDecimal() const {
    if (IsZero()) return "0";
    BigUint n = *this;
    std::string out;
    while (!n.IsZero()) {
      std::uint32_t chunk = n.DivSmall(1000000000u);
      for (int i = 0; i < 9; ++i) {
        out.push_back(static_cast<char>('0' + chunk % 10));
        chunk /= 10;
      }
    }
    while (out.size() > 1 && out.back() == '0') out.pop_back();
    return std::string(out.rbegin(), out.rend());
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

std::uint32_t Power(std::uint32_t base, int k) {
  std::uint32_t v = 1;
  while (k-- > 0) v *= base;
  return v;
}

// The digits of m * 2^e * 10^p rounded to an integer, an exact tie going up
// (m >= 0, so up is away from zero).
std::string RoundScaled(std::uint64_t m, int e, int p) {
  // floor(x + 1/2) = floor((floor(2x) + 1) / 2), and floor(2x) is reached by
  // successive exact divisions: 2^-e, 10^-p = 2^-p * 5^-p.
  BigUint n(m);
  n.ShiftLeft(1 + (e > 0 ? e : 0));
  for (int k = p; k > 0; k -= 9) n.MulSmall(Power(10, k < 9 ? k : 9));
  const long twos = (e < 0 ? -static_cast<long>(e) : 0) + (p < 0 ? -static_cast<long>(p) : 0);
  n.ShiftRight(twos);
  for (int k = p < 0 ? -p : 0; k > 0; k -= 13) {
    n.DivSmall(Power(5, k < 13 ? k : 13));
  }
  n.AddSmall(1);
  n.ShiftRight(1);
  return n.ToDecimal();
}

// |x| = m * 2^e with m a 64-bit integer.
void Decompose(Extended x, std::uint64_t& m, int& e) {
  int exp2 = 0;
  const Extended f = std::frexp(std::fabs(x), &exp2);
  m = static_cast<std::uint64_t>(std::ldexp(f, 64));
  e = exp2 - 64;
}

String PadLeft(String s, int width) {
  if (width > 0 && s.size() < static_cast<std::size_t>(width)) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

String NonFinite(Extended x, int width) {
  if (std::isnan(x)) return PadLeft(" NAN", width);
  return PadLeft(x < 0 ? "-INF" : " INF", width);
}

String FormatFixed(Extended x, int width, int decimals) {
  std::string digits = "0";
  if (x != 0) {
    std::uint64_t m = 0;
    int e = 0;
    Decompose(x, m, e);
    digits = RoundScaled(m, e, decimals);
  }
  String out = x < 0 ? "-" : "";
  if (decimals == 0) {
    out += digits;
  } else {
    const auto d = static_cast<std::size_t>(decimals);
    if (digits.size() <= d) digits.insert(0, d + 1 - digits.size(), '0');
    out += digits.substr(0, digits.size() - d);
    out += '.';
    out += digits.substr(digits.size() - d);
  }
  return PadLeft(out, width);
}

// " d.dddE+xx": significant digits, exponent digits.
String FormatScientific(Extended x, int width, int significant, int exponentDigits) {
  std::string digits(static_cast<std::size_t>(significant), '0');
  int exponent = 0;
  if (x != 0) {
    std::uint64_t m = 0;
    int e = 0;
    Decompose(x, m, e);
    exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    for (;;) {
      digits = RoundScaled(m, e, significant - 1 - exponent);
      const auto n = static_cast<int>(digits.size());
      if (n < significant) {
        --exponent;
      } else if (n == significant) {
        break;
      } else if (n == significant + 1 && digits.find_first_not_of('0', 1) == std::string::npos) {
        digits.pop_back();  // rounding carried into a new digit: 9.99.. became 10.0..
        ++exponent;
        break;
      } else {
        ++exponent;
      }
    }
  }
  String out = x < 0 ? "-" : " ";
  out += digits[0];
  out += '.';
  out += digits.substr(1);
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  std::string exp = std::to_string(exponent < 0 ? -exponent : exponent);
  if (exp.size() < static_cast<std::size_t>(exponentDigits)) exp.insert(0, static_cast<std::size_t>(exponentDigits) - exp.size(), '0');
  out += exp;
  return PadLeft(out, width);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The default forms and the digits a width allows: an Extended has a blank or
// sign, the digits, the point, "E", the exponent's sign and 4 exponent digits
// (8 characters besides the digits); a 6-byte real has 2 exponent digits.
constexpr int kExtendedDefaultDigits = 15;
constexpr int kExtendedMaxDigits = 18;
constexpr int kReal48DefaultDigits = 11;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [sign] digits [. [digits]] | [sign] . digits, then [(e|E) [sign] digits].
bool IsRealText(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissaDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == s.size();
}

std::optional<Extended> ParseRealToken(std::string_view s) {
  if (!IsRealText(s)) return std::nullopt;
  // strtold in the "C" locale is correctly rounded, whatever locale the program set.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const std::string text(s);
  const Extended v = strtold_l(text.c_str(), nullptr, c_locale);
  if (std::isinf(v)) return std::nullopt;  // too large for the format; too small reads as 0
  return v;
}

std::optional<long long> ParseIntToken(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return std::nullopt;
  unsigned long long v = 0;
  constexpr unsigned long long kLimit = 9223372036854775808ull;  // |LLONG_MIN|
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return std::nullopt;
    const auto digit = static_cast<unsigned long long>(s[i] - '0');
    if (v > (kLimit - digit) / 10) return std::nullopt;
    v = v * 10 + digit;
  }
  if (!negative && v == kLimit) return std::nullopt;
  return negative ? static_cast<long long>(0 - v) : static_cast<long long>(v);
}

template <typename T, typename Parse>
std::optional<std::vector<T>> ParseLine(std::string_view line, int count, Parse parse) {
  std::vector<T> values;
  std::size_t i = 0;
  while (static_cast<int>(values.size()) < count) {
    while (i < line.size() && (IsBlank(line[i]) || line[i] == '\r' || line[i] == '\n')) ++i;
    if (i == line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != '\r' && line[i] != '\n') ++i;
    const auto value = parse(line.substr(start, i - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::uint32_t ChronoClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::uint32_t (*g_randomizeClock)() = ChronoClock;

void StepRandSeed() { RandSeed = RandSeed * 134775813u + 1u; }

}  // namespace

long Round(Extended x) {
  // In range, lrint rounds in the default mode (halves to even) and is much
  // cheaper than nearbyint, which the sphere projection calls for every point.
  if (!(x >= -0x1p63L && x <= 0x1p63L - 1)) OutOfIntegerRange();
  return std::lrint(x);
}

long Trunc(Extended x) {
  if (std::isnan(x)) OutOfIntegerRange();
  return ToLong(std::trunc(x));
}

Extended Int(Extended x) { return std::trunc(x); }

Extended Frac(Extended x) { return x - std::trunc(x); }

String FormatReal(Extended x, int width, int decimals) {
  if (!std::isfinite(x)) return NonFinite(x, width);
  if (decimals >= 0) return FormatFixed(x, width, decimals);
  const int digits = width <= 0 ? kExtendedDefaultDigits : Clamp(width - 8, 2, kExtendedMaxDigits);
  return FormatScientific(x, width, digits, 4);
}

String FormatReal48(Real48 x, int width, int decimals) {
  const Extended v = x.ToExtended();
  if (decimals >= 0) return FormatFixed(v, width, decimals);
  const int digits = width <= 0 ? kReal48DefaultDigits : Clamp(width - 6, 2, kReal48DefaultDigits);
  return FormatScientific(v, width, digits, 2);
}

String FormatInt(long long v, int width) { return PadLeft(std::to_string(v), width); }

std::optional<Extended> ParseReal(std::string_view text) { return ParseRealToken(TrimBlanks(text)); }

std::optional<long long> ParseInt(std::string_view text) { return ParseIntToken(TrimBlanks(text)); }

std::optional<std::vector<Extended>> ParseNumberLine(std::string_view line, int count) {
  return ParseLine<Extended>(line, count, ParseRealToken);
}

std::optional<std::vector<long long>> ParseIntLine(std::string_view line, int count) {
  return ParseLine<long long>(line, count, ParseIntToken);
}

std::uint32_t RandSeed = 0;

void SetRandomizeClock(std::uint32_t (*clock)()) { g_randomizeClock = clock != nullptr ? clock : ChronoClock; }

void Randomize() { RandSeed = g_randomizeClock(); }

long Random(long range) {
  StepRandSeed();
  if (range <= 0) return 0;
  __extension__ typedef unsigned __int128 U128;  // ranges above 2^32 keep the same rule
  return static_cast<long>((static_cast<U128>(RandSeed) * static_cast<unsigned long>(range)) >> 32);
}

Extended Random() {
  StepRandSeed();
  return static_cast<Extended>(RandSeed) / 4294967296.0L;
}

}  // namespace vt
