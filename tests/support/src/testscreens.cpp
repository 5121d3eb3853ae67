/*
 * Turns a recorded run into values a test can compare: text read back from the pixels of graphics
 * shots, rows of text shots, and delays, keys and frame counts parsed from the trace. Pixels
 * become 64-bit cell masks, which GlyphOf looks up in a font table built on first use. Trace lines
 * are told apart by their first word, and a snap line is tied to its shot by the file name up to
 * the first dot. The shot pointers handed out point into the RunResult, so it must outlive them
 * and keep its shots in place.
 */
#include "vt/testscreens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <sstream>

#include "vt/graph.h"
#include "vt/screen.h"

namespace vt::testkit {

namespace {

// The default font's glyphs as 64-bit masks, drawn once by the graphics layer
// itself, so the bars are read with the font they were written with.
const std::map<std::uint64_t, char>& Glyphs() {
  // The lambda runs only on the first call, which opens graphics mode, draws on the shared screen
  // and closes it again; later calls just return the map.
  static const std::map<std::uint64_t, char> glyphs = [] {
    std::map<std::uint64_t, char> g;
    int driver = vt::Detect, mode = 0;
    vt::InitGraph(driver, mode, "");
    vt::SetTextStyle(vt::DefaultFont, vt::HorizDir, 1);
    vt::SetTextJustify(vt::LeftText, vt::TopText);
    vt::SetColor(15);
    // Counting down lets the lower code win when two characters draw the same mask, since the
    // later store overwrites. The blank (32) is left out because its mask is 0, which GlyphOf
    // handles itself.
    for (int c = 126; c >= 33; --c) {
      vt::ClearDevice();
      vt::OutTextXY(0, 0, std::string(1, static_cast<char>(c)));
      // Pixel (x, y) is bit y * 8 + x, so (3, 2) is bit 19. CellMask and ReadCells must use the
      // same layout or no lookup will match.
      std::uint64_t mask = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if (vt::TheScreen().Pixel(x, y) != 0) mask |= std::uint64_t{1} << (y * 8 + x);
      g[mask] = static_cast<char>(c);
    }
    vt::CloseGraph();
    return g;
  }();
  return glyphs;
}

// The character of one 8 by 8 cell: a blank when nothing is lit, '~' when
// the cell is no glyph of the font.
char GlyphOf(std::uint64_t mask) {
  if (mask == 0) return ' ';
  const auto it = Glyphs().find(mask);
  return it == Glyphs().end() ? '~' : it->second;
}

// The mask of colour c in the 8 by 8 cell at (x, y); pixels off the screen count as empty.
std::uint64_t CellMask(const GraphShot& shot, int x, int y, int c) {
  std::uint64_t mask = 0;
  for (int dy = 0; dy < 8; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      const int px = x + dx, py = y + dy;
      // The range tests come before At, so callers may probe cells partly or wholly outside the
      // 640 by 480 screen.
      if (px >= 0 && px < 640 && py >= 0 && py < 480 && shot.At(px, py) == c) mask |= std::uint64_t{1} << (dy * 8 + dx);
    }
  return mask;
}

// The default-font characters of `cells` cells from (x, y) on a background
// of colour back; only the pixels from xMin to xMax count. fore takes the
// colour of the first glyph pixel when it is still -1. An empty cell is a
// blank, an unknown one '~'.
std::string ReadCells(const GraphShot& shot, int x, int y, int cells, int back, int xMin, int xMax, int& fore) {
  // Unlike CellMask, which takes one ink colour, any colour other than back counts as ink here.
  std::string text;
  for (int cell = 0; cell < cells; ++cell) {
    std::uint64_t mask = 0;
    for (int dy = 0; dy < 8; ++dy)
      for (int dx = 0; dx < 8; ++dx) {
        const int px = x + cell * 8 + dx;
        const int py = y + dy;
        // x is checked only against xMin and xMax, so callers must keep those within 0 to 639.
        if (px < xMin || px > xMax || py < 0 || py > 479) continue;
        const int c = shot.At(px, py);
        if (c != back) {
          mask |= std::uint64_t{1} << (dy * 8 + dx);
          if (fore < 0) fore = c;
        }
      }
    text += GlyphOf(mask);
  }
  return text;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Bar& bar) {
  return os << "(" << bar.back << ", " << bar.fore << ") \"" << bar.text << "\"";
}

// y is the bar's top row: the background is sampled there and the text cells start 4 rows lower.
// The 80 cells lie on a fixed grid from x 0, so text that starts off that grid is cut across cells
// and mostly reads as '~'.
Bar ReadBar(const GraphShot& shot, int y) {
  Bar bar;
  bar.back = shot.At(3, y);
  // The bar's ends (x 0..1 and 638..639) are not part of its text.
  bar.text = TrimBlanks(ReadCells(shot, 0, y + 4, 80, bar.back, 2, 637, bar.fore));
  return bar;
}

std::string ReadText(const GraphShot& shot, int x, int y, int cells, int back) {
  int fore = -1;
  return TrimBlanks(ReadCells(shot, x, y, cells, back, 0, 639, fore));
}

// Pixels of other colours are ignored, and the result keeps its blanks, so it is exactly length
// characters long.
std::string ReadInkText(const GraphShot& shot, int x, int y, int length, int ink) {
  std::string text;
  for (int cell = 0; cell < length; ++cell) text += GlyphOf(CellMask(shot, x + cell * 8, y, ink));
  return text;
}

// Shots without bar text are skipped, so an index into the result is not an index into run.shots.
std::vector<Bar> Captions(const RunResult& run, int y) {
  std::vector<Bar> bars;
  for (const auto& shot : run.shots) {
    if (!shot.graphics) continue;
    Bar bar = ReadBar(shot.graph, y);
    if (!bar.text.empty()) bars.push_back(bar);
  }
  return bars;
}

// Drops bars read as nothing but '~' and blanks, which is what a picture in the bar's place tends
// to give; "~a" is kept.
std::vector<Bar> SceneCaptions(const RunResult& run, int y) {
  std::vector<Bar> bars;
  for (const Bar& bar : Captions(run, y))
    if (bar.text.find_first_not_of("~ ") != std::string::npos) bars.push_back(bar);
  return bars;
}

// Gives the text a reader of the screen would report when the font table has no glyph for
// non-ASCII characters: one '~' per character, not per byte. "São" is the bytes 53 C3 A3 6F; C3
// yields '~', the continuation byte A3 yields nothing, and the result is "S~o".
std::string AsReadText(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and
    // pass as ASCII.
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xC0) != 0x80) {  // the first byte of a sequence
      out += '~';
    }
  }
  return out;
}

