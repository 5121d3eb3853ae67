// The 6-byte real: 8-bit biased exponent, sign, 39-bit mantissa with a hidden
// leading 1. Every arithmetic result is rounded to this format (to nearest,
// ties to even), so sums and products behave as they do on the PC;
// conversions to and from Extended are exact where the format allows.
// A result above the largest value (about 1.7e38) is run-time error 205, one
// below the smallest (about 2.9e-39) becomes 0, and division by zero is
// run-time error 200. The value 1.0 is stored as exponent byte 129 and a zero
// mantissa; exponent byte 0 means zero.
#pragma once
#include <cstdint>
#include "vt/types.h"

namespace vt {

class Real48 {
 public:
  constexpr Real48() = default;
  Real48(Extended x);  // NOLINT(google-explicit-constructor): rounds to the format
  Real48(int x) : Real48(static_cast<Extended>(x)) {}  // NOLINT
  Real48(long x) : Real48(static_cast<Extended>(x)) {}  // NOLINT
  Real48(double x) : Real48(static_cast<Extended>(x)) {}  // NOLINT

  Extended ToExtended() const;
  explicit operator Extended() const { return ToExtended(); }

  // The six bytes as they are stored (byte 0 the exponent, byte 5 sign and top mantissa bits).
  std::uint64_t Bits() const { return bits_; }
  static Real48 FromBits(std::uint64_t bits);

  friend Real48 operator+(Real48 a, Real48 b);
  friend Real48 operator-(Real48 a, Real48 b);
  friend Real48 operator*(Real48 a, Real48 b);
  friend Real48 operator/(Real48 a, Real48 b);
  friend Real48 operator-(Real48 a);
  Real48& operator+=(Real48 b) { return *this = *this + b; }
  Real48& operator-=(Real48 b) { return *this = *this - b; }
  Real48& operator*=(Real48 b) { return *this = *this * b; }
  Real48& operator/=(Real48 b) { return *this = *this / b; }
  friend bool operator==(Real48 a, Real48 b);
  friend bool operator<(Real48 a, Real48 b);
  friend bool operator<=(Real48 a, Real48 b) { return !(b < a); }
  friend bool operator>(Real48 a, Real48 b) { return b < a; }
  friend bool operator>=(Real48 a, Real48 b) { return !(a < b); }

 private:
  std::uint64_t bits_ = 0;  // 48 significant bits
};

// 6-byte real functions, each result rounded to the format.
Real48 Sqrt(Real48 x);
Real48 Sin(Real48 x);
Real48 Cos(Real48 x);
Real48 Sqr(Real48 x);
Real48 Abs(Real48 x);
// Rounding a 6-byte real to an integer takes halves away from zero.
long Round(Real48 x);
long Trunc(Real48 x);

}  // namespace vt
