// Keys, line input and the reader of typed numbers, in-process on the
// headless backend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "vt/crt.h"
#include "vt/headless.h"
#include "vt/screen.h"

namespace {

std::string Cells(int c1, int c2, int row) {
  std::string s;
  for (int c = c1; c <= c2; ++c) s += static_cast<char>(vt::TheScreen().Char(c - 1, row - 1));
  return s;
}

class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    if (vt::TheScreen().mode != vt::VideoMode::Text) vt::SetVideoMode(vt::VideoMode::Text);
    vt::Window(1, 1, 80, 25);
    vt::SetTextAttr(0x07);
    vt::ClrScr();
  }
  void TearDown() override { vt::headless::SetKeyScript(""); }
};

TEST_F(Input, AKeyWithoutACharacterGivesZeroThenItsScanCode) {
  vt::headless::SetKeyScript("{F1}a{Up}{Esc}{#200}{{}");
  const int expected[] = {0, 59, 'a', 0, 72, 27, 200, '{'};
  for (const int code : expected) {
    ASSERT_TRUE(vt::KeyPressed() || code != 59);  // the scan code waits after the 0
    EXPECT_EQ(static_cast<unsigned char>(vt::ReadKey()), code);
  }
  EXPECT_EQ(vt::headless::RemainingKeys(), "");
}

TEST_F(Input, LineInputEchoesAndBackspaceErases) {
  struct Case { const char* keys; int maxLen; const char* line; const char* shown; };
  const Case cases[] = {
      {"abX{Bksp}c{Enter}", 255, "abc", "abc "},
      {"{Bksp}ab{F1}c{Esc}{Enter}", 255, "abc", "abc "},  // keys without text are dropped
      {"abcdef{Enter}", 3, "abc", "abcdef "},  // all typed text shows; maxLen are kept
      {"12{Bksp}{Bksp}{Bksp}7{Enter}", 255, "7", "7   "},
  };
  for (const Case& c : cases) {
    vt::ClrScr();
    vt::Write("> ");
    vt::headless::SetKeyScript(c.keys);
    EXPECT_EQ(vt::ReadLn(c.maxLen), c.line) << c.keys;
    EXPECT_EQ(Cells(3, 2 + static_cast<int>(std::string(c.shown).size()), 1), c.shown) << c.keys;
    EXPECT_EQ(vt::WhereX(), 1);
    EXPECT_EQ(vt::WhereY(), 2);
  }
  // A backspace at the window's left edge takes back the character that wrapped.
  vt::Window(1, 1, 4, 5);
  vt::ClrScr();
  vt::headless::SetKeyScript("abcde{Bksp}{Bksp}X{Enter}");
  EXPECT_EQ(vt::ReadLn(), "abcX");
  EXPECT_EQ(Cells(1, 4, 1), "abcX");
  EXPECT_EQ(Cells(1, 1, 2), " ");
}

TEST_F(Input, NumbersSkipBlanksAndLineEndsAndTheRestOfTheLastLineIsDropped) {
  struct Case { const char* keys; vt::Extended a, b, c; int row; };
  const Case cases[] = {
      {"  12   -3.5  7 99 x{Enter}", 12, -3.5L, 7, 2},
      {"1e2 2{Enter}3 4{Enter}", 100, 2, 3, 3},  // the third number from the next line
      {"{Enter}{Enter}5 6 7{Enter}", 5, 6, 7, 4},  // empty lines are skipped
  };
  for (const Case& c : cases) {
    vt::ClrScr();
    vt::headless::SetKeyScript(c.keys);
    vt::Extended a = -1, b = -1, d = -1;
    vt::ReadNumbers({&a, &b, &d});
    EXPECT_EQ(a, c.a) << c.keys;
    EXPECT_EQ(b, c.b) << c.keys;
    EXPECT_EQ(d, c.c) << c.keys;
    EXPECT_EQ(vt::WhereY(), c.row) << c.keys;
    EXPECT_EQ(vt::headless::RemainingKeys(), "") << c.keys;
  }
  vt::headless::SetKeyScript("2024 2 29 1{Enter}");
  long y = 0, m = 0, d = 0;
  vt::ReadNumbers({&y, &m, &d});
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240229);
  // A 6-byte real: a number beyond its range is refused as bad text is.
  vt::headless::SetKeyScript("1e39{Enter}2.5{Enter}");
  vt::Real48 r;
  vt::ReadNumber(r);
  EXPECT_EQ(r, vt::Real48(2.5));
}

