/*
 * Draws discs as full pie slices; the Sun's label colour is set after its disc, because FilledDisc
 * changes the colour.
 */
#include "vt/graph.h"
#include "vt/motion.h"

namespace vt::motion {

void FilledDisc(int x, int y, int r, int color) {
  SetFillStyle(SolidFill, color);
  SetColor(color);
  PieSlice(x, y, 0, 360, r);
}

void DrawSmallSunDisc(int x, int y) {
  FilledDisc(x, y, 9, 14);
  SetColor(4);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(x - 8, y - 6, "SOL");
}

}  // namespace vt::motion
