// GraphKit: opening the graphics screen and its standard elements (the title
// frame of every scene, the one-line caption bar, styled text output), and the
// observer and star figures that many scenes draw.
#pragma once
#include <cstdint>
#include "vt/types.h"

namespace vt {

// Set by the start-up routines and kept until the next start-up.
extern std::int16_t ScreenDriver;     // driver passed to the start (0: autodetect)
extern std::int16_t ScreenMode;       // mode chosen by the platform
extern std::int16_t ScreenInitError;  // graph result of the last attempt (0: success)
extern std::int16_t ScreenMaxX;       // 639
extern std::int16_t ScreenMaxY;       // 479
extern std::int16_t ScreenMaxColor;   // 15

// Starts the graphics, looking for the driver files in the current directory.
// When they are not found, says so on the text screen, asks for a directory and
// tries again; any other failure ends the program with exit code 1, and so does
// the end of the input while the directory is asked for. Re-seeds the random
// generator and sets the screen globals.
void InitGraphics();
// The same, looking first in the directory "\bp\bgi".
void InitGraphicsBgiDir();

// Clears the screen, frames it with a thick rectangle and centres the title at
// the top in the given text style. Leaves the default font, justification
// left/top and the drawing colour color.
void DrawTitleFrame(std::int16_t font, std::int16_t direction, std::int16_t charSize,
                    std::int16_t color, const String& title);
// Clears and frames the screen, draws the title at (x, y) with the current
// justification, waits pauseMs milliseconds and sets the default font back.
void DrawTitleFrameAt(std::int16_t font, std::int16_t direction, std::int16_t charSize,
                      std::int16_t color, std::int16_t x, std::int16_t y, const String& title,
                      std::uint16_t pauseMs);

// A 16-row caption bar from (2, y) to (ScreenMaxX - 2, y + 15) in backColor,
// the message in textColor centred on x = 320. It stays on the screen.
void ShowMessageBar(std::int16_t y, std::int16_t backColor, std::int16_t textColor,
                    const String& message);
// The same, then waits for one key (dropped) and paints the bar black.
void ShowMessageBarWait(std::int16_t y, std::int16_t backColor, std::int16_t textColor,
                        const String& message);

// Text in the given style at (x, y) with the current justification; then the
// default font and colour 15.
void OutTextStyled(std::int16_t font, std::int16_t direction, std::int16_t charSize,
                   std::int16_t color, std::int16_t x, std::int16_t y, const String& text);
// Default-font text centred on (x, y), then justification left/top, colour 15.
void OutTextCentered(std::int16_t color, std::int16_t x, std::int16_t y, const String& text);
// As OutTextCentered, character size 2.
void OutTextCenteredLarge(std::int16_t color, std::int16_t x, std::int16_t y, const String& text);
// Default-font text starting at x, centred vertically on y.
void OutTextLeft(std::int16_t color, std::int16_t x, std::int16_t y, const String& text);
// Default-font text ending at x, centred vertically on y.
void OutTextRight(std::int16_t color, std::int16_t x, std::int16_t y, const String& text);

// Drawing colour := color; fill style solid in fillColor.
void SetDrawColors(std::int16_t color, std::int16_t fillColor);

// What an observer figure has besides its leg, foot, body, arm and head.
struct ObserverFigure {
  bool secondArm = false;  // a second arm mirroring the first, up to the right
  bool eye = true;         // the eye on the left side of the head
};
// A stick figure with its feet at (x, y), facing left and pointing at the sky,
// about size pixels tall.
void DrawObserver(std::int16_t x, std::int16_t y, std::uint16_t size, std::int16_t color,
                  const ObserverFigure& figure = {});

// A filled ten-vertex star centred on (x, y): vertices at odd multiples of 36
// degrees at radius r1, at even multiples at r2. radPerDegree turns the
// vertices' angles into radians (a program may hold pi/180 in another format).
// With WhenWhollyOnScreen a star whose box the screen edge cuts is drawn as its
// outline alone: its flood fill would leak out through the missing edge.
enum class StarFill { Filled, WhenWhollyOnScreen };
void DrawStar(std::int16_t x, std::int16_t y, std::int16_t r1, std::int16_t r2, std::int16_t color,
              StarFill fill = StarFill::Filled, Extended radPerDegree = kRadPerDegree);

// The small upright five-pointed star (midnight on the day timeline, the
// reference star of the day-length animation), filled, centred at (x, y): its
// points at outerRadius at 0, 72, 144, 216 and 288 degrees (counter-clockwise
// from the right), the notches between them at innerRadius. It is the
// ten-vertex star with the notches as its odd vertices.
void DrawUprightStar(int x, int y, int innerRadius, int outerRadius, int color);

}  // namespace vt
