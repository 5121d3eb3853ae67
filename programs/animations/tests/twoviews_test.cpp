// TwoViews headless: the world-systems menu with this program's texts, both
// views' waits, frames and trails, and the texts at their fixed frames (the
// first view draws them before a frame's delay, the second after it).
#include <gtest/gtest.h>

#include "support.h"

namespace animtest {
namespace {

const Bar kGeoCaption{3, 15, "Movimentos aparentes do Sol e da Lua em torno da Terra"};
const Bar kHelioCaption{12, 15, "Movimentos da Terra e da Lua em torno do Sol"};

TEST(TwoViews, MenuTexts) {
  const RunResult run = RunKeys("TwoViews", " / ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const TextShot* menu = TextWithRow(run, std::string(20, ' ') + "MOVIMENTOS");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(RowText(*menu, 1), std::string(20, ' ') + "MOVIMENTOS ENVOLVENDO O SOL, A TERRA E A LUA");
  EXPECT_EQ(RowText(*menu, 3), "[G]  Visao [G]eocentrica   = Terra suposta no centro.");
  EXPECT_EQ(RowText(*menu, 4), "[H]  Visao [H]eliocentrica = Sol suposto no centro");
  EXPECT_EQ(RowText(*menu, 6), "[ ]Opcao    [/]Fim =");
  EXPECT_FALSE(EnteredGraphics(run));
}

TEST(TwoViews, GeocentricViewRunsItsFrames) {
  const RunResult run = RunKeys("TwoViews", " G123zx ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_GE(run.shots.size(), 6u);
  const GraphShot& earth = run.shots[2].graph;  // the wait after the Earth
  EXPECT_EQ(earth.At(320, 250), 3);
  EXPECT_GT(CountIn(earth, 3, 298, 265, 337, 272), 0);  // "Terra"
  const GraphShot& sun = run.shots[3].graph;
  EXPECT_EQ(sun.At(500, 254), 4);
  EXPECT_GT(CountIn(sun, 15, 497, 246, 503, 254), 0);  // "s" on the Sun
  EXPECT_GT(CountIn(sun, 4, 510, 247, 533, 254), 0);   // "Sol"
  const GraphShot* moon = ShotAtCaption(run, kGeoCaption.text);
  ASSERT_NE(moon, nullptr);
  EXPECT_EQ(moon->At(460, 250), 14);
  EXPECT_GT(CountIn(*moon, 14, 425, 245, 448, 252), 0);  // "Lua"

  EXPECT_EQ(CountAfterKey(run, 5, 70), 361);  // i = 0..360
  const GraphShot* last = run.LastGraph();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->At(500, 246), 4);  // the Sun back at its start
  const Xy moonAt = PointOnCircle(320, 250, 140, 13.1L * 360, Rounding::OffsetsHalfEven);
  EXPECT_EQ(last->At(moonAt.x, moonAt.y), 14);
  // The Sun's trail lags 5 degrees: dots up to 355 degrees, none after.
  const Xy trail90 = PointOnCircle(320, 250, 180, 90, Rounding::OffsetsHalfEven);
  EXPECT_EQ(last->At(trail90.x, trail90.y), 4);
  const Xy trail355 = PointOnCircle(320, 250, 180, 355, Rounding::OffsetsHalfEven);
  EXPECT_EQ(last->At(trail355.x, trail355.y), 4);
  const Xy trail358 = PointOnCircle(320, 250, 180, 358, Rounding::OffsetsHalfEven);
  EXPECT_EQ(last->At(trail358.x, trail358.y), 0);
  EXPECT_GT(CountIn(*last, 14, 170, 100, 470, 400), 100);  // the Moon's trail
  // The texts of frames 10 and 310 stay; those of frame 100 were taken away at 250.
  EXPECT_GT(CountIn(*last, 14, 45, 408, 190, 455), 0);
  EXPECT_GT(CountIn(*last, 2, 445, 390, 600, 455), 0);
  EXPECT_EQ(CountIn(*last, 4, 445, 385, 600, 455), 0);
}

// Pausing at a frame shows what that frame has drawn: the first view writes a
// frame's text before its delay.
TEST(TwoViews, GeocentricTextsAtTheirFrames) {
  struct Case {
    int frame;
    int color;
    bool present;
  } const cases[] = {{9, 14, false}, {10, 14, true}, {99, 4, false}, {100, 4, true}, {249, 4, true}, {250, 4, false},
                     {309, 2, false}, {310, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    // The pause is seen after the frame's delay: 70 ms per frame from frame 0.
    const RunResult run = RunKeys("TwoViews", " G123{+" + std::to_string(70 * (c.frame + 1)) + "}xF/ ");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const GraphShot* paused = run.LastGraph();
    ASSERT_NE(paused, nullptr);
    const int x = c.color == 14 ? 45 : 445;
    EXPECT_EQ(CountIn(*paused, c.color, x, 386, x + 155, 455) > 0, c.present);
    EXPECT_EQ(KeysRead(run).size(), 8u);  // "F" leaves the view with no final key
  }
}

TEST(TwoViews, HeliocentricViewRunsItsFrames) {
  const RunResult run = RunKeys("TwoViews", " H12zx ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const GraphShot& sun = run.shots[2].graph;
  EXPECT_EQ(sun.At(320, 254), 4);
  EXPECT_GT(CountIn(sun, 4, 310, 265, 333, 272), 0);  // "SOL"
  const GraphShot* start = ShotAtCaption(run, kHelioCaption.text);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->At(470, 254), 3);   // the Earth, "T" on it
  EXPECT_EQ(start->At(485, 250), 14);  // the Moon 15 pixels beyond
  EXPECT_GT(CountIn(*start, 3, 420, 250, 459, 257), 0);  // "Terra"

  EXPECT_EQ(CountAfterKey(run, 4, 70), 364);  // i = 0..363
  const GraphShot* last = run.LastGraph();
  ASSERT_NE(last, nullptr);
  const auto [ex, ey] = PointOnCircle(320, 250, 150, 363, Rounding::OffsetsHalfEven);
  EXPECT_GT(CountIn(*last, 3, ex - 5, ey - 5, ex + 5, ey + 5), 30);  // the Earth at 363 degrees
  const Xy moonAt = PointOnCircle(ex, ey, 15, 12.7L * 363, Rounding::OffsetsHalfEven);
  EXPECT_EQ(last->At(moonAt.x, moonAt.y), 14);
  const Xy trail = PointOnCircle(320, 250, 150, 200, Rounding::OffsetsHalfEven);
  EXPECT_EQ(last->At(trail.x, trail.y), 3);  // the Earth's trail
  EXPECT_GT(CountIn(*last, 2, 150, 80, 490, 420), 150);  // the epicycle
  EXPECT_GT(CountIn(*last, 4, 477, 168, 540, 175), 0);  // "Epiciclo" of frame 120
  EXPECT_GT(CountIn(*last, 4, 245, 444, 320, 451), 0);  // "Epiciclo." in red over the line of frame 100
  EXPECT_GT(CountIn(*last, 2, 5, 444, 240, 451), 0);
}

// The second view writes a frame's text after its delay and pause check.
TEST(TwoViews, HeliocentricTextsAfterTheFrame) {
  struct Case {
    int frame;
    bool present;
  } const cases[] = {{10, false}, {11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    const RunResult run = RunKeys("TwoViews", " H12{+" + std::to_string(70 * (c.frame + 1)) + "}xF/ ");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const GraphShot* paused = run.LastGraph();
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(CountIn(*paused, 14, 5, 390, 160, 397) > 0, c.present);
  }
}

}  // namespace
}  // namespace animtest
