// Straight lines: Bresenham's pixels, clipped to the screen by computing the
// first and last visible step directly, so that a line whose ends lie far
// outside the screen costs no more than its visible part.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "internal.h"

namespace vt::gfx {
namespace {

__extension__ typedef __int128 Wide;

// First i in [lo, hi] for which pred(i) holds (pred false then true), or hi + 1.
template <class Pred>
long long FirstTrue(long long lo, long long hi, Pred pred) {
  long long a = lo, b = hi + 1;
  while (a < b) {
    long long mid = a + (b - a) / 2;
    if (pred(mid)) b = mid;
    else a = mid + 1;
  }
  return a;
}

}  // namespace

void ThinLine(long long x1, long long y1, long long x2, long long y2, int c, std::uint16_t pattern) {
  // Work along the major axis M with the minor axis m; the line always runs
  // from its smaller major end, so that a line and its reverse are the same pixels.
  const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  long long M1 = xMajor ? x1 : y1, m1 = xMajor ? y1 : x1;
  long long M2 = xMajor ? x2 : y2, m2 = xMajor ? y2 : x2;
  if (M1 > M2) {
    std::swap(M1, M2);
    std::swap(m1, m2);
  }
  const long long dM = M2 - M1;
  const long long sm = m2 < m1 ? -1 : 1;
  const long long adm = std::llabs(m2 - m1);
  const long long majorMax = (xMajor ? kW : kH) - 1;
  const long long minorMax = (xMajor ? kH : kW) - 1;
  const bool solid = pattern == 0xFFFF;
  std::uint8_t* px = Pixels();
  const auto color = static_cast<std::uint8_t>(c);

  if (dM == 0) {
    if ((pattern & 0x8000) && OnScreen(x1, y1)) px[y1 * kW + x1] = color;
    return;
  }

  // The minor coordinate at step i: m1 + sm * round(i * adm / dM), halves up.
  // Ends within a billion of each other keep to 64-bit arithmetic.
  const bool narrow = dM < (1LL << 30);
  const Wide twoDM = static_cast<Wide>(2) * dM;
  auto minorAt = [&](long long i) {
    if (narrow) return m1 + sm * ((2 * i * adm + dM) / (2 * dM));
    return m1 + sm * static_cast<long long>((static_cast<Wide>(2) * i * adm + dM) / twoDM);
  };
  auto visible = [&](long long i) {
    const long long m = minorAt(i);
    return m >= 0 && m <= minorMax;
  };

  long long lo = std::max(0LL, -M1), hi = std::min(dM, majorMax - M1);
  if (lo > hi) return;
  if (!visible(lo) || !visible(hi)) {
    if (sm > 0) {
      lo = FirstTrue(lo, hi, [&](long long i) { return minorAt(i) >= 0; });
      hi = FirstTrue(lo, hi, [&](long long i) { return minorAt(i) > minorMax; }) - 1;
    } else {
      lo = FirstTrue(lo, hi, [&](long long i) { return minorAt(i) <= minorMax; });
      hi = FirstTrue(lo, hi, [&](long long i) { return minorAt(i) < 0; }) - 1;
    }
    if (lo > hi) return;
  }

  // Step from lo to hi with the remainder of the rounding as the error term.
  long long q, r;
  if (narrow) {
    q = (2 * lo * adm + dM) / (2 * dM);
    r = (2 * lo * adm + dM) % (2 * dM);
  } else {
    const Wide num = static_cast<Wide>(2) * lo * adm + dM;
    q = static_cast<long long>(num / twoDM);
    r = static_cast<long long>(num % twoDM);
  }
  const long long twoD = 2 * dM, twoA = 2 * adm;
  const long long M = M1 + lo, m = m1 + sm * q;
  const long long stepMajor = xMajor ? 1 : kW;
  const long long stepMinor = xMajor ? sm * kW : sm;
  long long at = xMajor ? m * kW + M : M * kW + m;
  // The minor step is taken without a branch: its pattern is irregular.
  auto step = [&] {
    at += stepMajor;
    r += twoA;
    const long long carry = -static_cast<long long>(r >= twoD);
    r -= twoD & carry;
    at += stepMinor & carry;
  };
  if (solid) {
    for (long long i = lo; i <= hi; ++i) {
      px[at] = color;
      step();
    }
  } else {
    for (long long i = lo; i <= hi; ++i) {
      if ((pattern >> (15 - (i & 15))) & 1) px[at] = color;
      step();
    }
  }
}

void StyledLine(long long x1, long long y1, long long x2, long long y2) {
  const auto& s = State();
  if (s.thickness != ThickWidth) {
    ThinLine(x1, y1, x2, y2, s.color, s.linePattern);
    return;
  }
  // A thick line is three lines side by side, one pixel apart across the
  // line's minor axis.
  const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  for (int o = -1; o <= 1; ++o) {
    if (xMajor) ThinLine(x1, y1 + o, x2, y2 + o, s.color, s.linePattern);
    else ThinLine(x1 + o, y1, x2 + o, y2, s.color, s.linePattern);
  }
}

}  // namespace vt::gfx