Bar Caption(int back, int fore, const std::string& utf8) { return Bar{back, fore, AsReadText(utf8)}; }

// n counts matches from 1, and --n runs only when the text matches, so n = 2 gives the second such
// shot. Null means there were fewer.
const GraphShot* ShotAtCaption(const RunResult& run, const std::string& text, int n, int y) {
  for (const auto& shot : run.shots) {
    if (shot.graphics && ReadBar(shot.graph, y).text == text && --n == 0) return &shot.graph;
  }
  return nullptr;
}


std::string ReadTextAt(const GraphShot& shot, int x, int y, int cells, int c) {
  return TrimBlanks(ReadInkText(shot, x, y, cells, c));
}

// (x, y) is the centre of the text. Each length n is tried with its left edge at x - 4 * n; for x
// = 320 and n = 5 the cells cover 300 to 339.
std::string ReadCenteredText(const GraphShot& shot, int x, int y, int c) {
  // The longest reading wins: a shorter one can sit inside a text between two
  // double blanks.
  const int top = y - 4;
  for (int n = 80; n >= 1; --n) {
    const int left = x - 4 * n;
    // The first and last cells must hold ink, otherwise n is longer than the text.
    if (CellMask(shot, left, top, c) == 0 || CellMask(shot, left + 8 * (n - 1), top, c) == 0) continue;
    // The cells just outside must be empty, otherwise this is only the middle of a longer text.
    // Off-screen cells count as empty, so a text reaching the screen edge still passes.
    if (CellMask(shot, left - 8, top, c) != 0 || CellMask(shot, left + 8 * n, top, c) != 0) continue;
    std::string text;
    for (int i = 0; i < n; ++i) text += GlyphOf(CellMask(shot, left + 8 * i, top, c));
    // A length off by one shifts the grid by 4 pixels and cuts glyphs in half, which shows up as
    // '~'. For the same reason a text with a real '~' is never returned.
    if (text.find('~') == std::string::npos) return text;
  }
  return {};
}

