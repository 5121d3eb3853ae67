// LeapYr run whole and headless: its captioned drawing, the five shadow marks
// and the line back to the first, and the restart prompt on the text screen.
#include <gtest/gtest.h>

#include "support.h"

namespace animtest {
namespace {

const std::string kDrawing = "cccccccc";  // the eight waiting captions

TEST(LeapYr, DrawsTheShadowsOfFourYearsStepByStep) {
  const RunResult run = RunKeys("LeapYr", " " + kDrawing + "/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string anyDay = "Posicao da sombra no chao, ao meio-dia, num dia qualquer";
  const std::string later = "Posicao da sombra no chao, ao meio-dia, 365 dias depois";
  EXPECT_EQ(Captions(run), (std::vector<Bar>{{3, 15, "Tecle:     C para Continuar"},
                                              {3, 15, anyDay},
                                              {4, 15, later},
                                              {5, 15, later},
                                              {6, 15, later},
                                              {7, 15, later},
                                              {9, 15, "Posicao da sombra no chao, ao meio-dia, 3*365+1*366 dias depois"},
                                              {2, 15, "para que a sombra do gnomon, ao meio-dia, volte a sua posicao original"}}));

  const GraphShot* end = ShotAtCaption(run, "para que a sombra do gnomon, ao meio-dia, volte a sua posicao original");
  ASSERT_NE(end, nullptr);
  // The marks at 220, 214, 208, 202 and 196 in colours 3 to 7, each down to
  // its label's row; the rays from the gnomon's top.
  for (int k = 0; k <= 4; ++k) {
    const int sx = 220 - 6 * k;
    const int sy = 325 + 25 * k;
    EXPECT_EQ(end->At(sx, 306), k + 3) << k;
    EXPECT_EQ(end->At(sx, sy), k + 3) << k;
    EXPECT_EQ(end->At(sx, sy + 1), 0) << k;
    EXPECT_EQ(ReadText(*end, sx + 4, sy - 7, 10, 0), "Sombra ao") << k;
  }
  // The line back up from the first mark, the ground, the gnomon, the
  // observer; the upper caption bar at 450.
  EXPECT_EQ(end->At(220, 200), 3);
  EXPECT_EQ(end->At(220, 125), 3);
  EXPECT_EQ(end->At(80, 301), 2);  // three pixels thick
  EXPECT_EQ(end->At(101, 260), 4);
  EXPECT_EQ(end->At(260, 290), 9);
  EXPECT_EQ(ReadText(*end, 10, 295, 5), "Norte");
  EXPECT_EQ(ReadBar(*end, 450), (Bar{2, 15, "ANO BISSEXTO e' o ano de 366 dias depois de 3 anos de 365 dias"}));
  EXPECT_EQ(ReadText(*end, 450 - 4 * 33, 270 - 4, 33), "Esse quarto ano e o ANO BISSEXTO.");
}

struct PromptCase {
  const char* name;
  char key;
  int drawings;
};

class LeapYrPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(LeapYrPrompt, OnlyRDrawsAgain) {
  const PromptCase c = GetParam();
  // After a restart the drawing comes again and "/" then ends.
  const std::string again = c.drawings == 2 ? kDrawing + "/" : "";
  const RunResult run = RunKeys("LeapYr", " " + kDrawing + std::string(1, c.key) + again + " ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  int drawings = 0, prompts = 0, titles = 0;
  for (const Shot& shot : run.shots) {
    if (shot.graphics) {
      drawings += ReadBar(shot.graph).text == "Tecle:     C para Continuar";
    } else {
      prompts += RowText(shot.text, shot.text.cursorRow).find("[R]ecomecar  [/]Fim =") != std::string::npos;
      titles += shot.text.Contains("DEFINICAO DO ANO BISSEXTO");
    }
  }
  EXPECT_EQ(drawings, c.drawings);
  EXPECT_EQ(prompts, c.drawings);
  EXPECT_EQ(titles, 1);
  EXPECT_TRUE(run.shots.back().text.Contains("Ate a proxima vez!"));
}

INSTANTIATE_TEST_SUITE_P(Keys, LeapYrPrompt,
                         ::testing::Values(PromptCase{"R", 'R', 2}, PromptCase{"LowerCaseR", 'r', 2},
                                           PromptCase{"Slash", '/', 1}, PromptCase{"OtherKey", 'x', 1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace animtest
