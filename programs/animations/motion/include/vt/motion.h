// What the explanatory animations of clocks and orbits share: the moving
// sprite (a body whose picture is made once in the screen's corner and which
// moves over the drawing by putting back the square it covered), the filled
// discs they draw, the small Sun of the orbit scenes, the reduction of an
// angle to one turn and the text menu of scenes that opens TwoClock, OrbLaws
// and Aspects.
#pragma once
#include <functional>
#include <vector>
#include "vt/anglemath.h"
#include "vt/graph.h"
#include "vt/types.h"

namespace vt::motion {

// ---------------------------------------------------------------------------
// Moving sprites

// A body of a square picture, 2 * half + 1 pixels a side, centred on its
// place. The buffers are the scene's: made when the scene starts and given
// back with the Sprite when it ends.
struct Sprite {
  int half = 0;
  ImageBuffer picture;  // the body as drawn in the corner
  ImageBuffer under;    // the screen square the body covers
  int x = 0, y = 0;     // the centre of its last place
  bool placed = false;  // false until the first MoveSprite
};

// Makes the picture in the top-left corner: saves the corner square as the
// under-square, calls draw (which draws the body centred on (half, half)) and
// saves the square again as the picture. The corner keeps the drawing.
void MakeSpritePicture(Sprite& sprite, int half, const std::function<void()>& draw);
// Paints the corner back with a colour-0 disc of radius half at (half, half)
// (the programs that draw round bodies clear the corner so).
void ClearSpriteCorner(int half);

// Moves the body to the centre (x, y). The first time it saves the square
// about (x, y) and puts the picture there. Later it puts the saved square back
// at the last place, calls between with that place (a trace, a sector), saves
// the square about (x, y) and puts the picture on it.
using BetweenMoves = std::function<void(int lastX, int lastY)>;
void MoveSprite(Sprite& sprite, int x, int y, const BetweenMoves& between = {});
// MoveSprite with a line from the last place to the new one in traceColor
// (the orbit traced behind a planet).
void MoveSpriteTracing(Sprite& sprite, int x, int y, int traceColor);

// ---------------------------------------------------------------------------
// Figures

// A disc of radius r filled and outlined in color (solid fill, whole slice).
void FilledDisc(int x, int y, int r, int color);

// The small Sun of the orbit scenes: a yellow disc of radius 9 at (x, y) and
// "SOL" in red in the small font at (x - 8, y - 6). Leaves colour 4 and the
// small font (font 2, size 4) set.
void DrawSmallSunDisc(int x, int y);

// ---------------------------------------------------------------------------
// Angles

// degrees brought into (0, 360] by whole turns, in one step: the value that
// subtracting 360 while it is above 360, then adding 360 while it is at most
// 0, ends on (vt::ReducePeriod).
inline Extended TurnAboveZero(Extended degrees) { return ReducePeriod(degrees, 360, PeriodSteps::AboveZero); }

// ---------------------------------------------------------------------------
// The text menu of scenes

// A menu screen: the whole screen cleared in screenBack, row 1 red with the
// header, three line ends, the items in white on green (one a row, then one
// empty line; nothing when there are none) and the prompt in white on black.
struct TextMenu {
  int screenBack = 1;
  String header;              // with its leading blanks
  std::vector<String> items;  // may be empty
  String prompt;              // with its leading blanks
};

// Draws the menu and reads one key without echo, upper-cased.
char ShowTextMenu(const TextMenu& menu);
// The menu loop: draws the menu, reads a key and hands it to onKey, again and
// again; "/" shows the farewell box and ends the program with exit code 0.
// onKey draws its scene (or nothing: the menu is drawn again).
[[noreturn]] void RunTextMenu(const TextMenu& menu, const std::function<void(char key)>& onKey);

}  // namespace vt::motion
