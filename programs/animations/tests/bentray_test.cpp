// BentRay: the menu, the captions of the refraction scene, the diagram of the
// bent ray, the two stars going down (side by side at the zenith, the real one
// at the horizon when the observed one is at 27 degrees), the pause keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support.h"

namespace animtest {
namespace {

constexpr int kCx = 319, kCy = 380;  // the Earth's centre
constexpr int kHorizonY = kCy - 91;

// The observed star at 27 degrees and the real one after 63 of its steps.
Xy ObservedAt(int deg) { return PointOnCircle(kCx, kCy, 250, deg, Rounding::CoordinatesHalfAway); }
Xy RealAfter(int frames) {
  return PointOnCircle(kCx, kCy, 268, 90 - frames * std::sqrt(std::pow(268.0 / 250, 3)), Rounding::CoordinatesHalfAway);
}

const std::vector<Bar> kCaptions = {
    {3, 15, "Tecle:     C para Continuar"},
    Caption(6, 15, "Admita que o círculo marron represente a Terra..."),
    {9, 15, "...e que o anel azul represente a atmosfera da Terra."},
    {10, 0, "A linha verde representa o horizonte do observador."},
    Caption(14, 0, "A linha amarela representa a direçäo do zênite do observador."),
    {9, 14, "Representemos o observador e a atmosfera."},
    {1, 15, "Seja a estrela real azul."},
    {14, 4, "Ao atravessar a atmosfera, a luz se encurva para baixo."},
    Caption(4, 15, "A estrela vermelha representa a posiçäo observada da estrela."),
    Caption(5, 15, "Conclusäo: A estrela observada parece mais ALTA do que sua posicao real."),
    Caption(4, 15, "Só no Zênite a estrela observada tem a mesma direçäo da estrela real."),
    Caption(5, 15, "Estrela real ja se pôs; por causa da refraçäo ela ainda é visível."),
    Caption(4, 15, "Estrela real esta täo abaixo do horizonte que nem com a refraçäo é visível."),
};

TEST(BentRayMenu, OtherKeysRedrawTheMenuAndSlashEnds) {
  const RunResult run = RunKeys("BentRay", " x/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(EnteredGraphics(run));
  const auto shots = TextShots(run);
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_TRUE(shots[0]->Contains("EFEITOS DA REFRACAO NA ATMOSFERA TERRESTRE"));
  for (int i : {1, 2}) {
    const TextShot& m = *shots[i];
    EXPECT_EQ(m.Text(31, 1, 22), " REFRAÇÄO ATMOSFÉRICA ");
    EXPECT_EQ(m.Bg(1, 1), 4);  // the whole first line red
    EXPECT_EQ(m.Bg(80, 1), 4);
    EXPECT_EQ(m.Bg(1, 2), 1);
    EXPECT_EQ(RowText(m, 4), "[R] Refraçäo Atmosférica");
    EXPECT_EQ(m.Bg(1, 4), 2);
    EXPECT_EQ(m.Bg(30, 4), 1);
    EXPECT_EQ(m.Text(51, 6, 25), "[ ]Opcao         [/]Fim =");
    EXPECT_EQ(m.Bg(1, 6), 0);
    EXPECT_EQ(m.Fg(51, 6), 15);
  }
  EXPECT_TRUE(EndsWithFarewell(run));
}

struct SceneScript {
  static constexpr const char* program = "BentRay";
  static std::string Keys() { return " R" + std::string(13, ' ') + "/ "; }
};
class BentRayScene : public OneRun<SceneScript> {
 protected:
  static const GraphShot& AtCaption(std::size_t i) {
    const GraphShot* s = ShotAtCaption(Run(), kCaptions.at(i).text);
    EXPECT_TRUE(s);
    return s ? *s : Shot(0);
  }
};

// Both stars where their circles put them: the observed one at deg degrees,
// the real one after as many frames as the observed one took to get there.
void ExpectStars(const GraphShot& s, int deg) {
  const Xy seen = ObservedAt(deg), real = RealAfter(90 - deg);
  EXPECT_EQ(s.At(seen.x, seen.y), 4);
  EXPECT_EQ(s.At(real.x, real.y), 9);
}

TEST_F(BentRayScene, CaptionsInOrderAndSeventyFrames) {
  EXPECT_EQ(Run().exitCode, 0) << Run().err;
  EXPECT_EQ(SceneCaptions(Run()), kCaptions);
  EXPECT_EQ(CountDelays(Run(), 400), 70);  // 90 down to 21
  EXPECT_TRUE(EndsWithFarewell(Run()));
}

TEST_F(BentRayScene, TheStarImagesLeaveNothingInTheCorner) {
  const GraphShot& s = AtCaption(0);
  EXPECT_EQ(CountIn(s, 4, 0, 0, 14, 14) + CountIn(s, 9, 0, 0, 14, 14), 0);
}

TEST_F(BentRayScene, EarthHorizonZenithAndTheDiagram) {
  const GraphShot& earth = AtCaption(1);
  EXPECT_EQ(earth.At(kCx - 60, kCy - 20), 6);
  EXPECT_EQ(earth.At(kCx, kCy - 89), 6);
  EXPECT_EQ(earth.At(kCx, kCy - 91), 9);  // the ring of the atmosphere: radius 91 to 99
  EXPECT_EQ(earth.At(kCx, kCy - 99), 9);
  EXPECT_EQ(earth.At(kCx + 95, kCy - 1), 9);
  EXPECT_NE(earth.At(kCx, kCy - 101), 9);
  const GraphShot& horizon = AtCaption(3);
  EXPECT_EQ(horizon.At(500, kHorizonY), 2);
  EXPECT_EQ(horizon.At(619, kHorizonY), 2);
  EXPECT_NE(horizon.At(621, kHorizonY), 2);
  const GraphShot& zenith = AtCaption(4);
  EXPECT_EQ(zenith.At(kCx, 150), 14);
  EXPECT_EQ(zenith.At(kCx, kCy - 97), 4);  // the observer's head over the line
  const GraphShot& ray = AtCaption(7);
  EXPECT_EQ(ray.At(152, 183), 9);  // the blue star at the end of its ray
  EXPECT_EQ(ReadInkText(ray, 162, 179, 12, 9), "Posi~~o real");
  const Xy bent = PointOnCircle(100, 311, 120, 117, Rounding::CoordinatesHalfAway);
  EXPECT_TRUE(Near(ray, bent.x, bent.y, 14));
  EXPECT_EQ(ReadInkText(AtCaption(5), 13, 205, 9, 15), "Atmosfera");
  const GraphShot& seen = AtCaption(8);
  EXPECT_EQ(seen.At(104, 125), 4);
  EXPECT_EQ(ReadInkText(seen, 116, 122, 17, 4), "Posi~~o observada");
}

TEST_F(BentRayScene, StarsStartAboveTheCentre18PixelsApart) {
  const GraphShot& s = AtCaption(10);
  ExpectStars(s, 90);
  EXPECT_EQ(ObservedAt(90).x, kCx);
  EXPECT_EQ(RealAfter(0).y, ObservedAt(90).y - 18);
}

TEST_F(BentRayScene, AtTwentySevenTheRealStarHasReachedTheHorizon) {
  const GraphShot& s = AtCaption(11);
  ExpectStars(s, 27);
  const Xy seen = ObservedAt(27), real = RealAfter(63);
  // The real star's lower half is under the horizon line; the observed star
  // stands clear above it.
  EXPECT_GT(CountIn(s, 9, real.x - 6, kHorizonY + 1, real.x + 6, real.y + 6), 0);
  EXPECT_LT(seen.y + 6, kHorizonY - 10);
  // The stars of earlier frames were put back: the zenith line is whole.
  EXPECT_EQ(s.At(kCx, kCy - 250), 14);
  EXPECT_EQ(s.At(kCx, kCy - 268), 14);
}

TEST_F(BentRayScene, LastFrameIsTwentyOne) {
  const GraphShot& s = AtCaption(12);
  ExpectStars(s, 21);
  EXPECT_GT(RealAfter(69).y - 6, kHorizonY);  // now wholly below the horizon
  EXPECT_EQ(s.At(RealAfter(63).x, kHorizonY), 2);  // the horizon put back
  EXPECT_NE(s.At(ObservedAt(25).x, ObservedAt(25).y), 4);
}

struct PauseCase {
  std::string name;
  char resumeKey;
  std::string keysAfter;  // the remaining captions, then the menu (or not) and the farewell
  int frames;             // frames drawn
  std::size_t textScreens;
};

class BentRayPause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(BentRayPause, SecondKeyOfAPause) {
  const PauseCase& c = GetParam();
  // Paused at the second frame.
  const RunResult run = RunKeys("BentRay", " R" + std::string(11, ' ') + "{+500}x" + c.resumeKey + c.keysAfter);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 400), c.frames);
  const auto bars = SceneCaptions(run);
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.back(), kCaptions.back());  // the closing caption comes in any case
  EXPECT_EQ(TextShots(run).size(), c.textScreens);
  EXPECT_TRUE(EndsWithFarewell(run));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BentRayPause,
    ::testing::Values(
        // "/" resumes; the program ends after the scene: title, menu, farewell.
        PauseCase{"SlashResumesThenEnds", '/', "   ", 70, 3},
        // "F" stops the stars; the menu comes back.
        PauseCase{"FStops", 'F', " / ", 2, 4}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace animtest
