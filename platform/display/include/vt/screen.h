// The virtual screen that every program draws on and every backend shows.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vt {

enum class VideoMode { Text, Graphics };

constexpr int kTextCols = 80;
constexpr int kTextRows = 25;
constexpr int kGraphWidth = 640;
constexpr int kGraphHeight = 480;

// The standard 16-colour palette as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> kStandardPalette;

struct Screen {
  VideoMode mode = VideoMode::Text;

  // Text mode: 80x25 cells of a code-page-850 character and an attribute
  // (low nibble foreground, bits 4-6 background). Row-major, 0-based.
  std::array<std::uint8_t, kTextCols * kTextRows> chars{};
  std::array<std::uint8_t, kTextCols * kTextRows> attrs{};
  int cursorCol = 0;  // 0-based, absolute
  int cursorRow = 0;
  bool cursorVisible = true;

  // Graphics mode: 640x480 colour indices 0..15, row-major.
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kGraphWidth * kGraphHeight, 0);
  // What each index shows, as an index of the standard palette: identity,
  // but SetBkColor makes index 0 show as another colour.
  std::array<std::uint8_t, 16> palette{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

  // Bumped by every change, so a backend shows the screen only when it changed.
  std::uint64_t version = 0;

  std::uint8_t& Pixel(int x, int y) { return pixels[static_cast<std::size_t>(y) * kGraphWidth + x]; }
  std::uint8_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * kGraphWidth + x]; }
  std::uint8_t& Char(int col, int row) { return chars[static_cast<std::size_t>(row) * kTextCols + col]; }
  std::uint8_t& Attr(int col, int row) { return attrs[static_cast<std::size_t>(row) * kTextCols + col]; }
  void Touch() { ++version; }
};

// The one screen of this process.
Screen& TheScreen();

// Switches the video mode as a change of BIOS mode does: entering graphics
// clears the pixels and resets the palette; entering text clears the text
// screen to blanks in attribute 0x07 and puts the cursor at the top left (the
// console keeps the program's current colours). Returns false when the
// graphics display cannot be opened (the mode stays Text).
bool SetVideoMode(VideoMode mode);

// A bitmap font of 256 glyphs, height rows of 8 pixels each (bit 7 leftmost).
struct BitmapFont {
  int height = 0;
  std::vector<std::uint8_t> rows;  // 256 * height bytes
  bool Bit(unsigned char ch, int row, int col) const {
    return (rows[static_cast<std::size_t>(ch) * height + row] >> (7 - col)) & 1;
  }
};

// Reads a PC screen font (PSF1 or PSF2, gzip-compressed or not). False when the
// file is missing or not such a font.
bool LoadPsfFont(const std::string& path, BitmapFont& out);

// The 8x16 code-page-850 font of the text screen (loaded once, from the
// program's directory or the current directory). A font that is missing or
// broken ends the program with run-time error 2 (TextFontProblem says why).
const BitmapFont& TextFont8x16();
// The same, or nullptr when it cannot be loaded (the program goes on).
const BitmapFont* TryTextFont8x16();
std::string TextFontProblem();

}  // namespace vt
