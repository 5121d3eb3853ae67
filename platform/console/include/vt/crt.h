// The text screen, keyboard and delay.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>
#include "vt/types.h"
#include "vt/real48.h"

namespace vt {

// Text colours (0..15) and the current attribute.
enum : int { Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGray, DarkGray,
             LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White };

void Window(int x1, int y1, int x2, int y2);  // 1-based, absolute; cursor to (1, 1)
void ClrScr();
void ClrEol();
void DelLine();
void InsLine();
void GotoXY(int x, int y);  // relative to the window; ignored when outside it
int WhereX();
int WhereY();
void TextColor(int c);       // 0..15 (above 15: the low four bits, blinking)
void TextBackground(int c);  // kept modulo 8
std::uint8_t TextAttr();
void SetTextAttr(std::uint8_t attr);
// When off, text also goes through the video BIOS, so it shows in graphics mode.
void SetDirectVideo(bool on);
bool DirectVideo();

// Writes text at the cursor in the current colours, wrapping at the window's
// right edge and scrolling the window at its bottom; '\r' and '\n' as a line
// end does ("\r\n" or "\n" both go to column 1 of the next row), 7 beeps, 8
// moves back.
void Write(std::string_view text);
void WriteLn(std::string_view text = {});

// The keyboard. A key without a character gives 0 and, at the next read, its
// scan code.
bool KeyPressed();
char ReadKey();

// Reads a line with echo; Backspace erases, Enter ends (not echoed as text: the
// cursor goes to the next line, as the platform's line input does). The line
// editor takes up to 126 characters (or maxLen, when that is more) and the
// first maxLen of them are kept, as a Read into a shorter string keeps them.
String ReadLn(int maxLen = 255);

// Reads the listed numbers as the platform's Read does: blanks and line ends
// before each number are skipped, so a line with fewer numbers than asked (or
// an empty one) is followed by the next typed line; whatever follows the last
// number on its line is dropped. Text that is not a number is refused: every
// line typed for the entry is erased, the values keep what they had, and the
// entry is read again at the same place; nothing else of the screen changes.
void ReadNumbers(std::initializer_list<Extended*> values);
void ReadNumbers(std::initializer_list<long*> values);
// The same, where a number that accept refuses is refused like text that is
// no number (the entry is taken off the screen and read again).
void ReadNumbers(std::initializer_list<Extended*> values, const std::function<bool(Extended)>& accept);
// The same, where accept sees the whole entry (every number of it, in order)
// once all of them are read: for values that only make sense together, such
// as degrees, minutes and seconds.
void ReadNumbers(std::initializer_list<Extended*> values,
                 const std::function<bool(const std::vector<Extended>&)>& accept);
// One number into a 6-byte real; a number beyond its range is refused too, and
// so is one that accept (when given) refuses.
void ReadNumber(Real48& value, const std::function<bool(Extended)>& accept = {});

// Waits ms milliseconds. The count is the platform's 16-bit word: a larger
// count (or a negative one passed in) is cut to its low 16 bits.
void Delay(unsigned ms);

// Scan codes of the keys the programs use (second read after a 0).
namespace scan {
constexpr char F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
constexpr char Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83;
}  // namespace scan

}  // namespace vt
