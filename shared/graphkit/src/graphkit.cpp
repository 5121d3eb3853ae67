/*
 * Starts the graphics device and draws the pieces that scenes share, through the calls of
 * vt/graph.h. A start routine has to succeed before the rest is used: the caption bar and the
 * star's edge test read ScreenMaxX or ScreenMaxY, which stay 0 until then. The drawing routines
 * work on the device's current colour, fill, text style and justification, and most put back only
 * part of them. A caller therefore has to know what each one leaves set.
 */
#include "vt/graphkit.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "vt/backend.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/headless.h"
#include "vt/numbers.h"
#include "vt/runtime.h"

namespace vt {

std::int16_t ScreenDriver = 0;
std::int16_t ScreenMode = 0;
// 0 is also the success code, so before the first start it doesn't mean that the graphics are
// running.
std::int16_t ScreenInitError = 0;
std::int16_t ScreenMaxX = 0;
std::int16_t ScreenMaxY = 0;
std::int16_t ScreenMaxColor = 0;

namespace {


// True when no typed line can come any more: on the headless backend, the key
// script holds no line end. (On a real keyboard the input never ends; closing
// the window is the break key.)
bool InputHasNoLineLeft() {
  if (!headless::Active()) return false;
  const std::string keys = headless::RemainingKeys();
  return keys.find("{Enter}") == std::string::npos && keys.find("{#13}") == std::string::npos;
}

// Loops until a start succeeds. Only grFileNotFound leads to another attempt, and the typed
// directory then replaces bgiDriverPath for the next pass. The screen globals are filled in after
// the loop, when there is a device to ask.
void StartGraphics(String bgiDriverPath) {
  SetDirectVideo(false);
  do {
    // Reset on every pass, because the driver is written back after InitGraph and a retry would
    // otherwise ask for that value instead of autodetection.
    ScreenDriver = 0;
    int driver = ScreenDriver;
    int mode = ScreenMode;
    InitGraph(driver, mode, bgiDriverPath);
    ScreenDriver = static_cast<std::int16_t>(driver);
    ScreenMode = static_cast<std::int16_t>(mode);
    // Read once and kept, so that the message, the tests and the loop condition all judge the same
    // result.
    ScreenInitError = static_cast<std::int16_t>(GraphResult());
    if (ScreenInitError != grOk) {
      const String message = "Graphics error: " + GraphErrorMsg(ScreenInitError);
      WriteLn(message);
      // The program ends here: the error stream gets the reason too, since the
      // screen that shows it goes away with the program, and so does a message
      // box over the window, which the program waits for.
      auto endWith = [&] {
        std::cerr << message << std::endl;
        backend::ShowStartFailure(Cp850ToUtf8(message));
        Halt(1);
      };
      if (ScreenInitError != grFileNotFound) endWith();
      WriteLn("Enter full path to BGI driver or type <Ctrl-Break> to quit:");
      // Asking again when no answer can come would loop for ever.
      if (InputHasNoLineLeft()) endWith();
      bgiDriverPath = ReadLn(255);
      WriteLn();
    }
  } while (ScreenInitError != grOk);
  Randomize();
  ScreenMaxColor = static_cast<std::int16_t>(GetMaxColor());
  ScreenMaxX = static_cast<std::int16_t>(GetMaxX());
  ScreenMaxY = static_cast<std::int16_t>(GetMaxY());
}

// Clears the screen and draws the thick frame along its edges.
void ClearAndFrame(std::int16_t color) {
  const int maxX = GetMaxX();
  const int maxY = GetMaxY();
  ClearDevice();
  SetColor(color);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Rectangle(0, 0, maxX, maxY);
  // Back to normal width, or the lines a scene draws next would be thick too. The colour stays
  // set, and the title is then drawn in it.
  SetLineStyle(SolidLn, 0, NormWidth);
}

// Expects left/top justification, since the text position worked out here is the top left corner
// of the message.
void DrawBar(std::int16_t y, std::int16_t backColor, std::int16_t textColor, const String& message) {
  SetFillStyle(SolidFill, backColor);
  SetColor(textColor);
  SetTextStyle(DefaultFont, HorizDir, 1);
  // Starting at column 2 and ending 2 short of the right edge keeps the bar off the thick sides of
  // the frame.
  Bar(2, y, ScreenMaxX - 2, y + 15);
  const long halfLength = static_cast<long>(message.size()) / 2;
  // A default-font character is 8 pixels wide, so half the length times 8 is the shift to the
  // left. Four characters start at 304 and span 304 to 335. Five also start at 304, because the
  // half is rounded down, and so sit 4 pixels further right. The 4 rows added to y centre the
  // 8-row text in the 16-row bar.
  OutTextXY(static_cast<int>(320 - 8 * halfLength), y + 4, message);
}

// Default-font text in the given justification, then the state the other
// routines expect: default font, left/top, colour 15.
void OutTextJustified(int charSize, int horiz, std::int16_t color, std::int16_t x, std::int16_t y,
                      const String& text) {
  SetTextStyle(DefaultFont, HorizDir, charSize);
  SetTextJustify(horiz, CenterText);
  SetColor(color);
  OutTextXY(x, y, text);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  SetColor(White);
}

}  // namespace

void InitGraphics() { StartGraphics(""); }

void InitGraphicsBgiDir() { StartGraphics("\\bp\\bgi"); }

void DrawTitleFrame(std::int16_t font, std::int16_t direction, std::int16_t charSize,
                    std::int16_t color, const String& title) {
  ClearAndFrame(color);
  SetTextStyle(font, direction, charSize);
  SetTextJustify(CenterText, TopText);
  OutTextXY(GetMaxX() / 2, 0, title);
  SetTextJustify(LeftText, TopText);
  SetTextStyle(DefaultFont, HorizDir, 1);
}

void DrawTitleFrameAt(std::int16_t font, std::int16_t direction, std::int16_t charSize,
                      std::int16_t color, std::int16_t x, std::int16_t y, const String& title,
                      std::uint16_t pauseMs) {
  ClearAndFrame(color);
  SetTextStyle(font, direction, charSize);
  OutTextXY(x, y, title);
  Delay(pauseMs);
  SetTextStyle(DefaultFont, HorizDir, 1);
}

void ShowMessageBar(std::int16_t y, std::int16_t backColor, std::int16_t textColor,
                    const String& message) {
  DrawBar(y, backColor, textColor, message);
}

void ShowMessageBarWait(std::int16_t y, std::int16_t backColor, std::int16_t textColor,
                        const String& message) {
  DrawBar(y, backColor, textColor, message);
  ReadKey();
  // What was under the bar is not restored, and the fill style stays solid black afterwards.
  SetFillStyle(SolidFill, Black);
  Bar(2, y, ScreenMaxX - 2, y + 15);
}

void OutTextStyled(std::int16_t font, std::int16_t direction, std::int16_t charSize,
                   std::int16_t color, std::int16_t x, std::int16_t y, const String& text) {
  SetTextStyle(font, direction, charSize);
  SetColor(color);
  OutTextXY(x, y, text);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(White);
}

void OutTextCentered(std::int16_t color, std::int16_t x, std::int16_t y, const String& text) {
  OutTextJustified(1, CenterText, color, x, y, text);
}

void OutTextCenteredLarge(std::int16_t color, std::int16_t x, std::int16_t y, const String& text) {
  OutTextJustified(2, CenterText, color, x, y, text);
}

void OutTextLeft(std::int16_t color, std::int16_t x, std::int16_t y, const String& text) {
  OutTextJustified(1, LeftText, color, x, y, text);
}

void OutTextRight(std::int16_t color, std::int16_t x, std::int16_t y, const String& text) {
  OutTextJustified(1, RightText, color, x, y, text);
}

void SetDrawColors(std::int16_t color, std::int16_t fillColor) {
  SetColor(color);
  SetFillStyle(SolidFill, fillColor);
}

void DrawObserver(std::int16_t x, std::int16_t y, std::uint16_t size, std::int16_t color,
                  const ObserverFigure& figure) {
  // Size 60 gives h = 20 and w = 10: the body spans y - 20 to y - 40, and the head, centred at y -
  // 50 with radius 10, reaches y - 60. The cast keeps the fraction for Round; integer division
  // would drop it.
  const long h = Round(static_cast<Extended>(size) / 3);
  const long w = Round(static_cast<Extended>(size) / 6);
  SetColor(color);
  Line(x, y, x, y - h);                                     // leg
  Line(x, y, x - Round(static_cast<Extended>(w) / 3), y);   // foot
  Line(x - w, y - h, x + w, y - h);                         // base of the body
  Line(x - w, y - h, x, y - 2 * h);                         // body
  Line(x + w, y - h, x, y - 2 * h);
  Line(x, y - Round(1.7L * h), x - Round(1.5L * w), y - 2 * h);  // arm
  if (figure.secondArm) Line(x, y - Round(1.7L * h), x + Round(1.5L * w), y - 2 * h);
  Circle(x, y - 5 * w, w);                                  // head
  if (figure.eye) Circle(x - Round(static_cast<Extended>(w) / 2), y - 5 * w, 1);
}

void DrawStar(std::int16_t x, std::int16_t y, std::int16_t r1, std::int16_t r2, std::int16_t color, StarFill fill,
              Extended radPerDegree) {
  SetColor(color);
  SetFillStyle(SolidFill, color);
  long prevX = 0;
  long prevY = 0;
  // Eleven steps for ten vertices: step 0 only sets the starting point, and step 10, at 360
  // degrees, returns to it and closes the outline that the flood fill needs.
  for (int i = 0; i <= 10; ++i) {
    const Extended a = i * 36 * radPerDegree;
    const Extended r = (i % 2 == 1) ? r1 : r2;
    const long vx = x + Round(r * std::cos(a));
    // Subtracted because screen rows grow downwards while the angles run counter-clockwise.
    const long vy = y - Round(r * std::sin(a));
    if (i > 0) Line(prevX, prevY, vx, vy);
    prevX = vx;
    prevY = vy;
  }
  // Either radius may be the larger one; DrawUprightStar passes the smaller first.
  const int r = std::max(r1, r2);
  const bool whole = x - r >= 0 && y - r >= 0 && x + r <= ScreenMaxX && y + r <= ScreenMaxY;
  // The fill spreads from the centre up to pixels of the outline's own colour. With x = 635 and r
  // = 10 the box reaches 645, past 639, so WhenWhollyOnScreen leaves the outline empty.
  if (fill == StarFill::Filled || whole) FloodFill(x, y, color);
}

// Positions and radii have to fit in 16 bits, as they are narrowed for DrawStar.
void DrawUprightStar(int x, int y, int innerRadius, int outerRadius, int color) {
  DrawStar(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(innerRadius),
           static_cast<std::int16_t>(outerRadius), static_cast<std::int16_t>(color));
}

}  // namespace vt
