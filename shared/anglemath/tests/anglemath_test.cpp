#include "vt/anglemath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using vt::Extended;
constexpr Extended kPi = 3.14159265358979323846L;

TEST(AngleMath, InverseSineAndCosineClampTheirArguments) {
  struct Case {
    Extended x, acos, asin;
  };
  // Without the clamps, 1.0000000001 would make 1 - x * x negative and its square root NaN.
  const Case cases[] = {{1, 0, kPi / 2},
                        {1.0000000001L, 0, kPi / 2},
                        {2, 0, kPi / 2},
                        {-1, kPi, -kPi / 2},
                        {-1.0000000001L, kPi, -kPi / 2},
                        {-7, kPi, -kPi / 2},
                        {0, kPi / 2, 0},
                        {0.5L, kPi / 3, kPi / 6},
                        {-0.5L, 2 * kPi / 3, -kPi / 6}};
  for (const Case& c : cases) {
    // EXPECT_NEAR compares as double, where 1e-17 is finer than the spacing of values near 1, so
    // both sides must round to the same double.
    EXPECT_NEAR(vt::ArcCos(c.x), c.acos, 1e-17L) << "x = " << static_cast<double>(c.x);
    EXPECT_NEAR(vt::ArcSin(c.x), c.asin, 1e-17L) << "x = " << static_cast<double>(c.x);
  }
}

TEST(AngleMath, TanStaysFiniteAtRightAngles) {
  EXPECT_NEAR(vt::Tan(kPi / 4), 1, 1e-17L);
  EXPECT_NEAR(vt::Tan(-kPi / 4), -1, 1e-17L);
  // These right angles are rounded, so their cosines are tiny but not zero and the quotient is
  // huge; only finiteness is asked for, not a sign.
  for (Extended x : {kPi / 2, -kPi / 2, 3 * kPi / 2}) EXPECT_TRUE(std::isfinite(vt::Tan(x)));
}

TEST(AngleMath, AngleFromSinCosCases) {
  struct Case {
    Extended s, c, a;
  };
  // In the first row ArcCos gives about pi/6 and the negative sine turns it into 2 pi - pi/6. For
  // {-0.5, 1.5} the clamped angle is 0 and must stay 0, not become 2 pi.
  const Case cases[] = {
      {-0.5L, 0.8660254L, 11 * kPi / 6},
      {1e-9L, -1, kPi},
      {-1, 1e-9L, 4.71238898038469L},
      {1, 0, kPi / 2},
      {0, 1, 0},
      {0, 0, kPi / 2},  // both zero: the arc cosine of 0
      // Pairs that are no sine-cosine pair: the cosine is clamped.
      {0.5L, 1.5L, 0},
      {-0.5L, 1.5L, 0},
      {0.5L, -2, kPi},
      {-0.5L, -2, kPi},
  };
  for (const Case& c : cases) {
    Extended a = -99;
    vt::AngleFromSinCos(c.s, c.c, a);
    EXPECT_NEAR(a, c.a, 1e-7L) << "sin " << static_cast<double>(c.s) << " cos " << static_cast<double>(c.c);
  }
}

TEST(AngleMath, AngleFromSinCosRecoversEveryQuadrant) {
  // Steps of 7 degrees miss 90, 180 and 270, so every angle but 0 goes through ArcCos instead of
  // snapping to an axis.
  for (int deg = 0; deg < 360; deg += 7) {
    const Extended x = deg * kPi / 180;
    Extended a = -99;
    vt::AngleFromSinCos(std::sin(x), std::cos(x), a);
    EXPECT_NEAR(a, x, 1e-9L) << deg << " degrees";
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 2 * kPi);
  }
}

struct Triple {
  Extended d, m, s;
};

// A negative zero passes as 0 here, so tests that care about the sign of a zero part must call
// signbit themselves.
void ExpectTriple(const Triple& got, const Triple& want, const char* what) {
  EXPECT_NEAR(got.d, want.d, 1e-9L) << what;
  EXPECT_NEAR(got.m, want.m, 1e-9L) << what;
  EXPECT_NEAR(got.s, want.s, 1e-6L) << what;
}

