// Text: the 8x8 bitmap font scaled by the character size, and the stroked
// fonts drawn as thin lines in the drawing colour.
//
// Justification places the text's box: horizontally its left edge at x, its
// centre on x or its right edge at x; vertically its top at y, its middle on
// y or its bottom at y. The box of the bitmap font is the character cells (8
// by 8 pixels times the size, drawn from the top of the cell); the box of a
// stroked font runs from the baseline up to the top of the accents over the
// capitals (a third more than the capitals' height), so that a title at the
// top of the screen shows whole, and only descenders reach outside it. The
// text is drawn horizontally in either direction.
#include <cmath>

#include "fonts.h"
#include "internal.h"

namespace vt {
namespace {

using namespace gfx;

int Height() {
  const auto& s = State();
  if (s.font == DefaultFont) return 8 * s.charSize;
  return static_cast<int>(std::lround((kBaseline - kBoxTop) * StrokeScale(s.font, s.charSize)));
}

int Width(const String& text) {
  const auto& s = State();
  if (s.font == DefaultFont) return 8 * s.charSize * static_cast<int>(text.size());
  const StrokeFont& f = Stroked(s.font);
  float units = 0;
  for (unsigned char ch : text) units += f.Advance(ch);
  return static_cast<int>(std::lround(units * StrokeScale(s.font, s.charSize)));
}

void DrawBitmapText(long long left, long long top, const String& text, int color) {
  const BitmapFont& font = Font8x8();
  if (font.height <= 0) return;
  const int size = State().charSize;
  const int cell = 8 * size;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    const long long x0 = left + static_cast<long long>(i) * cell;
    if (x0 >= kW || x0 + cell <= 0) continue;
    for (int row = 0; row < font.height && row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if (!font.Bit(ch, row, col)) continue;
        for (int dy = 0; dy < size; ++dy)
          for (int dx = 0; dx < size; ++dx) Plot(x0 + col * size + dx, top + row * size + dy, color);
      }
    }
  }
}

void DrawStrokedText(long long left, long long baseline, const String& text, int color) {
  const auto& s = State();
  const StrokeFont& f = Stroked(s.font);
  const double scale = StrokeScale(s.font, s.charSize);
  double pen = 0;  // in font units from the left edge
  for (unsigned char ch : text) {
    const StrokeGlyph& g = f.glyphs[ch];
    if (g.present) {
      for (const auto& stroke : g.strokes) {
        long long px = 0, py = 0;
        for (std::size_t k = 0; k < stroke.size(); ++k) {
          const long long x = left + static_cast<long long>(std::floor((pen + stroke[k][0] - g.left) * scale + 0.5));
          const long long y = baseline + static_cast<long long>(std::floor((stroke[k][1] - kBaseline) * scale + 0.5));
          if (k == 0) ThinLine(x, y, x, y, color, 0xFFFF);
          else ThinLine(px, py, x, y, color, 0xFFFF);
          px = x;
          py = y;
        }
      }
    }
    pen += f.Advance(ch);
  }
}

}  // namespace

int TextWidth(const String& text) { return Width(text); }
int TextHeight(const String&) { return Height(); }

void OutTextXY(int x, int y, const String& text) {
  const auto& s = State();
  const long long w = Width(text), h = Height();
  long long left = x;
  if (s.hJustify == CenterText) left = x - w / 2;
  else if (s.hJustify == RightText) left = x - w;
  long long top = y;
  if (s.vJustify == CenterText) top = y - h / 2;
  else if (s.vJustify == BottomText) top = y - h;
  if (s.font == DefaultFont) DrawBitmapText(left, top, text, s.color);
  else DrawStrokedText(left, top + h, text, s.color);
  TheScreen().Touch();
}

void OutText(const String& text) {
  auto& s = State();
  OutTextXY(s.cpX, s.cpY, text);
  if (s.hJustify == LeftText) s.cpX += Width(text);
}

}  // namespace vt
