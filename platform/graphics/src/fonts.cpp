// The font files of the graphics driver.
//
// Font 0 is the 8x8 code-page-850 bitmap font of Debian's console-data
// (cp850-8x8.psf.gz). Fonts 1 to 4 are Hershey fonts of Debian's
// hershey-fonts-data:
//   1 triplex     rowmant.jhf  (Roman Triplex)
//   2 small       rowmans.jhf  (Roman Simplex)
//   3 sans serif  futuram.jhf  (Futura Medium, a double-stroked sans serif)
//   4 gothic      gothgbt.jhf  (Gothic English Triplex)
// The Hershey sets have only the characters 32 to 127; the accented letters of
// code page 850 are composed here from their base letter and an accent drawn
// in the font's units.
//
// Scaling. A stroked font is drawn at its natural size at character size 4;
// the other sizes multiply it by 3/5, 2/3, 3/4, 1, 4/3, 5/3, 2, 5/2, 3 and 4
// (sizes 1 to 10), the steps of the stroked fonts of the PC's graphics
// library. At the natural size the capitals of the triplex, sans serif and
// gothic fonts are 18 pixels high (1 font unit = 6/7 pixel) and those of the
// small font 9 pixels. These heights come from the titles the programs place
// by hand: left edges chosen to centre a title ("Entender as Imagens!" at x =
// 150, "Fases da Lua" at size 5 at x = 185) and the longest centred titles
// ("Mudanca do Equador devido a Precessao" at size 4, two titles at size 6,
// a small-font title at size 8), which must fit the 640 pixels. So triplex
// capitals are 14 pixels high at size 3, 24 at size 5, 30 at size 6 and 45 at
// size 8.
#include "fonts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "vt/datafile.h"
#include "vt/graph.h"

