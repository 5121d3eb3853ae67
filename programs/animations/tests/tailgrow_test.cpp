// TailGrow headless: the first orbit's captions and panels at the frames where
// the comet's figure changes, the delays of the frames and of the panels on
// the virtual clock, the panels' pictures, and the orbits after the first.
#include <gtest/gtest.h>

#include "support.h"

namespace animtest {
namespace {

// Title, start caption, then the waits of the first orbit: nucleus panel,
// coming-in caption, coma panel, tail panel, going-out caption.
const std::string kFirstOrbit = " abcdeg";
enum : std::size_t { kAfterTitle = 1, kAfterStart = 2, kAfterNucleus = 3, kAfterComingIn = 4, kAfterComa = 5,
                     kAfterTail = 6, kAfterGoingOut = 7 };

const Bar kStart{3, 15, "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar"};
const Bar kFar{9, 15, "Longe do Sol, o cometa e' uma bola de rocha e gelo"};
const Bar kComingIn{5, 15, "Razoavelmente perto do Sol, o cometa se aquece e..."};
const Bar kVapour{5, 15, "... parte do gelo passa para vapor, formando a Cabeleira"};
const Bar kTail{12, 15, "Muito perto do Sol, o vento solar assopra a cabeleira, formando a Cauda."};
const Bar kGoingOut{5, 15, "Mais ou menos loge do Sol, o vento solar enfraquece e a cauda desaparece."};
const Bar kComaOnly{14, 4, "Mais ou menos longe do Sol, o cometa aparece apenas com o n~cleo e a cabeleira."};
const Bar kRestart{3, 0, "Recome~a o ciclo!"};

RunResult RunTailGrow(const std::string& afterFirstOrbit) {
  return RunKeys("TailGrow", kFirstOrbit + afterFirstOrbit + " ");
}

TEST(TailGrow, FirstOrbitCaptionsInOrder) {
  const RunResult run = RunTailGrow("{+2000}xF");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kFar, kComingIn, kVapour, kTail, kGoingOut, kComaOnly}));
  const TextShot* title = TextWithRow(run, "");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->Contains("ESTRUTURA DE UM COMETA"));
  EXPECT_TRUE(title->Contains(std::string(59, '=')));
}

// The changes fall on whole-pixel comparisons of the nucleus (3), the coma
// Round(5 (cos E + 1)) and the tail Round(4 (cos E + 1)^4 - coma): the coma
// outgrows the nucleus at E = 253 and the tail outgrows the coma at E = 293;
// going out the tail is gone at E = 70.
TEST(TailGrow, StagesAtTheirFramesOnTheVirtualClock) {
  const RunResult run = RunTailGrow("{+2000}xF");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountAfterKey(run, kAfterTitle, 1000), 1);           // the calibration
  EXPECT_TRUE(DelaysAfterKeys(run)[kAfterStart].empty());        // E = 180 stops at once
  EXPECT_EQ(CountAfterKey(run, kAfterNucleus, 70), 253 - 180);   // frames 180..252
  EXPECT_EQ(CountAfterKey(run, kAfterComingIn, 900), 11);        // the coma panel's rings
  EXPECT_EQ(CountAfterKey(run, kAfterComingIn, 70), 0);
  EXPECT_EQ(CountAfterKey(run, kAfterComa, 70), 293 - 253);      // frames 253..292
  EXPECT_EQ(CountAfterKey(run, kAfterComa, 500), 35);            // the tail panel's arcs
  EXPECT_EQ(CountAfterKey(run, kAfterTail, 70), 360 - 293 + 1 + 69);  // frames 293..360, 1..69
  EXPECT_EQ(CountAfterKey(run, kAfterGoingOut, 70), 2000 / 70 + 1);
}

TEST(TailGrow, PanelsAndTheScene) {
  const RunResult run = RunTailGrow("{+2000}xF");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const GraphShot* nucleus = ShotAtCaption(run, kFar.text);
  ASSERT_NE(nucleus, nullptr);
  EXPECT_EQ(nucleus->At(369, 184 - 12), 4);   // the Sun at (369, 184)
  EXPECT_EQ(nucleus->At(69, 184), 9);         // the comet at aphelion, nucleus alone
  EXPECT_EQ(nucleus->At(12, 327), 15);        // the panel's background
  EXPECT_EQ(nucleus->At(155, 330), 4);        // the Sun in its corner
  EXPECT_EQ(nucleus->At(70, 410), 9);         // the nucleus
  EXPECT_GT(CountIn(*nucleus, 9, 40, 431, 100, 439), 0);  // "Núcleo"
  EXPECT_EQ(CountIn(*nucleus, 7, 250, 325, 400, 455), 0);  // no coma panel yet

  const GraphShot* coma = ShotAtCaption(run, kVapour.text);
  ASSERT_NE(coma, nullptr);
  EXPECT_EQ(coma->At(252, 327), 7);
  EXPECT_EQ(coma->At(310, 410), 9);       // the nucleus's middle is left
  EXPECT_EQ(coma->At(318, 410), 14);      // rings 5..25 pixels round it
  EXPECT_EQ(coma->At(335, 410), 14);
  EXPECT_EQ(coma->At(337, 410), 7);
  EXPECT_GT(CountIn(*coma, 14, 270, 441, 350, 449), 0);  // "Cabeleira"

  const GraphShot* tail = ShotAtCaption(run, kTail.text);
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->At(482, 327), 15);
  EXPECT_TRUE(Near(*tail, 505, 430, 3));     // an arc at 40 pixels, towards the lower left
  EXPECT_EQ(CountIn(*tail, 3, 541, 326, 629, 409), 0);  // nothing towards the Sun
  EXPECT_GT(CountIn(*tail, 3, 510, 438, 570, 446), 0);  // "Cauda"

  // The panels stay to the end.
  const GraphShot* last = ShotAtCaption(run, kComaOnly.text);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->At(70, 410), 9);
  EXPECT_EQ(last->At(335, 410), 14);
  EXPECT_TRUE(Near(*last, 505, 430, 3));
}

TEST(TailGrow, AfterTheFirstOrbitNoCaptionChanges) {
  const RunResult run = RunTailGrow("{+100000}xF");  // about four orbits
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Bar> captions = Captions(run);
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.back(), kRestart);
  EXPECT_EQ(captions.size(), 7u);  // no panel or caption wait after the first orbit
}

TEST(TailGrow, PanelKeysOnlyContinue) {
  const RunResult run = RunKeys("TailGrow", " aFcFFg{+2000}xF ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(ShotAtCaption(run, kComaOnly.text), nullptr);
}

TEST(TailGrow, PauseResumesOnAnyKeyButF) {
  const RunResult run = RunTailGrow("{+1000}xy{+1000}xf");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Resumed after "y": the frames go on until the second pause, which "f" ends.
  EXPECT_EQ(CountAfterKey(run, kAfterGoingOut + 2, 70), 1000 / 70 + 1);
  EXPECT_TRUE(DelaysAfterKeys(run)[kAfterGoingOut + 4].empty());
}

}  // namespace
}  // namespace animtest
