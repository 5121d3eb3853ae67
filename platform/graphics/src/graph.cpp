// Start and end of the graphics mode, the graph result and its texts, and the
// drawing state.
#include <algorithm>
#include <cstring>

#include "fonts.h"
#include "internal.h"

namespace vt {
namespace gfx {

// Sets only the stored background colour, not the screen's palette, so InitGraph writes palette
// entry 0 itself. The missingFile name is kept too.
void DrawState::ResetDrawing() {
  color = 15;
  bkColor = 0;
  lineStyle = SolidLn;
  linePattern = 0xFFFF;
  thickness = NormWidth;
  fillPattern = SolidFill;
  fillColor = 15;
  font = DefaultFont;
  direction = HorizDir;
  charSize = 1;
  hJustify = LeftText;
  vJustify = TopText;
  cpX = 0;
  cpY = 0;
}

DrawState& State() {
  static DrawState state;
  return state;
}

}  // namespace gfx

using gfx::State;

// On failure the code goes into both the graph result and driver, and mode stays as passed. On
// success both arguments report what was chosen.
void InitGraph(int& driver, int& mode, const String& driverPath) {
  auto& s = State();
  auto fail = [&](int code) {
    s.result = code;
    driver = code;
  };
  if (driver != Detect && driver != VGA) return fail(grInvalidDriver);
  if (driver == VGA && mode != VGAHi) return fail(grInvalidMode);

  // The driver directory may be written the DOS way ("\bp\bgi").
  std::string dir = driverPath;
  std::replace(dir.begin(), dir.end(), '\\', '/');
  // Loading comes before SetVideoMode, so a missing or bad font file fails without leaving the
  // text mode.
  int loaded = gfx::LoadDriverFiles(dir, s.missingFile);
  if (loaded != grOk) return fail(loaded);

  if (!SetVideoMode(VideoMode::Graphics)) return fail(grNotDetected);
  s.open = true;
  s.ResetDrawing();
  // ClearDevice does not reset the palette, so without this line a background set in an earlier
  // session would survive the restart.
  TheScreen().palette[0] = 0;
  ClearDevice();
  driver = VGA;
  mode = VGAHi;
  s.result = grOk;
}

// Reading clears the result, so a second call gives grOk and callers must keep the value.
// Successful drawing calls do not clear an earlier error.
int GraphResult() {
  int r = State().result;
  State().result = grOk;
  return r;
}

String GraphErrorMsg(int code) {
  // Falls back to the first font file when no name has been stored. The conditional yields a
  // temporary, which the const reference keeps alive until the function returns.
  const std::string& file = State().missingFile.empty() ? std::string(gfx::kFontFiles[0]) : State().missingFile;
  switch (code) {
    case grOk: return "No error";
    case grNoInitGraph: return "Graphics not installed (use InitGraph)";
    case grNotDetected: return "Graphics hardware not detected";
    case grFileNotFound: return "Device driver file not found (" + file + ")";
    case grInvalidDriver: return "Invalid device driver file (" + file + ")";
    case grNoLoadMem: return "Not enough memory to load driver";
    case grNoScanMem: return "Out of memory in scan fill";
    case grNoFloodMem: return "Out of memory in flood fill";
    case grFontNotFound: return "Font file not found (" + file + ")";
    case grNoFontMem: return "Not enough memory to load font";
    case grInvalidMode: return "Invalid graphics mode for selected driver";
    case grError: return "Graphics error";
    case grIOerror: return "Graphics I/O error";
    case grInvalidFont: return "Invalid font file (" + file + ")";
    case grInvalidFontNum: return "Invalid font number";
    default: return "Graphics error #" + std::to_string(code);
  }
}

void CloseGraph() {
  auto& s = State();
  // Makes a repeated call, or one without a successful InitGraph before it, do nothing.
  if (!s.open) return;
  s.open = false;
  SetVideoMode(VideoMode::Text);
}

int GetMaxX() { return gfx::kW - 1; }
int GetMaxY() { return gfx::kH - 1; }
int GetMaxColor() { return 15; }

void GetAspectRatio(std::uint16_t& xasp, std::uint16_t& yasp) {
  xasp = 10000;  // square pixels
  yasp = 10000;
}

// Fills with index 0, which shows as the background through palette entry 0. Colours and styles
// stay, but the current position returns to (0, 0).
void ClearDevice() {
  auto& screen = TheScreen();
  std::memset(screen.pixels.data(), 0, screen.pixels.size());
  State().cpX = 0;
  State().cpY = 0;
  screen.Touch();
}

// Remaps palette entry 0 instead of rewriting pixels, so everything already drawn with index 0
// changes colour too. Only the low four bits count: 17 selects 1.
void SetBkColor(int color) {
  State().bkColor = color & 15;
  TheScreen().palette[0] = static_cast<std::uint8_t>(color & 15);
  TheScreen().Touch();
}

int GetBkColor() { return State().bkColor; }

void SetColor(int color) { State().color = color & 15; }
int GetColor() { return State().color; }

void SetLineStyle(int style, std::uint16_t pattern, int thickness) {
  auto& s = State();
  static constexpr std::uint16_t kPatterns[] = {0xFFFF, 0x3333, 0x1E3F, 0x1F1F};
  // Checked before anything is stored, so a rejected call leaves the previous style whole.
  if (style < SolidLn || style > UserBitLn || (thickness != NormWidth && thickness != ThickWidth)) {
    s.result = grError;
    return;
  }
  s.lineStyle = style;
  // The caller's pattern counts only for UserBitLn. ThinLine reads it from the top bit, so 0x8000
  // lights steps 0, 16, 32 and so on.
  s.linePattern = style == UserBitLn ? pattern : kPatterns[style];
  s.thickness = thickness;
}

void SetFillStyle(int pattern, int color) {
  auto& s = State();
  if (pattern < EmptyFill || pattern > CloseDotFill) {
    s.result = grError;
    return;
  }
  s.fillPattern = pattern;
  s.fillColor = color & 15;
}

void SetTextStyle(int font, int direction, int charSize) {
  auto& s = State();
  if (font < DefaultFont || font > GothicFont) {
    s.result = grInvalidFontNum;
    return;
  }
  s.font = font;
  s.direction = direction == VertDir ? VertDir : HorizDir;
  // An odd size is clamped, not reported: 0 becomes 1 and 12 becomes 10.
  s.charSize = std::clamp(charSize, 1, 10);
}

void SetTextJustify(int horiz, int vert) {
  auto& s = State();
  if (horiz < LeftText || horiz > RightText || vert < BottomText || vert > TopText) {
    s.result = grError;
    return;
  }
  s.hJustify = horiz;
  s.vJustify = vert;
}

void PutPixel(int x, int y, int color) {
  gfx::Plot(x, y, color & 15);
  TheScreen().Touch();
}

// Off the screen the answer is 0, the same as for a background pixel.
int GetPixel(int x, int y) { return gfx::OnScreen(x, y) ? gfx::Pixels()[y * gfx::kW + x] : 0; }

void Line(int x1, int y1, int x2, int y2) {
  gfx::StyledLine(x1, y1, x2, y2);
  TheScreen().Touch();
}

void MoveTo(int x, int y) {
  State().cpX = x;
  State().cpY = y;
}

void MoveRel(int dx, int dy) { MoveTo(State().cpX + dx, State().cpY + dy); }

void LineTo(int x, int y) {
  auto& s = State();
  gfx::StyledLine(s.cpX, s.cpY, x, y);
  // Keeps the unclipped end, so the next segment starts from the true point even off the screen.
  s.cpX = x;
  s.cpY = y;
  TheScreen().Touch();
}

void LineRel(int dx, int dy) { LineTo(State().cpX + dx, State().cpY + dy); }

int GetX() { return State().cpX; }
int GetY() { return State().cpY; }

// Leaves the current position alone. Corners are plotted twice, harmlessly since pixels are
// overwritten: (10, 20) to (30, 40) covers 2 * 21 + 2 * 19 = 80 pixels with a thin solid line.
void Rectangle(int x1, int y1, int x2, int y2) {
  gfx::StyledLine(x1, y1, x2, y1);
  gfx::StyledLine(x2, y1, x2, y2);
  gfx::StyledLine(x2, y2, x1, y2);
  gfx::StyledLine(x1, y2, x1, y1);
  TheScreen().Touch();
}

}  // namespace vt