std::vector<const GraphShot*> GraphShots(const RunResult& run) {
  std::vector<const GraphShot*> shots;
  for (const auto& shot : run.shots)
    if (shot.graphics) shots.push_back(&shot.graph);
  return shots;
}

// Returns the graphics shots that were not taken at a key wait.
std::vector<const GraphShot*> SnapShots(const RunResult& run) {
  // A key wait's shot is followed in the trace by the key it read.
  std::map<std::string, bool> atWait;
  std::string last;
  for (const std::string& line : run.trace) {
    if (line.rfind("snap ", 0) == 0) {
      // "snap s01.x" has its dot at 8, so 3 characters are taken from 5 on: "s01".
      last = line.substr(5, line.find('.') - 5);
      atWait[last] = false;
    } else if (line.rfind("key ", 0) == 0 && !last.empty()) {
      atWait[last] = true;
      last.clear();
    } else if (line.rfind("delay ", 0) == 0) {
      // A delay between the snap and the next key means the program was still running, so that key
      // does not mark the shot.
      last.clear();
    }
  }
  std::vector<const GraphShot*> out;
  // A shot the trace never names gets a fresh false entry from the map and is therefore kept.
  for (const Shot& shot : run.shots)
    if (shot.graphics && !atWait[shot.name]) out.push_back(&shot.graph);
  return out;
}

namespace {

// The text screens of a run for which keep holds, in order.
template <typename Keep>
std::vector<const TextShot*> TextShotsWhere(const RunResult& run, Keep keep) {
  std::vector<const TextShot*> shots;
  for (const auto& shot : run.shots)
    if (!shot.graphics && keep(shot.text)) shots.push_back(&shot.text);
  return shots;
}

// Rows run from 1 to 25; another number is simply no match, and Row is not called for it.
bool RowStarts(const TextShot& text, int row, const std::string& prefix) {
  return row >= 1 && row <= 25 && text.Row(row).rfind(prefix, 0) == 0;
}

}  // namespace

std::vector<const TextShot*> TextShots(const RunResult& run) {
  return TextShotsWhere(run, [](const TextShot&) { return true; });
}

// The whole row must equal text once its trailing blanks are cut; leading blanks count.
std::vector<const TextShot*> TextShotsWithRow(const RunResult& run, int row, const std::string& text) {
  return TextShotsWhere(run, [&](const TextShot& t) { return RowText(t, row) == text; });
}

std::vector<const TextShot*> TextShotsWithRowStarting(const RunResult& run, const std::string& prefix, int firstRow,
                                                      int lastRow) {
  return TextShotsWhere(run, [&](const TextShot& t) {
    for (int row = firstRow; row <= lastRow; ++row) {
      if (RowStarts(t, row, prefix)) return true;
    }
    return false;
  });
}

std::vector<const TextShot*> TextShotsWithCursorRowStarting(const RunResult& run, const std::string& prefix) {
  return TextShotsWhere(run, [&](const TextShot& t) { return RowStarts(t, t.cursorRow, prefix); });
}

const TextShot* TextWithRow(const RunResult& run, const std::string& prefix) {
  const auto shots = TextShotsWithRowStarting(run, prefix);
  return shots.empty() ? nullptr : shots.front();
}

const TextShot* LastTextWith(const RunResult& run, const std::string& text) {
  const auto shots = TextShotsWhere(run, [&](const TextShot& t) { return t.Contains(text); });
  return shots.empty() ? nullptr : shots.back();
}

bool EnteredGraphics(const RunResult& run) {
  return std::find(run.trace.begin(), run.trace.end(), "mode graphics") != run.trace.end();
}

