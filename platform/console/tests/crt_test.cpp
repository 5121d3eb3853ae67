// The text screen: windows, writing, wrap and scroll, colours, and text drawn
// into the graphics screen; in-process on the headless backend.
#include <gtest/gtest.h>

#include <string>

#include "vt/crt.h"
#include "vt/screen.h"

namespace {

// The text of columns c1..c2 of a row, 1-based.
std::string Cells(int c1, int c2, int row) {
  std::string s;
  for (int c = c1; c <= c2; ++c) s += static_cast<char>(vt::TheScreen().Char(c - 1, row - 1));
  return s;
}
int AttrAt(int col, int row) { return vt::TheScreen().Attr(col - 1, row - 1); }

class Crt : public ::testing::Test {
 protected:
  void SetUp() override {
    if (vt::TheScreen().mode != vt::VideoMode::Text) vt::SetVideoMode(vt::VideoMode::Text);
    vt::SetDirectVideo(true);
    vt::Window(1, 1, 80, 25);
    vt::SetTextAttr(0x07);
    vt::ClrScr();
    // A border of dots, to show what lies outside a window stays as it was.
    for (int r = 1; r <= 25; ++r) {
      vt::GotoXY(1, r);
      vt::Write(std::string(r == 25 ? 79 : 80, '.'));
    }
  }
};

TEST_F(Crt, WritingIsWindowRelativeAndWrapsAtTheRightEdge) {
  vt::Window(11, 5, 20, 8);  // 10 columns, 4 rows
  vt::SetTextAttr(0x1E);
  vt::ClrScr();
  EXPECT_EQ(Cells(10, 21, 5), ".          .");
  vt::Write("abcdefghijKLM");
  EXPECT_EQ(Cells(11, 20, 5), "abcdefghij");
  EXPECT_EQ(Cells(11, 13, 6), "KLM");
  EXPECT_EQ(vt::WhereX(), 4);
  EXPECT_EQ(vt::WhereY(), 2);
  EXPECT_EQ(AttrAt(11, 5), 0x1E);
  EXPECT_EQ(AttrAt(10, 5), 0x07);
  vt::GotoXY(3, 4);
  vt::Write("x");
  EXPECT_EQ(Cells(13, 13, 8), "x");
  // Outside the window: ignored.
  vt::GotoXY(11, 1);
  EXPECT_EQ(vt::WhereX(), 4);
  vt::GotoXY(1, 5);
  EXPECT_EQ(vt::WhereY(), 4);
}

TEST_F(Crt, LineEndsAtTheBottomScrollOnlyTheWindow) {
  vt::Window(11, 5, 20, 7);
  vt::SetTextAttr(0x07);
  vt::ClrScr();
  vt::WriteLn("one");
  vt::WriteLn("two");
  vt::Write("three");
  vt::SetTextAttr(0x4F);
  vt::Write("\r\nfour");  // the fourth line scrolls "one" out
  EXPECT_EQ(Cells(11, 15, 5), "two  ");
  EXPECT_EQ(Cells(11, 15, 6), "three");
  EXPECT_EQ(Cells(11, 15, 7), "four ");
  EXPECT_EQ(AttrAt(20, 7), 0x4F);  // the new line is blank in the current colours
  EXPECT_EQ(Cells(10, 10, 5) + Cells(21, 21, 5) + Cells(11, 20, 4) + Cells(11, 20, 8), std::string(22, '.'));
  // Writing the window's last cell moves the cursor on at once, scrolling.
  vt::GotoXY(1, 3);
  vt::Write("0123456789");
  EXPECT_EQ(Cells(11, 20, 6), "0123456789");
  EXPECT_EQ(vt::WhereX(), 1);
  EXPECT_EQ(vt::WhereY(), 3);
  // A backspace moves back without erasing; a carriage return goes to column 1.
  vt::Write("ab\bc\rZ");
  EXPECT_EQ(Cells(11, 12, 7), "Zc");
}

TEST_F(Crt, ClearDeleteAndInsertLinesKeepToTheWindow) {
  vt::Window(11, 5, 20, 8);
  vt::ClrScr();
  for (const char* line : {"row1", "row2", "row3"}) vt::WriteLn(line);
  vt::Write("row4");
  vt::GotoXY(3, 1);
  vt::ClrEol();
  EXPECT_EQ(Cells(10, 21, 5), ".ro        .");
  vt::GotoXY(1, 2);
  vt::DelLine();
  EXPECT_EQ(Cells(11, 14, 6), "row3");
  EXPECT_EQ(Cells(11, 14, 7), "row4");
  EXPECT_EQ(Cells(11, 14, 8), "    ");
  vt::InsLine();
  EXPECT_EQ(Cells(11, 14, 6), "    ");
  EXPECT_EQ(Cells(11, 14, 7), "row3");
  EXPECT_EQ(Cells(11, 14, 8), "row4");
  EXPECT_EQ(Cells(11, 20, 9), std::string(10, '.'));
  // An impossible window is ignored.
  vt::Window(30, 10, 20, 12);
  vt::GotoXY(10, 4);
  EXPECT_EQ(vt::WhereX(), 10);
}

TEST(Colours, ForegroundTakesSixteenAndBackgroundKeepsItsLowThreeBits) {
  struct Case { int back, fore, attr; };
  for (const Case c : {Case{0, 15, 0x0F}, Case{12, 14, 0x4E}, Case{13, 15, 0x5F}, Case{15, 0, 0x70},
                       Case{7, 8, 0x78}, Case{9, 1, 0x11}}) {
    vt::SetTextAttr(0);
    vt::TextBackground(c.back);
    vt::TextColor(c.fore);
    EXPECT_EQ(vt::TextAttr(), c.attr) << c.back << "," << c.fore;
  }
  // Blink (128, or any value above 15) added to a foreground sets the blink bit.
  for (const int blinking : {14 + 128, 14 + 16}) {
    vt::SetTextAttr(0x10);
    vt::TextColor(blinking);
    EXPECT_EQ(vt::TextAttr(), 0x9E) << blinking;
  }
}

// With direct video off, text written in graphics mode is drawn into the
// pixels: the glyph in the text colour on colour 0.
TEST_F(Crt, TextThroughTheBiosIsDrawnIntoTheGraphicsScreen) {
  ASSERT_TRUE(vt::SetVideoMode(vt::VideoMode::Graphics));
  vt::Screen& s = vt::TheScreen();
  std::fill(s.pixels.begin(), s.pixels.end(), 9);
  vt::TextColor(vt::Yellow);
  vt::GotoXY(2, 3);
  vt::Write("A");  // direct video on: not shown
  EXPECT_EQ(s.Pixel(8, 32), 9);

  vt::SetDirectVideo(false);
  vt::GotoXY(2, 3);
  vt::Write("A");
  const vt::BitmapFont& font = vt::TextFont8x16();
  int lit = 0;
  for (int r = 0; r < 16; ++r) {
    for (int b = 0; b < 8; ++b) {
      const int expected = font.Bit('A', r, b) ? 14 : 0;
      lit += expected != 0;
      ASSERT_EQ(s.Pixel(8 + b, 32 + r), expected) << r << "," << b;
    }
  }
  EXPECT_GT(lit, 10);
  EXPECT_EQ(s.Pixel(16, 32), 9);  // the next cell is untouched

  // Scrolling a window moves its pixels up one text row and clears the freed row.
  vt::Window(1, 2, 10, 3);
  vt::GotoXY(1, 2);
  vt::WriteLn();
  for (int r = 0; r < 16; ++r) EXPECT_EQ(s.Pixel(8 + 1, 16 + r), font.Bit('A', r, 1) ? 14 : 0) << r;
  EXPECT_EQ(s.Pixel(8, 32), 0);
  EXPECT_EQ(s.Pixel(8, 48), 9);  // below the window

  // Back in text mode the screen is blank and the colours stay.
  const std::uint8_t attr = vt::TextAttr();
  vt::SetVideoMode(vt::VideoMode::Text);
  EXPECT_EQ(Cells(1, 80, 3), std::string(80, ' '));
  EXPECT_EQ(AttrAt(1, 3), 0x07);
  EXPECT_EQ(vt::TextAttr(), attr);
}

TEST(TextFont, LoadsThePcScreenFontAndRefusesOtherFiles) {
  vt::BitmapFont font;
  ASSERT_TRUE(vt::LoadPsfFont(std::string(VT_BIN_DIR) + "/cp850-8x16.psf.gz", font));
  EXPECT_EQ(font.height, 16);
  EXPECT_EQ(font.rows.size(), 256u * 16);
  EXPECT_FALSE(vt::LoadPsfFont(std::string(VT_SOURCE_DIR) + "/CMakeLists.txt", font));
  EXPECT_FALSE(vt::LoadPsfFont("no-such-font.psf", font));
}

}  // namespace
