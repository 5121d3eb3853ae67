// The moving sprite, the discs and the small Sun of the motion library, drawn
// in-process on the headless screen, and the reduction of an angle to a turn.
#include <gtest/gtest.h>

#include <cmath>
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
  motion::MoveSprite(s, 150, 150, [&](int, int) { ++calls; });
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

// The reduction to (0, 360] ends where the steps of a whole turn end, on
// boundaries, fractions, tiny values and many turns either way; far beyond
// what steps could reach it still gives a value of the turn, congruent to
// the angle.
TEST(TurnAboveZero, EndsWhereStepsOfATurnEnd) {
  const auto steps = [](Extended a) {
    while (a > 360) a -= 360;
    while (a <= 0) a += 360;
    return a;
  };
  const Extended cases[] = {0,       -0.0L,   0.5L,     1e-30L,     -1e-30L,   90,       179.5L,   180,
                            359.5L,  360,     360.5L,   361,        719.5L,    720,      720.5L,   -0.5L,
                            -359.5L, -360,    -360.5L,  -720,       -1e-4000L, 1e-4000L, 0.1L,     360.1L,
                            -0.1L,   1000.1L, -1000.1L, 123456.789L, 1e6L + 0.5L, 3.6e7L,  -3.6e7L - 0.25L,
                            1e8L + 0.5L};
  for (const Extended a : cases) {
    SCOPED_TRACE(static_cast<double>(a));
    const Extended expected = steps(a);
    const Extended got = motion::TurnAboveZero(a);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(std::signbit(got), std::signbit(expected));
  }
  // The angles of a run that has gone on for ages, and sizes no run reaches.
  for (const Extended a : {std::ldexp(1.0L, 40) + 0.5L, std::ldexp(1.0L, 63) + 180, std::ldexp(1.0L, 65) - 8,
                           -std::ldexp(1.0L, 65), 1e300L, -1e4000L}) {
    SCOPED_TRACE(static_cast<double>(a));
    const Extended r = motion::TurnAboveZero(a);
    EXPECT_GT(r, 0);
    EXPECT_LE(r, 360);
    if (std::fabs(a) < std::ldexp(1.0L, 66)) {
      EXPECT_EQ(std::fmod(a - r, 360.0L), 0);
    }
  }
}
