// What the drawing operations share inside the graphics library: the drawing
// state, clipped pixel access, the styled line, fill rows and conic outlines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vt/graph.h"
#include "vt/screen.h"

namespace vt::gfx {

constexpr int kW = kGraphWidth;
constexpr int kH = kGraphHeight;

// The one drawing state of the process, as InitGraph resets it.
struct DrawState {
  bool open = false;  // between a successful InitGraph and CloseGraph
  int result = grOk;
  std::string missingFile;  // the file named by the "not found" message

  int color = 15;
  int bkColor = 0;
  int lineStyle = SolidLn;
  std::uint16_t linePattern = 0xFFFF;  // the 16-bit pattern in force
  int thickness = NormWidth;
  int fillPattern = SolidFill;
  int fillColor = 15;
  int font = DefaultFont;
  int direction = HorizDir;
  int charSize = 1;
  int hJustify = LeftText;
  int vJustify = TopText;
  int cpX = 0;
  int cpY = 0;

  void ResetDrawing();  // everything but open/result to the start values
};
DrawState& State();

inline bool OnScreen(long long x, long long y) { return x >= 0 && y >= 0 && x < kW && y < kH; }
inline std::uint8_t* Pixels() { return TheScreen().pixels.data(); }
inline void Plot(long long x, long long y, int c) {
  if (OnScreen(x, y)) Pixels()[y * kW + x] = static_cast<std::uint8_t>(c);
}

// The 8x8 bitmap of a fill pattern (row y & 7, bit 7 - (x & 7)).
const std::uint8_t* FillBits(int pattern);
// Fills x1..x2 of row y in the current fill style (clipped); set bits take
// the fill colour and clear bits colour 0.
void FillRow(long long x1, long long x2, long long y);

// A straight line in the current colour, style and thickness (clipped).
void StyledLine(long long x1, long long y1, long long x2, long long y2);
// A one-pixel line in colour c with a 16-bit on/off pattern (clipped).
void ThinLine(long long x1, long long y1, long long x2, long long y2, int c, std::uint16_t pattern);

// The points of an ellipse's first quadrant (dx >= 0, dy >= 0, dy upward),
// from (0, ry) to (rx, 0), 8-connected.
struct QPoint {
  int x, y;
};
void EllipseQuadrant(int rx, int ry, std::vector<QPoint>& out);

// A counter-clockwise range of whole degrees, normalised: start in 0..359,
// span 0..360 (360 is a full turn).
struct AngleRange {
  int start = 0;
  int span = 360;
  bool Full() const { return span >= 360; }
};
AngleRange MakeRange(int startAngle, int endAngle);

}  // namespace vt::gfx
