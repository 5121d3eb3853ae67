// The moving sprite, the discs and the small Sun of the motion library, drawn
// in-process on the headless screen.
#include <gtest/gtest.h>

#include <vector>

#include "vt/graph.h"
#include "vt/motion.h"
#include "vt/screen.h"

namespace {

using namespace vt;

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
  }
  void TearDown() override { CloseGraph(); }
  static int At(int x, int y) { return TheScreen().Pixel(x, y); }
  // A striped background, so that what a sprite covers is not all one colour.
  static void Stripes() {
    for (int y = 100; y < 200; ++y) {
      SetColor(y % 3 + 1);
      Line(100, y, 300, y);
    }
  }
};

TEST_F(SpriteTest, PictureIsMadeInTheCornerAndTheCornerClearedAfter) {
  motion::Sprite s;
  motion::MakeSpritePicture(s, 3, [] { motion::FilledDisc(3, 3, 3, 2); });
  EXPECT_EQ(s.picture.size(), ImageSize(0, 0, 6, 6));
  EXPECT_EQ(s.under.size(), ImageSize(0, 0, 6, 6));
  EXPECT_EQ(At(3, 3), 2);
  EXPECT_EQ(At(0, 0), 0);  // the disc leaves the square's corners
  motion::ClearSpriteCorner(3);
  for (int y = 0; y <= 6; ++y)
    for (int x = 0; x <= 6; ++x) EXPECT_EQ(At(x, y), 0) << x << "," << y;
  // The picture kept the disc.
  PutImage(50, 50, s.picture, CopyPut);
  EXPECT_EQ(At(53, 53), 2);
  EXPECT_EQ(At(50, 50), 0);
}

TEST_F(SpriteTest, MovingPutsBackWhatTheBodyCoveredAndTracesBetween) {
  Stripes();
  std::vector<int> before;
  for (int y = 140; y <= 160; ++y)
    for (int x = 140; x <= 160; ++x) before.push_back(At(x, y));

  motion::Sprite s;
  motion::MakeSpritePicture(s, 6, [] { motion::FilledDisc(6, 6, 6, 15); });
  int calls = 0, seenX = 0, seenY = 0;
  motion::MoveSprite(s, 150, 150, [&](int x, int y) { ++calls; });
  EXPECT_EQ(calls, 0);  // nothing to put back the first time
  EXPECT_EQ(At(150, 150), 15);
  EXPECT_EQ(At(144, 144), 0);  // the picture's black corner is put too

  motion::MoveSprite(s, 250, 120, [&](int x, int y) {
    ++calls;
    seenX = x;
    seenY = y;
    // The old place is already clean when the callback draws.
    EXPECT_EQ(At(150, 150), before[10 * 21 + 10]);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenX, 150);
  EXPECT_EQ(seenY, 150);
  EXPECT_EQ(s.x, 250);
  EXPECT_EQ(s.y, 120);
  EXPECT_EQ(At(250, 120), 15);
  std::vector<int> after;
  for (int y = 140; y <= 160; ++y)
    for (int x = 140; x <= 160; ++x) after.push_back(At(x, y));
  EXPECT_EQ(after, before);
}

TEST_F(SpriteTest, TracingLeavesTheLineUnderTheNextMove) {
  motion::Sprite s;
  motion::MakeSpritePicture(s, 3, [] { motion::FilledDisc(3, 3, 3, 9); });
  motion::MoveSpriteTracing(s, 100, 100, 9);
  motion::MoveSpriteTracing(s, 140, 100, 9);
  motion::MoveSpriteTracing(s, 180, 100, 9);
  // The trace from the first place to the second survives the sprite's
  // passage: it was drawn before the square at the second place was saved.
  for (int x = 104; x <= 176; ++x) EXPECT_EQ(At(x, 100), 9) << x;
  EXPECT_EQ(At(100, 100), 9);  // where the sprite started: the trace's end
  EXPECT_EQ(At(100, 97), 0);   // and no disc left there
}

TEST_F(SpriteTest, SmallSunIsAYellowDiscOfRadiusNineWithItsRedLabel) {
  motion::DrawSmallSunDisc(319, 239);
  EXPECT_EQ(At(319, 239 + 9), 14);
  EXPECT_EQ(At(319, 239 + 10), 0);
  EXPECT_EQ(At(319 - 9, 239), 14);
  EXPECT_EQ(GetColor(), 4);
  int red = 0;
  for (int y = 230; y <= 250; ++y)
    for (int x = 305; x <= 345; ++x) red += At(x, y) == 4;
  EXPECT_GT(red, 10);  // "SOL"
}

}  // namespace
