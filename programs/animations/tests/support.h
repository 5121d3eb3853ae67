// What the animation programs' tests share beside the test kit: the pictures
// of the bodies the scenes move, and finding them on a saved screen; the
// tables of the captions that stand while the animations run.
#pragma once
#include <cstddef>
#include <string>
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

// A program's key script for reading the captions that stand while its
// animations run: keys[i] is the i-th key the program reads (with its hold,
// if any); ending follows the last of them and must let the program run past
// the last frame that a table reads, and then end.
struct StageScript {
  std::string program;
  std::vector<std::string> keys;
  std::string ending;
};
// A row of a program's table of captions: a stage of its animation, where it
// stands (the key reads before it, and the frame of that stretch, counted
// from 0 in its delays, at which the stage starts) and the caption bar whose
// top row is y that it shows. A stage without frames, whose caption is read
// at the key wait that ends its stretch, has the frame kAtWait. The bar's
// text may have the blanks round it that the program writes.
struct StageCaption {
  std::string stage;
  std::size_t keysRead = 0;
  std::size_t frame = 0;
  Bar bar;
  int y = 462;
};
inline constexpr std::size_t kAtWait = static_cast<std::size_t>(-1);
// The run of the script as it stands, in whose trace the frames are counted.
RunResult RunStages(const StageScript& script);
// Runs the script again with a {snap} at the end of the first frame of each
// row's stage (its time taken from the reference run's delays) and expects
// each row's bar on the screen saved there; the snaps must leave the run's
// delays as they were.
void ExpectStageCaptions(const StageScript& script, const RunResult& reference,
                         const std::vector<StageCaption>& rows);

}  // namespace animtest
