// The 80x25 text screen: windows, cursor, colours, writing, and the keyboard
// and delay through the backend.
#include "vt/crt.h"

#include <algorithm>
#include <cstring>

#include "crt_internal.h"
#include "vt/backend.h"
#include "vt/numbers.h"
#include "vt/screen.h"

namespace vt {
namespace {

struct Crt {
  // The window, 0-based absolute and inclusive.
  int x1 = 0, y1 = 0, x2 = kTextCols - 1, y2 = kTextRows - 1;
  std::uint8_t attr = 0x07;
  bool directVideo = true;
};

Crt& C() {
  static Crt crt;
  return crt;
}

// Text goes into the pixels too when the graphics mode is on and the text
// goes through the video BIOS (direct video off), as the BIOS does.
bool ThroughBios() { return TheScreen().mode == VideoMode::Graphics && !C().directVideo; }

// The BIOS draws a character cell in graphics mode with the glyph's pixels in
// the foreground colour and the rest of the 8x16 cell in colour 0.
void DrawCell(Screen& s, int col, int row, std::uint8_t ch, std::uint8_t attr) {
  const BitmapFont& font = TextFont8x16();
  const std::uint8_t fg = attr & 0x0F;
  for (int r = 0; r < 16; ++r) {
    const int y = row * 16 + r;
    const std::uint8_t bits = r < font.height ? font.rows[static_cast<std::size_t>(ch) * font.height + r] : 0;
    for (int b = 0; b < 8; ++b) s.Pixel(col * 8 + b, y) = ((bits >> (7 - b)) & 1) ? fg : 0;
  }
}

void ClearPixels(Screen& s, int c1, int r1, int c2, int r2) {
  for (int y = r1 * 16; y < (r2 + 1) * 16; ++y) {
    std::fill_n(s.pixels.begin() + static_cast<std::ptrdiff_t>(y) * kGraphWidth + c1 * 8, (c2 - c1 + 1) * 8, 0);
  }
}

void PutCell(int col, int row, std::uint8_t ch, std::uint8_t attr) {
  if (col < 0 || col >= kTextCols || row < 0 || row >= kTextRows) return;
  Screen& s = TheScreen();
  s.Char(col, row) = ch;
  s.Attr(col, row) = attr;
  if (ThroughBios()) DrawCell(s, col, row, ch, attr);
  s.Touch();
}

// Blanks the cells (c1..c2, r1..r2) in the attribute.
void Blank(int c1, int r1, int c2, int r2, std::uint8_t attr) {
  Screen& s = TheScreen();
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      s.Char(c, r) = ' ';
      s.Attr(c, r) = attr;
    }
  }
  if (ThroughBios()) ClearPixels(s, c1, r1, c2, r2);
  s.Touch();
}

// Moves the rows r1+1..r2 of columns c1..c2 up one row (down when `down`),
// blanking the row that comes free.
void Scroll(int c1, int r1, int c2, int r2, bool down) {
  Screen& s = TheScreen();
  const std::uint8_t attr = C().attr;
  if (r1 < r2) {
    const int width = c2 - c1 + 1;
    if (!down) {
      for (int r = r1; r < r2; ++r) {
        std::memmove(&s.Char(c1, r), &s.Char(c1, r + 1), static_cast<std::size_t>(width));
        std::memmove(&s.Attr(c1, r), &s.Attr(c1, r + 1), static_cast<std::size_t>(width));
      }
    } else {
      for (int r = r2; r > r1; --r) {
        std::memmove(&s.Char(c1, r), &s.Char(c1, r - 1), static_cast<std::size_t>(width));
        std::memmove(&s.Attr(c1, r), &s.Attr(c1, r - 1), static_cast<std::size_t>(width));
      }
    }
    if (ThroughBios()) {
      const int px = c1 * 8, pw = width * 8;
      auto row = [&](int y) { return s.pixels.begin() + static_cast<std::ptrdiff_t>(y) * kGraphWidth + px; };
      if (!down) {
        for (int y = r1 * 16; y < r2 * 16; ++y) std::copy_n(row(y + 16), pw, row(y));
      } else {
        for (int y = (r2 + 1) * 16 - 1; y >= (r1 + 1) * 16; --y) std::copy_n(row(y - 16), pw, row(y));
      }
    }
  }
  const int freed = down ? r1 : r2;
  Blank(c1, freed, c2, freed, attr);
}