// Only the very last shot is looked at, and it must be a text screen.
bool EndsWithFarewell(const RunResult& run) {
  return !run.shots.empty() && !run.shots.back().graphics &&
         run.shots.back().text.Contains("Caro Usuario desse programa:");
}

// A delay line whose number cannot be read is skipped.
std::vector<unsigned> Delays(const RunResult& run) {
  std::vector<unsigned> delays;
  for (const std::string& line : run.trace) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word != "delay") continue;
    unsigned ms = 0;
    if (in >> ms) delays.push_back(ms);
  }
  return delays;
}

int CountDelays(const RunResult& run, unsigned ms) {
  const auto d = Delays(run);
  return static_cast<int>(std::count(d.begin(), d.end(), ms));
}

// Element 0 holds the delays before the first key and element k those after the k-th, so there is
// one list more than keys. The lines delay 10, key 13, delay 20, delay 30 give {10} and {20, 30}.
// A delay without a number makes stoul throw, unlike in Delays.
std::vector<std::vector<unsigned>> DelaysAfterKeys(const RunResult& run) {
  std::vector<std::vector<unsigned>> out(1);
  for (const std::string& line : run.trace) {
    if (line.rfind("key ", 0) == 0) {
      out.emplace_back();
    } else if (line.rfind("delay ", 0) == 0) {
      out.back().push_back(static_cast<unsigned>(std::stoul(line.substr(6))));
    }
  }
  return out;
}

// keyIndex 0 means before any key; an index past the last key counts as 0.
int CountAfterKey(const RunResult& run, std::size_t keyIndex, unsigned ms) {
  const auto all = DelaysAfterKeys(run);
  if (keyIndex >= all.size()) return 0;
  int n = 0;
  for (unsigned d : all[keyIndex]) n += d == ms;
  return n;
}

std::vector<int> KeysRead(const RunResult& run) {
  std::vector<int> keys;
  for (const std::string& line : run.trace)
    if (line.rfind("key ", 0) == 0) keys.push_back(std::stoi(line.substr(4)));
  return keys;
}

namespace {

// For each snapshot file named in the trace: the frame delays before it.
std::map<std::string, int> FramesBeforeSnaps(const RunResult& run, unsigned frameMs) {
  std::map<std::string, int> frames;
  int count = 0;
  for (const std::string& line : run.trace) {
    std::istringstream in(line);
    std::string word, arg;
    in >> word >> arg;
    // Only delays of exactly frameMs count as frames, and the total runs from the start of the
    // trace without resetting at keys.
    if (word == "delay" && arg == std::to_string(frameMs)) ++count;
    if (word == "snap") frames[arg.substr(0, arg.find('.'))] = count;
  }
  return frames;
}

}  // namespace

std::vector<CaptionAt> CaptionFrames(const RunResult& run, unsigned frameMs) {
  const std::map<std::string, int> frames = FramesBeforeSnaps(run, frameMs);
  std::vector<CaptionAt> out;
  for (const Shot& shot : run.shots) {
    if (!shot.graphics) continue;
    Bar bar = ReadBar(shot.graph);
    if (bar.text.empty()) continue;
    const auto it = frames.find(shot.name);
    // The frame is -1 when the trace has no snap line for the shot.
    out.push_back({bar, it == frames.end() ? -1 : it->second, &shot.graph});
  }
  return out;
}

std::vector<int> FramesOf(const std::vector<CaptionAt>& captions, const std::string& text) {
  std::vector<int> frames;
  for (const CaptionAt& c : captions)
    if (c.bar.text == text) frames.push_back(c.frame);
  return frames;
}

