// What the animation programs' tests share beside the test kit: the pictures
// of the bodies the scenes move, and finding them on a saved screen.
#pragma once
#include <utility>
#include <vector>

#include "vt/testfixtures.h"
#include "vt/testkit.h"
#include "vt/testscreens.h"

namespace animtest {

using namespace vt::testkit;

// A square picture of colour indices, side pixels a side, row by row.
struct Picture {
  int side = 0;
  std::vector<int> pixels;
};
// A disc as the programs draw their bodies (FilledDisc of radius r in color)
// on black, in its square of side 2r + 1.
Picture DiscPicture(int r, int color);
// The centres of the places where the picture stands, pixel for pixel.
std::vector<std::pair<int, int>> FindPicture(const GraphShot& shot, const Picture& picture);
// The square of that side centred on (x, y).
Picture SquareAt(const GraphShot& shot, int x, int y, int side);

}  // namespace animtest
