/*
 * Checks the 48-bit real against exact bit patterns and against values in Extended, which is wide
 * enough to hold a Real48 without loss. The other tests lean on the layout test, since they build
 * operands with FromBits and read results with Bits or ToExtended. Rounding is tested on
 * conversion and again on arithmetic, where a sum can meet a tie of its own. Overflow and division
 * by zero end the process and so run in a child.
 */
#include "vt/real48.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vt/numbers.h"

namespace vt {
namespace {

constexpr std::uint64_t kOne = 0x81;  // exponent byte 129, mantissa 0

// The low byte is the exponent, biased by 129, the top bit is the sign, and the 39 bits between
// are the fraction with its leading 1 left out. So 3 = 1.5 * 2^1 has exponent 0x82 and only the
// highest fraction bit set.
TEST(Real48, StoresTheSixByteLayout) {
  EXPECT_EQ(Real48(1.0).Bits(), kOne);
  EXPECT_EQ(Real48(-1.0).Bits(), 0x800000000081u);
  EXPECT_EQ(Real48(0.5).Bits(), 0x80u);
  EXPECT_EQ(Real48(3).Bits(), 0x400000000082u);  // 1.1b * 2^1
  EXPECT_EQ(Real48(0).Bits(), 0u);
  EXPECT_EQ(Real48::FromBits(0x400000000082u).ToExtended(), 3.0L);
  // An exponent byte of 0 is zero whatever the other bytes hold.
  EXPECT_EQ(Real48::FromBits(0xFFFFFFFFFF00u), Real48(0));
  EXPECT_EQ(Real48::FromBits(0xFFFFFFFFFF00u).ToExtended(), 0.0L);
}

TEST(Real48, ConversionFromExtendedRoundsToNearestEven) {
  // The distance from 1 to the next larger value, as the fraction has 39 bits.
  const Extended ulp = std::ldexp(1.0L, -39);
  EXPECT_EQ(Real48(1 + ulp).ToExtended(), 1 + ulp);                     // exact
  EXPECT_EQ(Real48(1 + ulp / 2).ToExtended(), 1.0L);                    // tie, to even
  EXPECT_EQ(Real48(1 + 3 * ulp / 2).ToExtended(), 1 + 2 * ulp);         // tie, to even
  EXPECT_EQ(Real48(1 + ulp / 2 + std::ldexp(1.0L, -60)).ToExtended(), 1 + ulp);
  EXPECT_EQ(Real48(2 - ulp / 4).ToExtended(), 2.0L);                    // carries into the exponent
  EXPECT_EQ(Real48(1.0L / 3).Bits(), 0x2AAAAAAAAB7Fu);
  EXPECT_EQ(Real48(0.1L).Bits(), 0x4CCCCCCCCD7Du);
  // Stored and read back: the nearest 40-bit value, not the Extended one.
  const Extended tenth = Real48(0.1L).ToExtended();
  EXPECT_NE(tenth, 0.1L);
  // Half a unit near 0.1 is 2^-44, and the bound 0.1 * 2^-40 is about 1.6 times that.
  EXPECT_LT(std::fabs(tenth - 0.1L), std::ldexp(0.1L, -40));
  EXPECT_EQ(Real48(tenth).ToExtended(), tenth);
}

TEST(Real48, ArithmeticIsRoundedToTheFormat) {
  EXPECT_EQ((Real48(1) / Real48(3)).Bits(), 0x2AAAAAAAAB7Fu);
  EXPECT_EQ((Real48(2) / Real48(3)).Bits(), 0x2AAAAAAAAB80u);
  EXPECT_NE(Real48(1) / Real48(3) * Real48(3), Real48(1) - Real48(1) + Real48(1) / Real48(3));

  // Reference results computed with exact rational arithmetic.
  struct Case {
    std::uint64_t a;
    char op;
    std::uint64_t b;
    std::uint64_t result;
  };
  const Case cases[] = {
      {0x1b64a3af8394, '+', 0x44019910a78b, 0x1bc6a47c0b94}, {0x20f49aba2698, '-', 0xcb46c97b6188, 0x20f56600ef98},
      {0xa84de0847596, '*', 0x3aa0cbdfac8b, 0xf56497aabba0}, {0x37c7005e5393, '/', 0x3c893761d48b, 0x7989dec6fa88},
      {0x18e374c99997, '+', 0x39eff3cecd8c, 0x18fab2c81397}, {0x0c3d98e5db94, '-', 0x01a41ad3358b, 0x0bfcc6d87194},
      {0x31fbce1bbe92, '*', 0x4926e1da5787, 0x0bd9bd3a7d99}, {0xa4161ec30995, '/', 0xad7d6b275d8a, 0x721fd078eb8b},
      {0x19b0a0005b95, '+', 0x4c875a545c8c, 0x1a16e3ad8595}, {0x91cd23c1f294, '-', 0xf0efd7ac6489, 0x91af05c6fc94},
      {0x04962bf54498, '*', 0xa2ef2d9f6d8c, 0xa8c5cf4a6da3}, {0x2b58b33b5998, '/', 0xf9243ca5748a, 0xb01038cb548e},
  };
  for (const Case& c : cases) {
    // Operands come from bits, so that no conversion rounds them before the operation under test.
    const Real48 a = Real48::FromBits(c.a);
    const Real48 b = Real48::FromBits(c.b);
    const Real48 r = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
    EXPECT_EQ(r.Bits(), c.result) << std::hex << c.a << ' ' << c.op << ' ' << c.b;
  }
}

TEST(Real48, SumsHalfwayBetweenTwoValuesGoToEven) {
  const Real48 one(1);
  const Real48 halfUlp(std::ldexp(1.0L, -40));
  const Real48 next(1 + std::ldexp(1.0L, -39));
  EXPECT_EQ(one + halfUlp, one);                                          // 1 is even
  EXPECT_EQ((next + halfUlp).ToExtended(), 1 + std::ldexp(1.0L, -38));  // next is odd
  // Below 1 the values lie 2^-40 apart, half as far as above it, so 2^-41 is the tie here and
  // 2^-40 is exact.
  EXPECT_EQ(one - Real48(std::ldexp(1.0L, -41)), one);                    // halfway below 1
  EXPECT_EQ((one - Real48(std::ldexp(1.0L, -40))).ToExtended(), 1 - std::ldexp(1.0L, -40));  // exact
  // Far apart: the smaller one only matters through rounding.
  EXPECT_EQ(one + Real48(std::ldexp(1.0L, -100)), one);
  EXPECT_EQ(one - Real48(std::ldexp(1.0L, -100)), one);
  EXPECT_EQ(Real48(5) - Real48(5), Real48(0));
  EXPECT_EQ(Real48(0.5) + Real48(0.25), Real48(0.75));
}

TEST(Real48, FunctionsAndComparisons) {
  EXPECT_EQ(Sqrt(Real48(2)).Bits(), 0x3504F333FA81u);
  EXPECT_EQ(Sqrt(Real48(10)).Bits(), 0x4A62C1D6D382u);
  EXPECT_EQ(Sqrt(Real48(1) / Real48(3)).Bits(), 0x13CD3A2C8280u);
  EXPECT_EQ(Sqrt(Real48(6.25)), Real48(2.5));
  EXPECT_EQ(Sqrt(Real48(0)), Real48(0));
  EXPECT_EQ(Sqr(Real48(-3)), Real48(9));
  EXPECT_EQ(Abs(Real48(-2.5)), Real48(2.5));
  EXPECT_EQ(Sin(Real48(0)), Real48(0));
  // Values between 0.5 and 1 lie 2^-40, about 9.1e-13, apart, so 1e-12 allows the cosine an error
  // of about one unit.
  EXPECT_NEAR(Sin(Real48(0.5)).ToExtended(), std::sin(0.5L), 1e-12L);
  EXPECT_NEAR(Cos(Real48(0.5)).ToExtended(), std::cos(0.5L), 1e-12L);
  EXPECT_EQ(-Real48(0), Real48(0));
  // Raw bits would order these wrongly: the sign is the top bit, so -2 is the larger integer, and
  // the exponent sits in the lowest byte.
  EXPECT_LT(Real48(-2), Real48(1));
  EXPECT_LT(Real48(-2), Real48(-1));
  EXPECT_GE(Real48(1), Real48(1));
  EXPECT_GT(Real48(1e30), Real48(1e29));
}

// Unlike the Extended overload, where 2.5 rounds to 2 and -0.5 to 0, the tie is not settled by
// evenness.
TEST(Real48, RoundTakesHalvesAwayFromZero) {
  const struct {
    Extended x;
    long round, trunc;
  } cases[] = {{23.5L, 24, 23}, {-23.5L, -24, -23}, {2.5L, 3, 2}, {-0.5L, -1, 0},
               {0.4999L, 0, 0}, {-1.75L, -2, -1}, {7.0L, 7, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(Round(Real48(c.x)), c.round) << c.x;
    EXPECT_EQ(Trunc(Real48(c.x)), c.trunc) << c.x;
  }
}

TEST(Real48, RangeLimits) {
  const Real48 max = Real48::FromBits(0x7FFFFFFFFFFFu);
  EXPECT_NEAR(max.ToExtended(), 1.7014118346e38L, 1e28L);
  const Real48 tiny = Real48::FromBits(0x01);  // 2^-128, the smallest value
  EXPECT_EQ(tiny.ToExtended(), std::ldexp(1.0L, -128));
  EXPECT_EQ(tiny * Real48(0.5), Real48(0));  // underflow gives 0
  EXPECT_EQ(Real48(1e-40L), Real48(0));
  // Too large a result stops the program with 205, while too small a one quietly became 0 above.
  EXPECT_EXIT(max + max, testing::ExitedWithCode(205), "Runtime error 205");
  EXPECT_EXIT(Real48(1e39L), testing::ExitedWithCode(205), "Runtime error 205");
  EXPECT_EXIT(Real48(1) / Real48(0), testing::ExitedWithCode(200), "Runtime error 200");
}

}  // namespace
}  // namespace vt
