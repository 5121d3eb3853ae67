// Helpers of the animation programs' tests: running a program headless,
// telling at which animation frame each caption came, and finding a sprite's
// picture on a saved screen.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "vt/testkit.h"
#include "vt/testscreens.h"

namespace motiontest {

using vt::testkit::Bar;
using vt::testkit::Captions;
using vt::testkit::CountDelays;
using vt::testkit::CountIn;
using vt::testkit::GraphShot;
using vt::testkit::Near;
using vt::testkit::ReadBar;
using vt::testkit::ReadText;
using vt::testkit::RowText;
using vt::testkit::RunKeys;
using vt::testkit::RunOptions;
using vt::testkit::RunResult;
using vt::testkit::Shot;
using vt::testkit::ShotAtCaption;
using vt::testkit::TextShot;


// A key script of n copies of key.
std::string Repeat(const std::string& key, int n);

// A caption shown at a key wait, with the number of animation frames (delays
// of the frame's length) that had passed when it was shown, and its screen.
struct CaptionAt {
  Bar bar;
  int frame = 0;
  const GraphShot* shot = nullptr;
};
std::vector<CaptionAt> CaptionFrames(const RunResult& run, unsigned frameMs);
// The frames at which the caption with this text was shown.
std::vector<int> FramesOf(const std::vector<CaptionAt>& captions, const std::string& text);

// The screens saved with {snap} (not at a key wait), in order.
std::vector<const GraphShot*> SnapShots(const RunResult& run);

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

}  // namespace motiontest