namespace vt::gfx {

const std::array<const char*, 5> kFontFiles = {"cp850-8x8.psf.gz", "rowmant.jhf", "rowmans.jhf", "futuram.jhf",
                                               "gothgbt.jhf"};

namespace {

// Capital height in pixels at the natural size (character size 4), by font.
constexpr float kCapPixels[5] = {0, 18, 9, 18, 18};
constexpr int kSizeMul[11] = {1, 3, 2, 3, 1, 4, 5, 2, 5, 3, 4};
constexpr int kSizeDiv[11] = {1, 5, 3, 4, 1, 3, 3, 1, 2, 1, 1};

using Stroke = std::vector<std::array<float, 2>>;

enum Accent { kNone, kAcute, kGrave, kCircumflex, kTilde, kDiaeresis, kRing, kCedilla, kSlash };

struct Composed {
  unsigned char code;
  char base;
  Accent accent;
};

// The accented letters of code page 850, by their base letter.
constexpr Composed kComposed[] = {
    {0x80, 'C', kCedilla},    {0x81, 'u', kDiaeresis}, {0x82, 'e', kAcute},      {0x83, 'a', kCircumflex},
    {0x84, 'a', kDiaeresis},  {0x85, 'a', kGrave},     {0x86, 'a', kRing},       {0x87, 'c', kCedilla},
    {0x88, 'e', kCircumflex}, {0x89, 'e', kDiaeresis}, {0x8A, 'e', kGrave},      {0x8B, 'i', kDiaeresis},
    {0x8C, 'i', kCircumflex}, {0x8D, 'i', kGrave},     {0x8E, 'A', kDiaeresis},  {0x8F, 'A', kRing},
    {0x90, 'E', kAcute},      {0x93, 'o', kCircumflex}, {0x94, 'o', kDiaeresis}, {0x95, 'o', kGrave},
    {0x96, 'u', kCircumflex}, {0x97, 'u', kGrave},     {0x98, 'y', kDiaeresis},  {0x99, 'O', kDiaeresis},
    {0x9A, 'U', kDiaeresis},  {0x9B, 'o', kSlash},     {0x9D, 'O', kSlash},      {0xA0, 'a', kAcute},
    {0xA1, 'i', kAcute},      {0xA2, 'o', kAcute},     {0xA3, 'u', kAcute},      {0xA4, 'n', kTilde},
    {0xA5, 'N', kTilde},      {0xB5, 'A', kAcute},     {0xB6, 'A', kCircumflex}, {0xB7, 'A', kGrave},
    {0xC6, 'a', kTilde},      {0xC7, 'A', kTilde},     {0xD2, 'E', kCircumflex}, {0xD3, 'E', kDiaeresis},
    {0xD4, 'E', kGrave},      {0xD5, 'i', kNone},      {0xD6, 'I', kAcute},      {0xD7, 'I', kCircumflex},
    {0xD8, 'I', kDiaeresis},  {0xDE, 'I', kGrave},     {0xE0, 'O', kAcute},      {0xE2, 'O', kCircumflex},
    {0xE3, 'O', kGrave},      {0xE4, 'o', kTilde},     {0xE5, 'O', kTilde},      {0xE9, 'U', kAcute},
    {0xEA, 'U', kCircumflex}, {0xEB, 'U', kGrave},     {0xEC, 'y', kAcute},      {0xED, 'Y', kAcute},
};

// The accent's strokes about (cx, bottom), y downward, about 3 units high.
std::vector<Stroke> AccentStrokes(Accent a, float cx, float bottom) {
  auto at = [&](std::initializer_list<std::array<float, 2>> pts) {
    Stroke s;
    for (auto p : pts) s.push_back({cx + p[0], bottom + p[1]});
    return s;
  };
  auto dot = [&](float x) { return at({{x - 0.6f, -2.1f}, {x + 0.6f, -2.1f}, {x + 0.6f, -0.9f}, {x - 0.6f, -0.9f}, {x - 0.6f, -2.1f}}); };
  switch (a) {
    case kAcute: return {at({{-1, 0}, {2, -3}})};
    case kGrave: return {at({{1, 0}, {-2, -3}})};
    case kCircumflex: return {at({{-3, 0}, {0, -3}, {3, 0}})};
    case kTilde: return {at({{-4, -1}, {-3, -2.5f}, {-1.5f, -2.5f}, {1.5f, -0.5f}, {3, -0.5f}, {4, -2}})};
    case kDiaeresis: return {dot(-2.5f), dot(2.5f)};
    case kRing: return {at({{0, -3}, {1.1f, -2.6f}, {1.5f, -1.5f}, {1.1f, -0.4f}, {0, 0}, {-1.1f, -0.4f}, {-1.5f, -1.5f}, {-1.1f, -2.6f}, {0, -3}})};
    default: return {};
  }
}

// The count of coordinate pairs of a record: three characters, digits after
// optional blanks; nothing when the record is too short or the field is not a
// number (a damaged file).
std::optional<std::size_t> PairCount(const std::string& r) {
  if (r.size() < 8) return std::nullopt;
  std::size_t n = 0;
  bool digits = false;
  for (std::size_t k = 5; k < 8; ++k) {
    const char c = r[k];
    if (c == ' ' && !digits) continue;
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(c - '0');
    digits = true;
  }
  if (!digits) return std::nullopt;
  return n;
}

bool ParseHershey(const std::string& text, StrokeFont& out) {
  // A record is a 5-character glyph number, a 3-character count of coordinate
  // pairs (the first pair is the left and right bound) and the pairs, each
  // coordinate a character offset from 'R'; " R" lifts the pen. Long records
  // may continue on the next line.
  std::vector<std::string> records;
  std::istringstream in(text);
  std::string line, cur;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (!cur.empty()) {
      const auto pairs = PairCount(cur);
      if (!pairs) return false;
      if (cur.size() < 8 + 2 * *pairs) {
        cur += line;
        continue;
      }
      records.push_back(cur);
    }
    cur = line;
  }
  if (!cur.empty()) records.push_back(cur);
  if (records.size() < 95) return false;