TEST(AngleMath, DegreesToSexagesimalCarriesOnlyNearSixty) {
  struct Case {
    Extended x;
    Triple want;
  };
  // 10.9999999 splits into 10, 59, 59.99964; the seconds carry, the minutes reach 60 and carry in
  // turn, giving 11, 0, 0.
  const Case cases[] = {
      {10.9999999L, {11, 0, 0}},
      {23.99999L, {23, 59, 59.964L}},  // 0.036 s short of 60: no carry
      {23.999999L, {24, 0, 0}},
      {-23.5L, {-23, -30, 0}},
      {12.5125L, {12, 30, 45}},
      {-0.0125L, {0, 0, -45}},
  };
  for (const Case& c : cases) {
    Triple t{};
    vt::DegToDMS(c.x, t.d, t.m, t.s);
    ExpectTriple(t, c.want, "DegToDMS");
  }
}

TEST(AngleMath, NegativeAnglesSignEveryPart) {
  Triple t{};
  vt::DegToDMS(-0.5L, t.d, t.m, t.s);
  ExpectTriple(t, {0, -30, 0}, "-0.5 degrees");
  EXPECT_TRUE(std::signbit(t.d));
  EXPECT_TRUE(std::signbit(t.s));
  vt::DegToDMS(0.5L, t.d, t.m, t.s);
  EXPECT_FALSE(std::signbit(t.d));
  EXPECT_FALSE(std::signbit(t.s));
}

TEST(AngleMath, RadiansToSexagesimal) {
  Triple t{};
  // Should the division land just under 12, the split would start as 11, 59, 59.99...; the carry
  // still brings it to 12, 0, 0.
  vt::RadToHMS(kPi, t.d, t.m, t.s);
  ExpectTriple(t, {12, 0, 0}, "RadToHMS(pi)");
  vt::RadToHMS(-kPi / 8, t.d, t.m, t.s);
  ExpectTriple(t, {-1, -30, 0}, "RadToHMS(-pi/8)");
  vt::RadToDMS(kPi / 4, t.d, t.m, t.s);
  ExpectTriple(t, {45, 0, 0}, "RadToDMS(pi/4)");
  vt::RadToDMS(-23.5L * kPi / 180, t.d, t.m, t.s);
  ExpectTriple(t, {-23, -30, 0}, "RadToDMS(-23.5 degrees)");
}

TEST(AngleMath, SexagesimalToDecimalIsNegativeWhenAnyPartIs) {
  struct Case {
    Triple in;
    Extended deg;
  };
  const Case cases[] = {{{-23, 30, 0}, -23.5L},         {{23, -30, 0}, -23.5L},  {{23, 30, -0.000001L}, -23.5L},
                        {{-23, -30, 0}, -23.5L},        {{23, 30, 0}, 23.5L},    {{0, 0, -36}, -0.01L},
                        {{12, 30, 45}, 12.5125L}};
  for (const Case& c : cases) {
    Extended x = 0;
    vt::DMSToDeg(c.in.d, c.in.m, c.in.s, x);
    EXPECT_NEAR(x, c.deg, 1e-9L);
    vt::DMSToRad(c.in.d, c.in.m, c.in.s, x);
    EXPECT_NEAR(x, c.deg * kPi / 180, 1e-10L);
  }
}

// The reduction by repeated addition and subtraction that ReducePeriod stands for.
Extended ReduceByLoops(Extended x, Extended period) {
  while (x < 0) x = x + period;
  while (x >= period) x = x - period;
  return x;
}

