// RedMoon run whole and headless: its captioned script, the Earth's shadow
// filled inside its cone only, the timed drawings, the three places where "F"
// ends the program and the restart prompt.
#include <gtest/gtest.h>

#include "support.h"

namespace animtest {
namespace {

const std::vector<Bar> kScript = {
    {14, 4, "Admita que esse circulo represente o Sol"},
    {9, 15, "Admita que esse circulo represente a Terra"},
    {13, 15, "\"Atras\" da Terra esta a sua sombra."},
    {15, 8, "Admita que esse circulo represente a Lua"},
    {9, 15, "Na sombra, a Lua deveria ficar invisivel!"},
    {8, 15, "Mas, apesar de enfraquecida, ela continua visivel!"},
    {9, 15, "... que funciona como uma lente convergente."},
    {15, 5, "Admita que o desenho branco represente uma lente."},
    {9, 15, "... atravessam a lente e convergem."},
    {4, 15, "Os raios vermelhos que sairam do Sol nao atingiriam a Lua..."},
    {12, 15, "Assim, a Lua fica visivel mesmo durante o Zuvudov Total!"},
};
// The captions that wait, then the three plain key reads, in script order:
// 6 waits, a read, 1 wait, a read, 2 waits, a read, 2 waits, the prompt.
const std::string kWholeScript = "cccccc" "c" "c" "c" "cc" "c" "cc";

TEST(RedMoon, RunsItsScriptAndEndsOnSlashAtThePrompt) {
  const RunResult run = RunKeys("RedMoon", " " + kWholeScript + "/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<Bar> captions = Captions(run);
  ASSERT_FALSE(captions.empty());
  // The last screen is the prompt, on the bar of the last caption.
  EXPECT_EQ(captions.back(), (Bar{3, 8, "[R]ecomecar ou [/]Finalizar esse programa ?"}));
  captions.pop_back();
  EXPECT_EQ(captions, kScript);
  EXPECT_TRUE(run.shots.back().text.Contains("Ate a proxima vez!"));

  // Colour 0 shows light grey; the title frame in red.
  const GraphShot* sun = ShotAtCaption(run, kScript[0].text);
  ASSERT_NE(sun, nullptr);
  EXPECT_EQ(sun->palette[0], 7);
  EXPECT_EQ(sun->At(128, 160 + 60), 14);
  EXPECT_EQ(sun->At(0, 240), 4);
}

TEST(RedMoon, ShadowFillStaysInsideItsCone) {
  const RunResult run = RunKeys("RedMoon", " " + kWholeScript + "/ ");
  const GraphShot* shadow = ShotAtCaption(run, kScript[2].text);
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->At(463, 160), 8);
  EXPECT_EQ(shadow->At(600, 160), 8);
  int outside = 0, inside = 0;
  for (int y = 0; y < 462; ++y)
    for (int x = 0; x < 640; ++x) {
      if (shadow->At(x, y) != 8) continue;
      // Between the two lines, right of the Earth's leftmost point.
      const double upper = 90 + (x - 140) * 59.0 / 499;
      const double lower = 230 - (x - 140) * 59.0 / 499;
      if (x > 343 && y >= upper - 1 && y <= lower + 1) {
        ++inside;
      } else {
        ++outside;
      }
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 4000);
  // The Sun, the Earth and the ground between them keep their colours.
  EXPECT_EQ(shadow->At(128, 160 + 60), 14);
  EXPECT_EQ(shadow->At(383, 160 + 30), 9);
  EXPECT_EQ(shadow->At(260, 160), 0);
  EXPECT_EQ(shadow->At(400, 300), 0);
}

TEST(RedMoon, TimedDrawingsTakeTheirDelays) {
  const RunResult run = RunKeys("RedMoon", " " + kWholeScript + "/ ");
  EXPECT_EQ(CountDelays(run, 100), 15);      // the atmosphere, radius 41 to 55
  EXPECT_EQ(CountDelays(run, 3), 274 * 5);   // the rays to the lens
  EXPECT_EQ(CountDelays(run, 400), 5);       // the converging rays
  EXPECT_EQ(CountDelays(run, 500), 15);      // the lit Moon, radius 15 to 1
  const GraphShot* lens = ShotAtCaption(run, kScript[8].text);
  ASSERT_NE(lens, nullptr);
  EXPECT_EQ(lens->At(383, 319 + 50), 15);  // the lens, radii 5 and 55
  EXPECT_EQ(lens->At(200, 319 - 40), 4);   // a ray
  EXPECT_EQ(lens->At(583, 319), 4);        // the rays' meeting point
  const GraphShot* end = ShotAtCaption(run, kScript[10].text);
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(Near(*end, 511, 165, 15, 1));  // the Moon lit circle by circle
  EXPECT_EQ(end->At(455, 130), 4);   // a bent red ray
}

struct EndCase {
  const char* name;
  std::string keys;  // after the title key
  int captions;      // the caption waits seen
};

class RedMoonEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(RedMoonEnds, FAtAnIntermediateReadEndsAtOnce) {
  const RunResult run = RunKeys("RedMoon", " " + GetParam().keys + " ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.shots.back().text.Contains("Ate a proxima vez!"));
  for (const Bar& b : Captions(run)) EXPECT_NE(b.text, "[R]ecomecar ou [/]Finalizar esse programa ?");
  EXPECT_EQ(Captions(run).back(), kScript[GetParam().captions - 1]);
}

INSTANTIATE_TEST_SUITE_P(Reads, RedMoonEnds,
                         ::testing::Values(EndCase{"AfterTheDimmedMoon", "ccccccF", 6},
                                           EndCase{"LowerCaseToo", "ccccccf", 6},
                                           EndCase{"AfterTheAtmosphere", "cccccccCF", 7},
                                           EndCase{"AfterTheRays", "ccccccc" "cc" "ccF", 9}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RedMoon, EveryKeyButSlashRestartsTheScript) {
  const RunResult run = RunKeys("RedMoon", " " + kWholeScript + "r" + kWholeScript + "x" + kWholeScript + "/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  int starts = 0, titles = 0;
  for (const Bar& b : Captions(run)) starts += b == kScript[0];
  for (const Shot& shot : run.shots)
    if (!shot.graphics && shot.text.Contains("E C L I P S E")) ++titles;
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(titles, 1);  // no new title screen
}

}  // namespace
}  // namespace animtest
