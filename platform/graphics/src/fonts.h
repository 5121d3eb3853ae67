// The graphics driver's files: the 8x8 bitmap font (font 0) and the four
// stroked fonts (1 triplex, 2 small, 3 sans serif, 4 gothic).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "vt/screen.h"

namespace vt::gfx {

// The file of each font, by font number; InitGraph looks for all of them.
extern const std::array<const char*, 5> kFontFiles;

// One stroked glyph in the font's own units (x to the right, y downward, the
// baseline at y = kBaseline and the top of the capitals at y = kCapTop).
struct StrokeGlyph {
  bool present = false;
  float left = 0, right = 0;  // the advance is right - left
  std::vector<std::vector<std::array<float, 2>>> strokes;  // polylines
};
constexpr float kCapTop = -12.0f;
constexpr float kBaseline = 9.0f;
// The top of the text's box: room above the capitals for their accents.
constexpr float kBoxTop = kCapTop - 6.0f;

struct StrokeFont {
  std::array<StrokeGlyph, 256> glyphs;  // by code-page-850 code
  float Advance(unsigned char ch) const;
};

// Parses a Hershey font file (one glyph per record, for the characters 32 to
// 127 in order) and adds the accented letters of code page 850 composed from a
// base letter and an accent. False when the file is not such a font.
bool LoadHersheyFont(const std::string& path, StrokeFont& out);

// Looks for every font file in dir (an empty dir is the current directory)
// and then in the current directory, and loads them. Returns grOk, or
// grFileNotFound / grInvalidDriver / grInvalidFont with the file's name in
// fileName.
int LoadDriverFiles(const std::string& dir, std::string& fileName);

// The fonts of the last successful LoadDriverFiles (empty before).
const BitmapFont& Font8x8();
const StrokeFont& Stroked(int font);  // 1..4

// Pixels per font unit of a stroked font at a character size (1..10).
float StrokeScale(int font, int charSize);

}  // namespace vt::gfx