// Text that is not a number is refused: it disappears and the line is typed
// again at the same place, with the values as they were. The screen then is
// the one that typing only the good line gives.
TEST_F(Input, BadTextIsRefusedAndAskedAgain) {
  struct Outcome {
    std::string chars;
    int col, row;
    vt::Extended a, b, c;
  };
  auto run = [](const char* keys, int row) {
    vt::ClrScr();
    vt::Write("top line");
    vt::GotoXY(1, row);
    vt::Write("Data = ");
    vt::headless::SetKeyScript(keys);
    Outcome o{};
    o.a = 1, o.b = 2, o.c = 3;
    vt::ReadNumbers({&o.a, &o.b, &o.c});
    const vt::Screen& s = vt::TheScreen();
    o.chars.assign(s.chars.begin(), s.chars.end());
    o.col = s.cursorCol, o.row = s.cursorRow;
    return o;
  };
  for (const int row : {3, 25}) {  // at the bottom the line end scrolls; that is undone too
    const Outcome good = run("3 4 5{Enter}", row);
    // Bad text on a later line of the entry takes back its earlier lines too.
    const Outcome retried = run("12 abc{Enter}x{Bksp}{Bksp}1-{Enter}7{Enter}{Enter}8 x{Enter}3 4 5{Enter}", row);
    EXPECT_EQ(retried.chars, good.chars) << row;
    EXPECT_EQ(retried.col, good.col);
    EXPECT_EQ(retried.row, good.row);
    EXPECT_EQ(retried.a, 3);
    EXPECT_EQ(retried.b, 4);
    EXPECT_EQ(retried.c, 5);
    EXPECT_EQ(vt::headless::RemainingKeys(), "");
  }
  EXPECT_EQ(Cells(1, 13, 24), "Data = 3 4 5 ");
  // Integers: a decimal fraction is not an integer.
  vt::headless::SetKeyScript("2.5 1{Enter}x{Enter}7{Enter}8{Enter}");
  long n = 5, k = 6;
  vt::ReadNumbers({&n, &k});
  EXPECT_EQ(n, 7);
  EXPECT_EQ(k, 8);
}

// A number that the caller's rule refuses is refused as bad text is: taken
// off the screen and typed again, the value kept until a good one comes.
TEST_F(Input, ANumberTheRuleRefusesIsAskedAgain) {
  vt::GotoXY(1, 5);
  vt::Write("J = ");
  vt::headless::SetKeyScript("1e30{Enter}-2e13{Enter}-7.5{Enter}");
  vt::Extended x = 5;
  vt::ReadNumbers({&x}, [](vt::Extended v) { return v > -1e12L && v < 1e12L; });
  EXPECT_EQ(x, -7.5L);
  EXPECT_EQ(Cells(1, 10, 5), "J = -7.5  ");
  EXPECT_EQ(Cells(1, 5, 6), "     ");
  EXPECT_EQ(vt::headless::RemainingKeys(), "");
}

// A rule that needs the whole entry sees it once every number is read, over
// as many lines as the entry took; a refused entry goes off the screen whole.
TEST_F(Input, AnEntryTheRuleRefusesIsAskedAgainWhole) {
  vt::GotoXY(1, 5);
  vt::Write("g m s = ");
  vt::headless::SetKeyScript("0 0{Enter}-400000{Enter}-23 30 0{Enter}");
  vt::Extended d = 1, m = 2, s = 3;
  std::vector<std::vector<vt::Extended>> seen;
  vt::ReadNumbers({&d, &m, &s}, [&seen](const std::vector<vt::Extended>& entry) {
    seen.push_back(entry);
    return std::fabs(entry[0]) + std::fabs(entry[1]) / 60 + std::fabs(entry[2]) / 3600 <= 90;
  });
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(d, -23);
  EXPECT_EQ(m, 30);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(Cells(1, 17, 5), "g m s = -23 30 0 ");
  EXPECT_EQ(Cells(1, 5, 6), "     ");
  EXPECT_EQ(vt::headless::RemainingKeys(), "");

  // One 6-byte real under a rule of its own.
  vt::headless::SetKeyScript("0{Enter}2000{Enter}7{Enter}");
  vt::Real48 r(5.0L);
  vt::ReadNumber(r, [](vt::Extended v) { return v != 0 && v < 1000; });
  EXPECT_EQ(static_cast<vt::Extended>(r), 7);
  EXPECT_EQ(vt::headless::RemainingKeys(), "");
}

}  // namespace
