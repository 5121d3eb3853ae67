// Reading what a headless run showed: caption bars, delays, text rows and pixels.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "vt/testkit.h"

namespace vt::testkit {

// One caption bar as it is on a saved screen: the bar's colour, the text's
// colour and the text (blanks around it dropped). An empty text means no
// caption was there.
struct Bar {
  int back = -1;
  int fore = -1;
  std::string text;
  bool operator==(const Bar&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Bar& bar);

// Reads the caption bar whose top row is y (the default font's text at y + 4).
Bar ReadBar(const GraphShot& shot, int y = 462);
// The default-font text of `cells` characters whose first cell has its
// top-left corner at (x, y), on a background of colour back (every other
// colour is glyph); blanks around it dropped, '~' for a cell that is no
// character.
std::string ReadText(const GraphShot& shot, int x, int y, int cells, int back = 0);
// Reads length cells of default-font text (8 by 8) whose first cell's top
// left is (x, y), taking the pixels of colour ink as the text: a cell with no
// such pixel reads as a blank, one that is no printable ASCII glyph as '~'
// (so accented letters read as '~'). Cells off the screen read as blanks.
std::string ReadInkText(const GraphShot& shot, int x, int y, int length, int ink);

// The captions of a run: the bar (whose top row is y) of every graphics
// screen saved at a key wait, in order; waits without a caption are left out.
std::vector<Bar> Captions(const RunResult& run, int y = 462);
// The same without the bars that are only a picture reaching down to the
// bar's rows (no cell of them reads as a character).
std::vector<Bar> SceneCaptions(const RunResult& run, int y = 462);
// A text as the readers of default-font text read it: every character beyond
// ASCII (one UTF-8 sequence) becomes '~'.
std::string AsReadText(const std::string& utf8);
// A caption bar as ReadBar reads it, from its text in UTF-8.
Bar Caption(int back, int fore, const std::string& utf8);
// The graphics screen saved at the wait for the caption with this text (the
// n-th such wait) in the bar at row y; nullptr when there is none.
const GraphShot* ShotAtCaption(const RunResult& run, const std::string& text, int n = 1, int y = 462);

// Default-font text of colour c written from (x, y), the top left corner of
// its first 8 by 8 cell, over the given number of cells: each cell's pixels of
// colour c read as a glyph ('~' for an unknown one, a blank for none), blanks
// around the text dropped.
std::string ReadTextAt(const GraphShot& shot, int x, int y, int cells, int c);
// The default-font text of colour c centred on (x, y) as OutTextCentered
// writes it, of any length up to 80 characters; empty when there is none.
std::string ReadCenteredText(const GraphShot& shot, int x, int y, int c);

// The graphics screens of a run, in order.
std::vector<const GraphShot*> GraphShots(const RunResult& run);
// The graphics screens saved with {snap} (not at a key wait), in order.
std::vector<const GraphShot*> SnapShots(const RunResult& run);

// The text screens of a run, in order: all of them; those whose row (its
// trailing blanks dropped) is text; those with a row from firstRow to lastRow
// that starts with prefix; those whose cursor's row starts with prefix (the
// screens saved at a form's key wait, the cursor at the end of its prompt).
std::vector<const TextShot*> TextShots(const RunResult& run);
std::vector<const TextShot*> TextShotsWithRow(const RunResult& run, int row, const std::string& text);
std::vector<const TextShot*> TextShotsWithRowStarting(const RunResult& run, const std::string& prefix,
                                                      int firstRow = 1, int lastRow = 25);
std::vector<const TextShot*> TextShotsWithCursorRowStarting(const RunResult& run, const std::string& prefix);
// The first text screen with a row that starts with prefix; the last text
// screen that holds text anywhere. nullptr when there is none.
const TextShot* TextWithRow(const RunResult& run, const std::string& prefix);
const TextShot* LastTextWith(const RunResult& run, const std::string& text);
// Whether the program switched to graphics at some point (the trace).
bool EnteredGraphics(const RunResult& run);
// Whether the last screen saved is the text screen of the farewell box.
bool EndsWithFarewell(const RunResult& run);

// Every delay of the run, in ms, in order (the backend's trace).
std::vector<unsigned> Delays(const RunResult& run);
// How many delays of exactly ms there were.
int CountDelays(const RunResult& run, unsigned ms);
// The delays (ms) of the run between its key reads: element 0 holds those
// before the first key read, element i those after the i-th.
std::vector<std::vector<unsigned>> DelaysAfterKeys(const RunResult& run);
// How many delays of ms there were in one such stretch (0 past the end).
int CountAfterKey(const RunResult& run, std::size_t keyIndex, unsigned ms);
// The key codes read, in order.
std::vector<int> KeysRead(const RunResult& run);

// A caption shown at a key wait, with the number of animation frames (delays
// of the frame's length) that had passed when it was shown, and its screen.
struct CaptionAt {
  Bar bar;
  int frame = 0;
  const GraphShot* shot = nullptr;
};
std::vector<CaptionAt> CaptionFrames(const RunResult& run, unsigned frameMs);
// The frames at which the caption with this text was shown.
std::vector<int> FramesOf(const std::vector<CaptionAt>& captions, const std::string& text);

// Where a screen of a run was saved on its virtual clock, read from the
// trace: after how many key reads, after how many delays since the last of
// them, and whether it is the shot of a key wait (a key read follows it with
// no delay between).
struct ShotPlace {
  const Shot* shot = nullptr;
  std::size_t keysRead = 0;
  std::size_t delays = 0;
  bool atWait = false;
};
std::vector<ShotPlace> ShotPlaces(const RunResult& run);
// The hold, in ms after key read keysRead (after the start for 0), at which
// the delay of frame `frame` (0-based) of the stretch that read begins comes
// to its end: the delays of that stretch up to and including that one, as a
// "{+ms}{snap}" item after that key counts them. -1 when the stretch has no
// such frame.
long long MsToEndOfFrame(const RunResult& run, std::size_t keysRead, std::size_t frame);
// The first frame of that stretch whose delay is ms; -1 when there is none.
long long FirstFrameOf(const RunResult& run, std::size_t keysRead, unsigned ms);

// The row with its trailing blanks dropped.
std::string RowText(const TextShot& shot, int row);

// A city file of a few cities (in the file's layout).
std::string SmallCityFile();

// Pixel tests: whether some pixel of colour c lies within d pixels of (x, y);
// how many pixels of colour c lie in the rectangle.
bool Near(const GraphShot& shot, int x, int y, int c, int d = 1);
int CountIn(const GraphShot& shot, int c, int x1, int y1, int x2, int y2);

// A pixel's coordinates.
struct Xy {
  int x = 0, y = 0;
};
// How PointOnCircle makes a pixel of a point, as the program under test does.
enum class Rounding {
  // Each offset from the centre rounded to the nearest whole number, halves
  // to even (in long double), and added to the centre (whole numbers):
  // (cx + Round(r cos a), cy - Round(r sin a)), as the scenes that place
  // their bodies with the runtime's Round.
  OffsetsHalfEven,
  // Each coordinate rounded to the nearest whole number, halves away from
  // zero (in double): (lround(cx + r cos a), lround(cy - r sin a)).
  CoordinatesHalfAway,
};
// The pixel at `degrees` on the circle of radius r about (cx, cy), y
// downwards.
Xy PointOnCircle(long double cx, long double cy, long double r, long double degrees, Rounding rounding);

}  // namespace vt::testkit