// Places each shot by the keys read before it and the delays since the last key. With the lines
// snap a.x, key 13, delay 10, snap b.x, shot a gets 0 keys, 0 delays and atWait true, and b gets
// 1, 1 and false.
std::vector<ShotPlace> ShotPlaces(const RunResult& run) {
  std::map<std::string, const Shot*> byName;
  for (const Shot& shot : run.shots) byName[shot.name] = &shot;
  std::vector<ShotPlace> places;
  std::size_t keys = 0, delays = 0;
  bool open = false;  // the last place may still turn out to be a key wait's
  for (const std::string& line : run.trace) {
    if (line.rfind("snap ", 0) == 0) {
      const auto it = byName.find(line.substr(5, line.find('.') - 5));
      if (it == byName.end()) continue;
      places.push_back({it->second, keys, delays, false});
      open = true;
    } else if (line.rfind("key ", 0) == 0) {
      // open is set only after a push, so places.back() exists here.
      if (open) places.back().atWait = true;
      open = false;
      ++keys;
      delays = 0;
    } else if (line.rfind("delay ", 0) == 0) {
      open = false;
      ++delays;
    }
  }
  return places;
}

// frame counts from 0 and its own delay is included: in a stretch of {20, 30}, frame 1 ends at 50.
// The result is -1 when the stretch or the frame does not exist.
long long MsToEndOfFrame(const RunResult& run, std::size_t keysRead, std::size_t frame) {
  const auto stretches = DelaysAfterKeys(run);
  if (keysRead >= stretches.size() || frame >= stretches[keysRead].size()) return -1;
  long long ms = 0;
  for (std::size_t i = 0; i <= frame; ++i) ms += stretches[keysRead][i];
  return ms;
}

// Gives the index, within the stretch after keysRead keys, of the first delay of exactly ms, or
// -1.
long long FirstFrameOf(const RunResult& run, std::size_t keysRead, unsigned ms) {
  const auto stretches = DelaysAfterKeys(run);
  if (keysRead >= stretches.size()) return -1;
  const auto& d = stretches[keysRead];
  const auto it = std::find(d.begin(), d.end(), ms);
  return it == d.end() ? -1 : it - d.begin();
}

std::string RowText(const TextShot& shot, int row) { return TrimTrailingBlanks(shot.Row(row)); }

// Southern latitudes carry the minus on degrees, minutes and seconds alike; Boa Vista is the one
// northern row. West longitudes are positive.
std::string SmallCityFile() {
  return "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
         "Campinas               SP  -22 -54 -19    47   3  57    0     3\n"
         "Boa Vista              RR    2  49  11    60  40  24    0     4\n"
         "Santos                 SP  -23 -57 -39    46  20  01    0     3\n";
}

// Searches the square of side 2 * d + 1 around (x, y), cut off at the screen edges.
bool Near(const GraphShot& shot, int x, int y, int c, int d) {
  for (int yy = y - d; yy <= y + d; ++yy)
    for (int xx = x - d; xx <= x + d; ++xx)
      if (xx >= 0 && xx < 640 && yy >= 0 && yy < 480 && shot.At(xx, yy) == c) return true;
  return false;
}

// Both corners are included. Nothing is clipped, so the rectangle must lie on the screen.
int CountIn(const GraphShot& shot, int c, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (shot.At(x, y) == c) ++n;
  return n;
}

// Angles run counterclockwise from the right, so the sine is subtracted because y grows downward.
// The two modes differ at halves: with cx = 100, r = 2.5 and 0 degrees, the first rounds the
// offset alone to the even 2 and gives 102, while the second rounds the sum 102.5 away from zero
// to 103.
Xy PointOnCircle(long double cx, long double cy, long double r, long double degrees, Rounding rounding) {
  if (rounding == Rounding::OffsetsHalfEven) {
    const long double a = degrees * kRadPerDegree;
    // The centre is truncated before the offset is added, so its fraction never affects the
    // rounding; nearbyint rounds halves to even in the default rounding mode.
    return {static_cast<int>(cx) + static_cast<int>(std::nearbyint(r * std::cos(a))),
            static_cast<int>(cy) - static_cast<int>(std::nearbyint(r * std::sin(a)))};
  }
  const double x = static_cast<double>(cx), y = static_cast<double>(cy), radius = static_cast<double>(r);
  const double a = static_cast<double>(degrees) * M_PI / 180;
  return {static_cast<int>(std::lround(x + radius * std::cos(a))),
          static_cast<int>(std::lround(y - radius * std::sin(a)))};
}

}  // namespace vt::testkit
