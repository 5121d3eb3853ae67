// The 6-byte real. Arithmetic is done exactly on the 40-bit significands in
// 128-bit integers and rounded once to the format, so every result is the
// correctly rounded one (to nearest, ties to even).
#include "vt/real48.h"

#include <cmath>
#include <string>

#include "vt/runtime.h"

namespace vt {

namespace {

__extension__ typedef unsigned __int128 U128;  // exact 80-bit products

constexpr int kBias = 129;           // 1.0 has the exponent byte 129
constexpr int kFractionBits = 39;    // stored mantissa bits; a hidden 1 above them
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr std::uint64_t kHidden = std::uint64_t{1} << kFractionBits;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 47;
constexpr std::uint64_t kAllBits = (std::uint64_t{1} << 48) - 1;

// A finite non-zero value sign * m * 2^e with m a 40-bit significand.
struct Unpacked {
  bool negative = false;
  std::uint64_t m = 0;  // 0 for zero
  int e = 0;
};

Unpacked Unpack(std::uint64_t bits) {
  Unpacked u;
  const int exponent = static_cast<int>(bits & 0xFF);
  if (exponent == 0) return u;
  u.negative = (bits & kSignBit) != 0;
  u.m = ((bits >> 8) & kFractionMask) | kHidden;
  u.e = exponent - kBias - kFractionBits;
  return u;
}

int BitLength(U128 v) {
  int n = 0;
  while (v != 0) {
    v >>= 1;
    ++n;
  }
  return n;
}

// Rounds sign * (mag + sticky) * 2^e to the format, where sticky stands for a
// positive amount smaller than one unit of mag's last bit (mag must then carry
// at least two bits below the kept 40). Overflow is run-time error 205; a
// result below the smallest normal value becomes 0.
std::uint64_t Pack(bool negative, U128 mag, int e, bool sticky = false) {
  if (mag == 0) return 0;
  const int length = BitLength(mag);
  int shift = length - (kFractionBits + 1);
  std::uint64_t m;
  if (shift > 0) {
    const U128 dropped = mag & ((U128{1} << shift) - 1);
    const U128 half = U128{1} << (shift - 1);
    U128 kept = mag >> shift;
    const bool above = dropped > half || (dropped == half && sticky);
    if (above || (dropped == half && (kept & 1) != 0)) ++kept;
    if (kept >> (kFractionBits + 1)) {  // rounding carried into a new bit
      kept >>= 1;
      ++shift;
    }
    m = static_cast<std::uint64_t>(kept);
  } else {
    m = static_cast<std::uint64_t>(mag) << -shift;
  }
  const long exponent = static_cast<long>(e) + shift + kFractionBits + kBias;
  if (exponent > 255) RunError(kFloatingOverflow, "floating point overflow");
  if (exponent < 1) return 0;
  return static_cast<std::uint64_t>(exponent) | ((m & kFractionMask) << 8) | (negative ? kSignBit : 0);
}

Real48 Make(std::uint64_t bits) { return Real48::FromBits(bits); }

std::uint64_t Add(Unpacked a, Unpacked b) {
  if (a.m == 0) return b.m == 0 ? 0 : Pack(b.negative, b.m, b.e);
  if (b.m == 0) return Pack(a.negative, a.m, a.e);
  if (a.e < b.e) std::swap(a, b);
  const int d = a.e - b.e;
  if (d > 80) {
    // b lies below every rounding boundary of a: it only tips the result off a.
    const U128 ma = U128{a.m} << 3;
    if (a.negative == b.negative) return Pack(a.negative, ma, a.e - 3, true);
    return Pack(a.negative, ma - 1, a.e - 3, true);
  }
  const U128 ma = U128{a.m} << d;
  const U128 mb = b.m;
  if (a.negative == b.negative) return Pack(a.negative, ma + mb, b.e);
  if (ma == mb) return 0;
  if (ma > mb) return Pack(a.negative, ma - mb, b.e);
  return Pack(b.negative, mb - ma, b.e);
}

U128 Isqrt(U128 n, U128& remainder) {
  U128 root = 0;
  U128 bit = U128{1} << 126;
  while (bit > n) bit >>= 2;
  while (bit != 0) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  remainder = n;
  return root;
}

}  // namespace

Real48::Real48(Extended x) {
  if (std::isnan(x)) RunError(kInvalidFloatOperation, "invalid floating point operation (not a number)");
  if (std::isinf(x)) RunError(kFloatingOverflow, "floating point overflow");
  if (x == 0) return;
  int exp2 = 0;
  const Extended f = std::frexp(std::fabs(x), &exp2);  // [0.5, 1)
  const auto m = static_cast<std::uint64_t>(std::ldexp(f, 64));
  bits_ = Pack(std::signbit(x), m, exp2 - 64);
}

Extended Real48::ToExtended() const {
  const Unpacked u = Unpack(bits_);
  if (u.m == 0) return 0;
  const Extended v = std::ldexp(static_cast<Extended>(u.m), u.e);
  return u.negative ? -v : v;
}

Real48 Real48::FromBits(std::uint64_t bits) {
  Real48 r;
  r.bits_ = bits & kAllBits;
  return r;
}

Real48 operator+(Real48 a, Real48 b) { return Make(Add(Unpack(a.bits_), Unpack(b.bits_))); }

Real48 operator-(Real48 a, Real48 b) { return a + (-b); }

Real48 operator-(Real48 a) {
  if ((a.bits_ & 0xFF) == 0) return Real48();
  return Make(a.bits_ ^ kSignBit);
}

Real48 operator*(Real48 a, Real48 b) {
  const Unpacked x = Unpack(a.bits_);
  const Unpacked y = Unpack(b.bits_);
  if (x.m == 0 || y.m == 0) return Real48();
  return Make(Pack(x.negative != y.negative, U128{x.m} * y.m, x.e + y.e));
}

Real48 operator/(Real48 a, Real48 b) {
  const Unpacked x = Unpack(a.bits_);
  const Unpacked y = Unpack(b.bits_);
  if (y.m == 0) RunError(kDivisionByZero, "division by zero");
  if (x.m == 0) return Real48();
  // An 87-bit shift leaves a quotient of 87 or more bits; the remainder is sticky.
  const U128 n = U128{x.m} << 87;
  const U128 q = n / y.m;
  const bool inexact = n % y.m != 0;
  return Make(Pack(x.negative != y.negative, (q << 1) | (inexact ? 1 : 0), x.e - y.e - 88));
}

bool operator==(Real48 a, Real48 b) {
  const bool za = (a.bits_ & 0xFF) == 0;
  const bool zb = (b.bits_ & 0xFF) == 0;
  if (za || zb) return za && zb;
  return a.bits_ == b.bits_;
}

bool operator<(Real48 a, Real48 b) { return a.ToExtended() < b.ToExtended(); }

Real48 Sqrt(Real48 x) {
  Unpacked u = Unpack(x.Bits());
  if (u.m == 0) return Real48();
  if (u.negative) RunError(kInvalidFloatOperation, "invalid floating point operation (square root of a negative number)");
  U128 m = u.m;
  int e = u.e;
  if (e % 2 != 0) {
    m <<= 1;
    --e;
  }
  // 40 or 41 bits shifted by 86 leaves a root of 63 or more bits.
  U128 remainder = 0;
  const U128 root = Isqrt(m << 86, remainder);
  return Make(Pack(false, (root << 1) | (remainder != 0 ? 1 : 0), (e - 86) / 2 - 1));
}

Real48 Sin(Real48 x) { return Real48(std::sin(x.ToExtended())); }
Real48 Cos(Real48 x) { return Real48(std::cos(x.ToExtended())); }
Real48 Sqr(Real48 x) { return x * x; }
Real48 Abs(Real48 x) { return (x.Bits() & 0xFF) == 0 ? Real48() : Real48::FromBits(x.Bits() & ~kSignBit); }

long Round(Real48 x) {
  const Extended v = std::round(x.ToExtended());  // halves away from zero
  if (!(v >= -0x1p63L && v < 0x1p63L)) RunError(kInvalidFloatOperation, "invalid floating point operation (value out of integer range)");
  return static_cast<long>(v);
}

long Trunc(Real48 x) {
  const Extended v = std::trunc(x.ToExtended());
  if (!(v >= -0x1p63L && v < 0x1p63L)) RunError(kInvalidFloatOperation, "invalid floating point operation (value out of integer range)");
  return static_cast<long>(v);
}

}  // namespace vt