void NewLine() {
  Screen& s = TheScreen();
  Crt& c = C();
  s.cursorCol = c.x1;
  if (s.cursorRow >= c.y2) {
    Scroll(c.x1, c.y1, c.x2, c.y2, false);
    s.cursorRow = c.y2;
  } else {
    ++s.cursorRow;
  }
}

}  // namespace

void Window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kTextCols || y2 > kTextRows || x1 > x2 || y1 > y2) return;
  Crt& c = C();
  c.x1 = x1 - 1;
  c.y1 = y1 - 1;
  c.x2 = x2 - 1;
  c.y2 = y2 - 1;
  GotoXY(1, 1);
}

void ClrScr() {
  Crt& c = C();
  Blank(c.x1, c.y1, c.x2, c.y2, c.attr);
  Screen& s = TheScreen();
  s.cursorCol = c.x1;
  s.cursorRow = c.y1;
}

void ClrEol() {
  const Screen& s = TheScreen();
  const Crt& c = C();
  if (s.cursorCol > c.x2 || s.cursorRow < 0 || s.cursorRow >= kTextRows) return;
  Blank(std::max(s.cursorCol, 0), s.cursorRow, c.x2, s.cursorRow, c.attr);
}

void DelLine() {
  const Screen& s = TheScreen();
  const Crt& c = C();
  if (s.cursorRow < c.y1 || s.cursorRow > c.y2) return;
  Scroll(c.x1, s.cursorRow, c.x2, c.y2, false);
}

void InsLine() {
  const Screen& s = TheScreen();
  const Crt& c = C();
  if (s.cursorRow < c.y1 || s.cursorRow > c.y2) return;
  Scroll(c.x1, s.cursorRow, c.x2, c.y2, true);
}

void GotoXY(int x, int y) {
  const Crt& c = C();
  if (x < 1 || y < 1 || c.x1 + x - 1 > c.x2 || c.y1 + y - 1 > c.y2) return;
  Screen& s = TheScreen();
  s.cursorCol = c.x1 + x - 1;
  s.cursorRow = c.y1 + y - 1;
  s.Touch();
}

int WhereX() { return TheScreen().cursorCol - C().x1 + 1; }
int WhereY() { return TheScreen().cursorRow - C().y1 + 1; }

// A colour above 15 (a foreground plus 16 or 128, the blink bit) keeps its
// low four bits and blinks, as the platform's TextColor does.
void TextColor(int c) {
  auto color = static_cast<std::uint8_t>(c);
  if (color > 15) color = static_cast<std::uint8_t>((color & 0x0F) | 0x80);
  C().attr = static_cast<std::uint8_t>((C().attr & 0x70) | color);
}
void TextBackground(int c) { C().attr = static_cast<std::uint8_t>((C().attr & 0x8F) | ((c & 0x07) << 4)); }
std::uint8_t TextAttr() { return C().attr; }
void SetTextAttr(std::uint8_t attr) { C().attr = attr; }
void SetDirectVideo(bool on) { C().directVideo = on; }
bool DirectVideo() { return C().directVideo; }

void Write(std::string_view text) {
  Screen& s = TheScreen();
  const Crt& c = C();
  for (const char ch : text) {
    switch (ch) {
      case 7: break;  // the bell: this platform stays silent
      case 8:
        if (s.cursorCol > c.x1) --s.cursorCol;
        s.Touch();
        break;
      case '\n': NewLine(); break;
      case '\r':
        s.cursorCol = c.x1;
        s.Touch();
        break;
      default:
        PutCell(s.cursorCol, s.cursorRow, static_cast<std::uint8_t>(ch), c.attr);
        if (++s.cursorCol > c.x2) NewLine();
        break;
    }
  }
}

void WriteLn(std::string_view text) {
  Write(text);
  NewLine();
}

bool KeyPressed() { return backend::KeyPressed(); }

char ReadKey() { return static_cast<char>(backend::ReadKey()); }

void Delay(unsigned ms) { backend::Delay(ms & 0xFFFFu); }

namespace crt {

void EraseBack() {
  Screen& s = TheScreen();
  const Crt& c = C();
  if (s.cursorCol > c.x1) {
    --s.cursorCol;
  } else if (s.cursorRow > c.y1) {
    --s.cursorRow;
    s.cursorCol = c.x2;
  } else {
    return;
  }
  PutCell(s.cursorCol, s.cursorRow, ' ', c.attr);
}

}  // namespace crt

}  // namespace vt
