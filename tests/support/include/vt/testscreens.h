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
// Whether the program switched to graphics at some point (the trace).
bool EnteredGraphics(const RunResult& run);
// Whether the last screen saved is the text screen of the farewell box.
bool EndsWithFarewell(const RunResult& run);

// Every delay of the run, in ms, in order (the backend's trace).
std::vector<unsigned> Delays(const RunResult& run);
// How many delays of exactly ms there were.
int CountDelays(const RunResult& run, unsigned ms);

// The row with its trailing blanks dropped.
std::string RowText(const TextShot& shot, int row);

// A city file of a few cities (in the file's layout).
std::string SmallCityFile();

// Pixel tests: whether some pixel of colour c lies within d pixels of (x, y);
// how many pixels of colour c lie in the rectangle.
bool Near(const GraphShot& shot, int x, int y, int c, int d = 1);
int CountIn(const GraphShot& shot, int c, int x1, int y1, int x2, int y2);

}  // namespace vt::testkit
