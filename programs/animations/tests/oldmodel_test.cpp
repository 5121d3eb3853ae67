// OldModel headless: the shared world-systems menu with this program's texts,
// both scenes' captions, bodies, sky ring and frames, the Sun's year and the
// Moon's faster turns, and the keys that end the program.
#include <gtest/gtest.h>

#include "support.h"

namespace animtest {
namespace {

const Bar kStart{11, 0, "Tecle: C para [C]ontinuar   P para [P]arar   F para [F]inalizar"};
const Bar kSeven{4, 15, "Orbitas dos 7 astros moveis conhecidos na antiguidade"};
const Bar kSky{9, 15, "Ceu: esfera das chamadas estrelas fixas"};
constexpr long double kMoonPeriod = 0.07886435331230283L;

// The Sun circles the Earth once in 360 frames; the Moon 12.68 times as fast.
TEST(OldModel, GeocentricScene) {
  const RunResult run = RunKeys("OldModel", " g123{+36000}xFzx ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Bar motion{2, 15, "Movimento orbital dos astros moveis"};
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kSeven, kSky, motion, motion}));

  const GraphShot* seven = ShotAtCaption(run, kSeven.text);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->At(320, 241), 9);  // the Earth, "T" on it
  EXPECT_GT(CountIn(*seven, 15, 316, 242, 324, 250), 0);
  const int radius[] = {24, 48, 72, 96, 120, 144, 168}, colors[] = {7, 6, 9, 14, 4, 1, 14};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(seven->At(320 + radius[i], 245), colors[i]);
    EXPECT_EQ(seven->At(320, 245 + radius[i]), colors[i]);  // its circle
  }
  EXPECT_EQ(seven->At(320, 245 + 192), 0);  // the sky comes after this wait

  const GraphShot* sky = ShotAtCaption(run, kSky.text);
  ASSERT_NE(sky, nullptr);
  EXPECT_GT(CountIn(*sky, 9, 300, 438, 340, 448), 30);  // close dots between radii 192 and 204
  EXPECT_EQ(CountIn(*sky, 9, 300, 420, 340, 435), 0);
  EXPECT_EQ(sky->At(512, 245), 9);

  EXPECT_EQ(CountAfterKey(run, 5, 100), 360);
  const GraphShot* paused = ShotAtCaption(run, motion.text);
  ASSERT_NE(paused, nullptr);
  EXPECT_EQ(paused->At(416, 245), 14);  // the Sun back at its start after frame 360
  const auto [mx, my] = PointOnCircle(320, 245, 24, 360 / kMoonPeriod, Rounding::OffsetsHalfEven);
  EXPECT_EQ(paused->At(mx, my), 7);
  EXPECT_EQ(CountAfterKey(run, 7, 100), 1);  // after "F" the frame's delay still follows
  EXPECT_TRUE(DelaysAfterKeys(run)[8].empty());  // the last key, then the menu
}

TEST(OldModel, HeliocentricScene) {
  const RunResult run = RunKeys("OldModel", " H123{+5000}xFzx ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Bar motion{2, 15, "Movimento orbital dos astros moveis.  A Lua gira em torno da Terra."};
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kSeven, kSky, motion, motion}));

  const GraphShot* seven = ShotAtCaption(run, kSeven.text);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->At(318, 241), 4);  // the Sun, "s" on it
  EXPECT_EQ(seven->At(404, 245), 1);  // the Earth
  EXPECT_EQ(seven->At(421, 245), 7);  // the Moon 17 pixels beyond it
  EXPECT_EQ(CountIn(*seven, 7, 300, 210, 340, 230), 0);  // with no label
  EXPECT_EQ(seven->At(320, 245 + 17), 0);               // and no circle

  const int frames = CountAfterKey(run, 5, 100);
  EXPECT_EQ(frames, 50);
  const GraphShot* paused = ShotAtCaption(run, motion.text);
  ASSERT_NE(paused, nullptr);
  // The Earth: one degree a frame.
  const auto [ex, ey] = PointOnCircle(320, 245, 84, frames, Rounding::OffsetsHalfEven);
  const auto [mx, my] = PointOnCircle(ex, ey, 17, frames / kMoonPeriod, Rounding::OffsetsHalfEven);
  EXPECT_EQ(paused->At(ex, ey), 1);
  EXPECT_EQ(paused->At(mx, my), 7);
}

TEST(OldModel, ScenesComeBackToTheMenu) {
  const RunResult run = RunKeys("OldModel", " G123{+100}xFzH123{+100}xFz/ ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  int menus = 0;
  for (const auto& shot : run.shots)
    if (!shot.graphics && shot.text.Row(6).rfind("[ ]Opcao", 0) == 0) ++menus;
  EXPECT_EQ(menus, 3);
}

}  // namespace
}  // namespace animtest