// Bit for bit the loops' result (the sign of a zero too), on both sides of
// every boundary: zero, the period, its multiples, the next values beside
// them, remainders that round up to the period when it is added back, and
// values millions of periods away.
TEST(AngleMath, ReducePeriodEndsWhereTheLoopsEnd) {
  for (const Extended period : {24.0L, 360.0L}) {
    std::vector<Extended> xs = {0.0L,     -0.0L,     1e-30L,        -1e-30L,       1e-4000L,      -1e-4000L,
                                0.5L,     -0.5L,     12.25L,        -12.25L,       23.999999L,    -23.999999L,
                                359.99L,  -359.99L,  1234567.891L,  -1234567.891L, 8.64e8L + 0.1L, -8.64e8L - 0.1L};
    for (const Extended k : {1.0L, 2.0L, 3.0L, 1000.0L, 123457.0L, 4.0e6L}) {
      for (const Extended m : {k * period, -k * period}) {
        xs.insert(xs.end(), {m, std::nextafter(m, 0.0L), std::nextafter(m, 2 * m), m + 0.5L, m - 0.5L});
      }
    }
    xs.insert(xs.end(), {std::nextafter(period, 0.0L), std::nextafter(-period, 0.0L),
                         std::nextafter(0.0L, -1.0L), std::nextafter(0.0L, 1.0L)});
    for (const Extended x : xs) {
      const Extended want = ReduceByLoops(x, period);
      const Extended got = vt::ReducePeriod(x, period);
      EXPECT_EQ(got, want) << "x = " << static_cast<double>(x) << ", period " << static_cast<double>(period);
      EXPECT_EQ(std::signbit(got), std::signbit(want)) << "x = " << static_cast<double>(x);
      EXPECT_GE(got, 0);
      EXPECT_LT(got, period);
    }
  }
}

// The other two orders of steps, on the same kind of boundaries: subtracting
// first can end on the period itself (from a tiny negative value), and the
// steps above zero end in (0, period].
TEST(AngleMath, ReducePeriodEndsWhereTheOtherStepsEnd) {
  const auto subtractThenAdd = [](Extended x, Extended period) {
    while (x >= period) x = x - period;
    while (x < 0) x = x + period;
    return x;
  };
  const auto aboveZero = [](Extended x, Extended period) {
    while (x > period) x = x - period;
    while (x <= 0) x = x + period;
    return x;
  };
  for (const Extended period : {24.0L, 360.0L}) {
    std::vector<Extended> xs = {0.0L, -0.0L, 1e-30L, -1e-30L, 1e-4000L, -1e-4000L, 0.5L, -0.5L, 12.25L, -12.25L};
    for (const Extended k : {1.0L, 2.0L, 1000.0L, 4.0e6L}) {
      for (const Extended m : {k * period, -k * period}) {
        xs.insert(xs.end(), {m, std::nextafter(m, 0.0L), std::nextafter(m, 2 * m), m + 0.5L, m - 0.5L});
      }
    }
    for (const Extended x : xs) {
      for (const auto& [steps, loops] :
           {std::pair{vt::PeriodSteps::SubtractThenAdd, +subtractThenAdd}, std::pair{vt::PeriodSteps::AboveZero, +aboveZero}}) {
        const Extended want = loops(x, period);
        const Extended got = vt::ReducePeriod(x, period, steps);
        EXPECT_EQ(got, want) << "x = " << static_cast<double>(x) << ", period " << static_cast<double>(period);
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << "x = " << static_cast<double>(x);
      }
    }
  }
}

// Far beyond where the loops could be run, the result is still the exact
// remainder they would reach, and an infinite or undefined value does not
// hang: 2^62 is 16 more than a multiple of 24 and 184 more than one of 360.
TEST(AngleMath, ReducePeriodOfValuesTooFarForTheLoops) {
  EXPECT_EQ(vt::ReducePeriod(0x1p62L + 5, 24), 21);
  EXPECT_EQ(vt::ReducePeriod(-(0x1p62L + 5), 24), 3);
  EXPECT_EQ(vt::ReducePeriod(0x1p62L, 360), 184);
  EXPECT_EQ(vt::ReducePeriod(0x1p66L, 24), 16);
  EXPECT_FALSE(std::signbit(vt::ReducePeriod(-0x1p80L, 24)));
  EXPECT_TRUE(std::isnan(vt::ReducePeriod(INFINITY, 24)));
  EXPECT_TRUE(std::isnan(vt::ReducePeriod(-INFINITY, 24)));
  EXPECT_TRUE(std::isnan(vt::ReducePeriod(NAN, 24)));
}

}  // namespace
