// IceCloud headless: the menu, the captions of the scene in order, the
// planets' and comets' frames on the virtual clock, the pictures at the
// waits, and the keys that skip the caption after the open orbit.
#include <gtest/gtest.h>

#include "support.h"

namespace animtest {
namespace {

// Title, menu "c", the three waiting captions, then the planets until a pause
// and "F" at 1000 ms, the open orbit's key, the closing captions and the full
// orbit until a pause and "F" at 2000 ms; then "/" and the farewell key.
const std::string kRoad = " c123{+1000}xFk456{+2000}xF/ ";

// Key reads of that road, by index into DelaysAfterKeys.
enum : std::size_t { kAfterRing = 5, kAfterPause = 6, kAfterPlanetsEnd = 7, kAfterOpenKey = 8,
                     kAfterMuda = 11 };

const Bar kStart{11, 0, "Tecle: C para [C]ontinuar   P para [P]arar   F para [F]inalizar"};
const Bar kOrbits{4, 15, "Orbitas dos 9 planetas. [P]arar  [C]ontinuar  [F]Cometa"};
const Bar kRing{9, 15, "Cinturao de Cometas"};
const Bar kMotion{2, 15, "Movimento orbital dos planetas. [P]arar  [C]ontinuar  [F]Cometa"};
const Bar kOpen{12, 15, "Orbita de cometa nao periodico. Escapa do Cinturao e retorna a ele."};
const Bar kReturns{14, 0, "O cometa retorna ao Cinturao de Oort para sempre"};
const Bar kSometimes{7, 0, "`As vezes, algum cometa passa muito perto de planetas gigantes e..."};
const Bar kBends{13, 15, "...muda sua trajet~ria, e..."};  // non-ASCII letters read as "~"
const Bar kPeriodic{2, 15, "...passa a ser peri~dico, com ~rbita el~ptica. [P]arar [C]ontinuar [F]im"};

TEST(IceCloud, WholeRoadFromTitleToFarewell) {
  const RunResult run = RunKeys("IceCloud", kRoad);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const TextShot* menu = TextWithRow(run, std::string(18, ' ') + "ORIGEM DOS COMETAS");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(RowText(*menu, 1), std::string(18, ' ') + "ORIGEM DOS COMETAS A PARTIR DO CINTURAO DE OORT");
  EXPECT_EQ(RowText(*menu, 4), "[C]ontinuar    [/]Fim =");
  EXPECT_EQ(menu->Fg(1, 4), 14);
  EXPECT_EQ(menu->Bg(1, 4), 1);

  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kOrbits, kRing, kMotion, kOpen, kReturns, kSometimes, kBends,
                                             kPeriodic}));
}

TEST(IceCloud, FramesOnTheVirtualClock) {
  const RunResult run = RunKeys("IceCloud", kRoad);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 1000), 1);  // the calibration, once
  // The planets: one frame of 1 ms per poll until the pause at 1000 ms; after
  // "F" the frame's delay still follows.
  EXPECT_EQ(CountAfterKey(run, kAfterRing, 1), 1000);
  EXPECT_EQ(CountAfterKey(run, kAfterPlanetsEnd, 1), 1);
  // The open orbit: 180 frames of 5 ms (E = 270..360, 1..89).
  EXPECT_EQ(CountAfterKey(run, kAfterOpenKey, 5), 180);
  EXPECT_EQ(DelaysAfterKeys(run)[kAfterOpenKey].size(), 180u);
  // The full orbit: frames of 5 ms until the pause at 2000 ms; "F" ends it at once.
  EXPECT_EQ(CountAfterKey(run, kAfterMuda, 5), 400);
  EXPECT_TRUE(DelaysAfterKeys(run)[kAfterMuda + 2].empty());
}

TEST(IceCloud, PicturesAtTheWaits) {
  const RunResult run = RunKeys("IceCloud", kRoad);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const GraphShot* orbits = ShotAtCaption(run, kOrbits.text);
  ASSERT_NE(orbits, nullptr);
  EXPECT_EQ(orbits->At(320, 245), 4);  // the Sun
  const int colors[] = {6, 9, 1, 4, 1, 14, 9, 10, 15};
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(orbits->At(320 + 8 * i, 245), colors[i - 1]);      // the planet at angle 0
    EXPECT_EQ(orbits->At(320 - 8 * i, 245), colors[i - 1]);      // its orbit
  }

  const GraphShot* ring = ShotAtCaption(run, kRing.text);
  ASSERT_NE(ring, nullptr);
  EXPECT_GT(CountIn(*ring, 9, 300, 438, 340, 452), 40);  // close dots between the circles
  EXPECT_EQ(CountIn(*ring, 9, 300, 330, 340, 420), 0);    // and nothing inside the ring
  EXPECT_GT(CountIn(*ring, 9, 538, 238, 610, 265), 0);    // "Cinturäo de Oort"

  // The open orbit's comet is left at E = 89, the rest of its road put back.
  const GraphShot* open = ShotAtCaption(run, kReturns.text);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->At(191, 95), 9);
  EXPECT_EQ(CountIn(*open, 3, 330, 185, 450, 305), 0);
  EXPECT_GT(CountIn(*open, 14, 270, 390, 414, 397), 0);  // "Orbita Hiperbolica"
  EXPECT_EQ(open->At(388, 245), 14);                    // the orbit's dot at perihelion

  // The small ellipse and its label.
  const GraphShot* periodic = ShotAtCaption(run, kPeriodic.text);
  ASSERT_NE(periodic, nullptr);
  EXPECT_GT(CountIn(*periodic, 3, 180, 150, 300, 157), 0);  // "Orbita Eliptica"
  EXPECT_EQ(periodic->At(258, 195), 3);                     // the ellipse's top
}

// The caption after the open orbit is left out when the key variable holds
// "F": the open orbit ended with "F", or an upper-case "F" before it and no
// key during it. A lower-case "f" there is no "F".
TEST(IceCloud, CaptionAfterTheOpenOrbit) {
  struct Case {
    std::string openKeys;
    bool returnsCaption;
  } const cases[] = {{"k", true}, {"F", false}, {"f", true}, {"k{+300}xF", false}, {"k{+300}xf", false},
                     {"F{+300}xk", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openKeys);
    const RunResult run = RunKeys("IceCloud", " c123{+10}xF" + c.openKeys + (c.returnsCaption ? "4" : "") +
                                                  "56{+10}xF/ ");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ShotAtCaption(run, kReturns.text) != nullptr, c.returnsCaption);
    EXPECT_NE(ShotAtCaption(run, kSometimes.text), nullptr);
  }
}

TEST(IceCloud, MenuEndsOnlyOnSlash) {
  const RunResult quit = RunKeys("IceCloud", " / ");
  EXPECT_EQ(quit.exitCode, 0) << quit.err;
  EXPECT_FALSE(EnteredGraphics(quit));
  // Any other key runs the scene, and the menu comes back after it, any number of times.
  const RunResult twice = RunKeys("IceCloud", " C123{+10}xFk456{+10}xF" "c123{+10}xFk456{+10}xF/ ");
  ASSERT_EQ(twice.exitCode, 0) << twice.err;
  EXPECT_NE(ShotAtCaption(twice, kPeriodic.text, 2), nullptr);
}

}  // namespace
}  // namespace animtest
