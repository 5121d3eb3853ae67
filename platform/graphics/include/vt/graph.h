// The 640x480, 16-colour drawing layer. The operations keep the names and the
// argument orders the programs use; they draw into TheScreen().pixels only.
#pragma once
#include <cstdint>
#include <vector>
#include "vt/types.h"

namespace vt {

// Graph results.
enum : int { grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3,
             grInvalidDriver = -4, grNoLoadMem = -5, grNoScanMem = -6, grNoFloodMem = -7,
             grFontNotFound = -8, grNoFontMem = -9, grInvalidMode = -10, grError = -11,
             grIOerror = -12, grInvalidFont = -13, grInvalidFontNum = -14 };
enum : int { Detect = 0, VGA = 9, VGAHi = 2 };
// Line styles and widths.
enum : int { SolidLn = 0, DottedLn = 1, CenterLn = 2, DashedLn = 3, UserBitLn = 4 };
enum : int { NormWidth = 1, ThickWidth = 3 };
// Fill patterns.
enum : int { EmptyFill = 0, SolidFill = 1, LineFill = 2, LtSlashFill = 3, SlashFill = 4,
             BkSlashFill = 5, LtBkSlashFill = 6, HatchFill = 7, XHatchFill = 8,
             InterleaveFill = 9, WideDotFill = 10, CloseDotFill = 11 };
// Fonts, directions and justification.
enum : int { DefaultFont = 0, TriplexFont = 1, SmallFont = 2, SansSerifFont = 3, GothicFont = 4 };
enum : int { HorizDir = 0, VertDir = 1 };
enum : int { LeftText = 0, CenterText = 1, RightText = 2 };
enum : int { BottomText = 0, TopText = 2 };
// PutImage operations.
enum : int { NormalPut = 0, CopyPut = 0, XORPut = 1, OrPut = 2, AndPut = 3, NotPut = 4 };

// Start and end. InitGraph looks for the font files in driverPath and then in
// the current directory; GraphResult gives grFileNotFound (-3) when they are
// not there and grNotDetected when the display cannot be opened.
// driverPath may be written with backslashes ("\bp\bgi"); empty is the current
// directory. On success driver = VGA, mode = VGAHi, the screen is cleared and
// the state is reset: colour 15, background 0, solid thin lines, solid fill
// in 15, font 0 size 1 left and top justified, position (0, 0). On failure
// driver = the (negative) result and the video mode is left as it was.
void InitGraph(int& driver, int& mode, const String& driverPath);
int GraphResult();  // the last result; reading it resets it to grOk
String GraphErrorMsg(int code);  // the text without "Graphics error: "
void CloseGraph();  // back to the text mode (only after a successful InitGraph)
int GetMaxX();
int GetMaxY();
int GetMaxColor();
void GetAspectRatio(std::uint16_t& xasp, std::uint16_t& yasp);
void ClearDevice();
void SetBkColor(int color);
int GetBkColor();

// State.
void SetColor(int color);
int GetColor();
void SetLineStyle(int style, std::uint16_t pattern, int thickness);
void SetFillStyle(int pattern, int color);
// Fonts 1 to 4 at sizes 1..10 (4 is the stroked fonts' natural size); text is
// drawn horizontally whatever the direction.
void SetTextStyle(int font, int direction, int charSize);
// The text's box (the cells of font 0; from the baseline to the top of the
// accents over the capitals of a stroked font) is placed with its left edge, centre or right edge on x and its top,
// middle or bottom on y.
void SetTextJustify(int horiz, int vert);

// Figures. Angles are whole degrees counter-clockwise from +x: an arc runs
// from start to end, through 0 when start is larger; equal angles are no
// wedge (an arc draws one point, a slice its radius) and a difference of a
// multiple of 360 is a full turn. Radii are taken as 16-bit words. Outlines
// take the thickness; only straight lines take the dotted style.
void PutPixel(int x, int y, int color);
int GetPixel(int x, int y);
void Line(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
void LineTo(int x, int y);
void LineRel(int dx, int dy);
int GetX();
int GetY();
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int radius);
void Arc(int x, int y, int startAngle, int endAngle, int radius);
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void FillEllipse(int x, int y, int xRadius, int yRadius);
void PieSlice(int x, int y, int startAngle, int endAngle, int radius);
void Sector(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void FloodFill(int x, int y, int border);

// Text.
void OutTextXY(int x, int y, const String& text);
void OutText(const String& text);
int TextWidth(const String& text);
int TextHeight(const String& text);

// Sprites. The buffer holds the rectangle's width and height (16-bit little
// endian) and then its pixels: ImageSize = 4 + width * height. Pixels off the
// screen are saved as 0 and never put back.
using ImageBuffer = std::vector<std::uint8_t>;
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer);
void PutImage(int x, int y, const ImageBuffer& buffer, int op);

}  // namespace vt
