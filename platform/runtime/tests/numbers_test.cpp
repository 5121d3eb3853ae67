/*
 * Pins the number routines down with tables of inputs and exact results: rounding and wrapping,
 * numbers to text, text to numbers, and the random generator. Formatted reals are compared as
 * whole strings, so blanks, sign, digit count and exponent width all matter. The random tests
 * share the global RandSeed and set it before they draw.
 */
#include "vt/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt {
namespace {

// Only exact halves are settled by evenness: 2.5 gives 2 and 3.5 gives 4, while 2.5000001 gives 3.
// Trunc drops the fraction towards zero, so -1.75 gives -1 where Round gives -2.
TEST(Rounding, ExtendedHalvesGoToEven) {
  const struct {
    Extended x;
    long round, trunc;
  } cases[] = {{2.5L, 2, 2},   {3.5L, 4, 3},     {-2.5L, -2, -2}, {23.5L, 24, 23}, {-23.5L, -24, -23},
               {0.5L, 0, 0},   {-0.5L, 0, 0},    {2.5000001L, 3, 2}, {-1.75L, -2, -1}, {1e15L, 1000000000000000, 1000000000000000}};
  for (const auto& c : cases) {
    EXPECT_EQ(Round(c.x), c.round) << c.x;
    EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
  }
  EXPECT_EQ(Int(-2.75L), -2.0L);
  EXPECT_EQ(Frac(-2.75L), -0.75L);
  EXPECT_EQ(Int(2.75L), 2.0L);
  EXPECT_EQ(Frac(2.75L), 0.75L);
  EXPECT_EXIT(Round(1e30L), testing::ExitedWithCode(207), "Runtime error 207");
}

TEST(Rounding, SixteenBitWrap) {
  EXPECT_EQ(Wrap16(32768), -32768);
  EXPECT_EQ(Wrap16(-32769), 32767);
  // 3600 * 19 = 68400 passes 65535, and taking off one 65536 leaves 2864.
  EXPECT_EQ(WrapU16(3600L * 19), 68400 - 65536);
}

struct FormatCase {
  Extended x;
  int width, decimals;
  const char* text;
};

// Here a half goes away from zero, unlike Round: 2.5 prints as 3. The tie is judged on the stored
// value: 0.15L lies just above 0.15 and prints 0.2, the double 0.15 lies just below and prints
// 0.1. Width is a minimum, so 123.456 in width 2 still prints 123.5.
TEST(FormatReal, FixedDecimals) {
  const FormatCase cases[] = {
      {2.5L, 0, 0, "3"},          {-2.5L, 0, 0, "-3"},          {3.5L, 0, 0, "4"},
      {0.125L, 0, 2, "0.13"},     {-0.125L, 0, 2, "-0.13"},     {0.375L, 0, 2, "0.38"},
      {0.15L, 0, 1, "0.2"},       {0.15, 0, 1, "0.1"},          {0.35L, 0, 1, "0.3"},  // exact binary decides
      {2.675L, 0, 2, "2.67"},     {3.14159L, 0, 2, "3.14"},     {-23.5L, 5, 1, "-23.5"},
      {23.5L, 5, 1, " 23.5"},     {-23.45L, 6, 1, " -23.5"},    {7.25L, 6, 2, "  7.25"},
      {123.456L, 2, 1, "123.5"},  {0, 5, 1, "  0.0"},           {-0.001L, 0, 2, "-0.00"},
      {9.996L, 0, 2, "10.00"},    {0.001L, 7, 3, "  0.001"},    {5, 3, 0, "  5"},
      {-5, 1, 0, "-5"},           {1e20L, 0, 0, "100000000000000000000"},
      {1.0L / 3, 0, 20, "0.33333333333333333334"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatReal(c.x, c.width, c.decimals), c.text) << c.text;
}

// Decimals of -1 select the scientific form, and the width then sets the digits: 8 places go to
// sign, point and exponent, so width 12 leaves 4 digits, as in -2.500E+0000. Width 30 would leave
// 22, but 18 is the limit. Width 0 gives 15.
TEST(FormatReal, ScientificForms) {
  const FormatCase cases[] = {
      {1, 0, -1, " 1.00000000000000E+0000"},
      {-1, 0, -1, "-1.00000000000000E+0000"},
      {0, 0, -1, " 0.00000000000000E+0000"},
      {3.14159265358979323846L, 0, -1, " 3.14159265358979E+0000"},
      {123456.789L, 0, -1, " 1.23456789000000E+0005"},
      {-1e-10L, 0, -1, "-1.00000000000000E-0010"},
      {999999.9999999999999L, 0, -1, " 1.00000000000000E+0006"},  // carries into the exponent
      {1e4000L, 0, -1, " 1.00000000000000E+4000"},
      {1, 10, -1, " 1.0E+0000"},
      {1, 5, -1, " 1.0E+0000"},  // at least 2 digits
      {-2.5L, 12, -1, "-2.500E+0000"},
      {1, 30, -1, "     1.00000000000000000E+0000"},  // at most 18 digits, then padding
      {125, 10, -1, " 1.3E+0002"},    // exact tie goes away from zero
      {-125, 10, -1, "-1.3E+0002"},
      {0.125L, 10, -1, " 1.3E-0001"},
      {124.9L, 10, -1, " 1.2E+0002"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatReal(c.x, c.width, c.decimals), c.text) << c.text;
}

// The six-byte type prints a two-figure exponent and at most 11 digits, so width 8 leaves 2 digits
// and width 20 is filled up with blanks.
TEST(FormatReal, SixByteReal) {
  const struct {
    Real48 x;
    int width, decimals;
    const char* text;
  } cases[] = {
      {Real48(1), 0, -1, " 1.0000000000E+00"},
      {Real48(1) / Real48(3), 0, -1, " 3.3333333333E-01"},
      {Real48(2) / Real48(3), 0, -1, " 6.6666666667E-01"},
      {Real48(-23.5), 0, -1, "-2.3500000000E+01"},
      {Real48(0), 0, -1, " 0.0000000000E+00"},
      {Real48::FromBits(0x7FFFFFFFFFFF), 0, -1, " 1.7014118346E+38"},
      {Real48(1), 8, -1, " 1.0E+00"},
      {Real48(1), 20, -1, "    1.0000000000E+00"},
      {Real48(5), 1, 0, "5"},
      {Real48(2.5), 0, 0, "3"},
      {Real48(-2.5), 0, 0, "-3"},
      {Real48(0.1), 0, 2, "0.10"},
      {Real48(-23.5), 5, 1, "-23.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatReal48(c.x, c.width, c.decimals), c.text) << c.text;
}

TEST(FormatInt, RightAligns) {
  EXPECT_EQ(FormatInt(9, 4), "   9");
  EXPECT_EQ(FormatInt(-12, 2), "-12");
  EXPECT_EQ(FormatInt(1995), "1995");
}

// Blanks around the number are accepted, blanks inside it are not. Too small a value becomes 0,
// but too large a one is no number: compare 1e-5000 with 1e5000.
TEST(Parse, RealsAsValReadsThem) {
  const struct {
    const char* text;
    std::optional<Extended> value;
  } cases[] = {
      {"-23.5", -23.5L}, {" +5 ", 5.0L},  {"1e3", 1000.0L}, {"1E-2", 0.01L}, {"2.5E+1", 25.0L},
      {".5", 0.5L},      {"5.", 5.0L},    {"-.25", -0.25L}, {"0.1", 0.1L},   {"1e-5000", 0.0L},
      {"", {}},          {"   ", {}},     {".", {}},        {"abc", {}},     {"12abc", {}},
      {"1e", {}},        {"--1", {}},     {"1,5", {}},      {"1 2", {}},     {"1e5000", {}},
      {"e3", {}},        {"inf", {}},     {"nan", {}},      {"0x10", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(Parse, Integers) {
  const struct {
    const char* text;
    std::optional<long long> value;
  } cases[] = {
      {"42", 42},   {" -7 ", -7},    {"+3", 3},
      {"5.0", {}},  {"", {}},        {"-", {}},  {"1e3", {}},
      {"9223372036854775807", 9223372036854775807LL},
      {"9223372036854775808", {}},
      {"-9223372036854775808", -9223372036854775807LL - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

// A bad word among the wanted ones voids the whole line, even after good ones: "1 x 3" gives
// nullopt, not {1}.
TEST(Parse, NumberLines) {
  using V = std::vector<Extended>;
  EXPECT_EQ(ParseNumberLine("-23 30 0", 3), V({-23, 30, 0}));
  EXPECT_EQ(ParseNumberLine("  1\t2   3 extra words", 3), V({1, 2, 3}));  // rest of the line discarded
  EXPECT_EQ(ParseNumberLine("1995 6 15\r\n", 3), V({1995, 6, 15}));
  EXPECT_EQ(ParseNumberLine("1 2", 3), V({1, 2}));  // the caller keeps the missing ones
  EXPECT_EQ(ParseNumberLine("", 2), V{});
  EXPECT_EQ(ParseNumberLine("7", 0), V{});
  EXPECT_EQ(ParseNumberLine("1 x 3", 3), std::nullopt);
  EXPECT_EQ(ParseNumberLine("1,5 2", 2), std::nullopt);
  EXPECT_EQ(ParseIntLine("12 -3 junk", 2), std::vector<long long>({12, -3}));
  EXPECT_EQ(ParseIntLine("12.5", 1), std::nullopt);
}

TEST(Random, FollowsTheLinearCongruentialGenerator) {
  RandSeed = 0;
  // A step turns the seed into seed * 134775813 + 1 modulo 2^32, and the result is seed * 1000 /
  // 2^32 rounded down: 134775814 gives 31.4, hence 31.
  const long expected[] = {0, 31, 861, 202, 272};  // seeds 1, 134775814, 3698175007, ...
  for (long e : expected) EXPECT_EQ(Random(1000), e);
  EXPECT_EQ(RandSeed, 1172187917u);
  RandSeed = 0;
  EXPECT_EQ(Random(), 1.0L / 4294967296.0L);
  EXPECT_EQ(Random(), 134775814.0L / 4294967296.0L);
  RandSeed = 0xFFFFFFFFu;
  EXPECT_EQ(Random(0), 0);
  for (int i = 0; i < 1000; ++i) {
    const long r = Random(7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
  }
}

TEST(Random, RandomizeReadsTheSetClock) {
  SetRandomizeClock([]() -> std::uint32_t { return 12345; });
  Randomize();
  EXPECT_EQ(RandSeed, 12345u);
  // The clock is set for the whole process, so the lambda is taken out again for tests that
  // follow.
  SetRandomizeClock(nullptr);
}

}  // namespace
}  // namespace vt