  for (std::size_t i = 0; i < records.size() && i < 96; ++i) {
    const std::string& r = records[i];
    const auto pairs = PairCount(r);
    if (!pairs) return false;
    const std::size_t n = 8 + 2 * *pairs;
    if (r.size() < n || n < 10) return false;
    StrokeGlyph& g = out.glyphs[32 + i];
    g = StrokeGlyph{};
    g.present = true;
    g.left = static_cast<float>(r[8] - 'R');
    g.right = static_cast<float>(r[9] - 'R');
    Stroke stroke;
    for (std::size_t k = 10; k + 1 < n; k += 2) {
      if (r[k] == ' ' && r[k + 1] == 'R') {
        if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
        stroke.clear();
        continue;
      }
      stroke.push_back({static_cast<float>(r[k] - 'R'), static_cast<float>(r[k + 1] - 'R')});
    }
    if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
    if (g.right <= g.left && !g.strokes.empty()) {
      // A glyph without an advance (the triplex "J"): its right bearing
      // mirrors its left one.
      float minX = 1e9f, maxX = -1e9f;
      for (auto& st : g.strokes)
        for (auto& pt : st) {
          minX = std::min(minX, pt[0]);
          maxX = std::max(maxX, pt[0]);
        }
      g.left = std::min(g.left, minX);
      g.right = maxX + (minX - g.left);
    }
  }
  return out.glyphs['A'].present && out.glyphs['z'].present;
}

void ComposeAccented(StrokeFont& f) {
  for (const Composed& c : kComposed) {
    const StrokeGlyph& base = f.glyphs[static_cast<unsigned char>(c.base)];
    if (!base.present) continue;
    StrokeGlyph g = base;
    if (c.base == 'i') {
      // The dotless i: drop the strokes of the dot above the x-height.
      std::erase_if(g.strokes, [](const Stroke& s) {
        for (auto& p : s)
          if (p[1] >= -6) return false;
        return true;
      });
    }
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (auto& s : g.strokes)
      for (auto& p : s) {
        minX = std::min(minX, p[0]);
        maxX = std::max(maxX, p[0]);
        minY = std::min(minY, p[1]);
        maxY = std::max(maxY, p[1]);
      }
    const float cx = (minX + maxX) / 2;
    const bool capital = c.base >= 'A' && c.base <= 'Z';
    const float above = capital ? kCapTop - 1.5f : -7;  // over the capitals or the x-height
    if (c.accent == kCedilla) {
      g.strokes.push_back({{cx, kBaseline}, {cx, kBaseline + 1.5f}, {cx + 1.5f, kBaseline + 2}, {cx + 1.5f, kBaseline + 3.5f}, {cx - 1.5f, kBaseline + 4}});
    } else if (c.accent == kSlash) {
      g.strokes.push_back({{minX - 1, maxY + 1}, {maxX + 1, minY - 1}});
    } else {
      for (auto& s : AccentStrokes(c.accent, cx, above)) g.strokes.push_back(std::move(s));
    }
    f.glyphs[c.code] = std::move(g);
  }
  // The degree sign: a ring at the height of the capitals, as wide as an "o".
  const StrokeGlyph& o = f.glyphs['o'];
  if (o.present) {
    StrokeGlyph g;
    g.present = true;
    g.left = -4;
    g.right = 4;
    for (auto& s : AccentStrokes(kRing, 0, kCapTop + 4)) g.strokes.push_back(std::move(s));
    f.glyphs[0xF8] = std::move(g);
  }
}

struct Loaded {
  std::string path;  // where it was loaded from
  BitmapFont bitmap;
  StrokeFont stroked;
};
std::array<Loaded, 5>& Fonts() {
  static std::array<Loaded, 5> fonts;
  return fonts;
}

}  // namespace

float StrokeFont::Advance(unsigned char ch) const {
  const StrokeGlyph& g = glyphs[ch].present ? glyphs[ch] : glyphs[' '];
  return g.right - g.left;
}

bool LoadHersheyFont(const std::string& path, StrokeFont& out) {
  // The Hershey files are some tens of kilobytes; anything far larger is not one.
  const auto text = ReadDataFile(path, std::size_t{1} << 20);
  if (!text) return false;
  StrokeFont f;
  if (!ParseHershey(*text, f)) return false;
  ComposeAccented(f);
  out = std::move(f);
  return true;
}

int LoadDriverFiles(const std::string& dir, std::string& fileName) {
  namespace fs = std::filesystem;
  std::array<std::string, 5> paths;
  for (std::size_t i = 0; i < kFontFiles.size(); ++i) {
    std::error_code ec;
    for (const std::string& d : {dir, std::string()}) {
      const fs::path p = d.empty() ? fs::path(kFontFiles[i]) : fs::path(d) / kFontFiles[i];
      if (fs::is_regular_file(p, ec)) {
        paths[i] = fs::weakly_canonical(p, ec).string();
        if (paths[i].empty()) paths[i] = p.string();
        break;
      }
    }
    if (paths[i].empty()) {
      fileName = kFontFiles[i];
      return grFileNotFound;
    }
  }
  auto& fonts = Fonts();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (fonts[i].path == paths[i]) continue;
    bool ok = i == 0 ? LoadPsfFont(paths[i], fonts[i].bitmap) && fonts[i].bitmap.height > 0
                     : LoadHersheyFont(paths[i], fonts[i].stroked);
    if (!ok) {
      fonts[i].path.clear();
      fileName = kFontFiles[i];
      return i == 0 ? grInvalidDriver : grInvalidFont;
    }
    fonts[i].path = paths[i];
  }
  return grOk;
}

const BitmapFont& Font8x8() { return Fonts()[0].bitmap; }
const StrokeFont& Stroked(int font) { return Fonts()[std::clamp(font, 1, 4)].stroked; }

float StrokeScale(int font, int charSize) {
  const int size = std::clamp(charSize, 1, 10);
  return kCapPixels[std::clamp(font, 1, 4)] / (kBaseline - kCapTop) * kSizeMul[size] / kSizeDiv[size];
}

}  // namespace vt::gfx
