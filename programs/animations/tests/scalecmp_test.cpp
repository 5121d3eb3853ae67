// ScaleCmp: the menu, the diameters scene with the Sun cut by the screen's
// edge, and the distances scene with its waits and its 50 arcs of light.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.h"

namespace animtest {
namespace {

TEST(ScaleCmpMenu, OtherKeysShowTheMenuAgainAndSlashEnds) {
  const RunResult run = RunKeys("ScaleCmp", " x/ ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(EnteredGraphics(run));
  const auto shots = TextShots(run);
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_TRUE(shots[0]->Contains("( Sol, Terra e Lua )"));
  for (int i : {1, 2}) {
    const TextShot& m = *shots[i];
    EXPECT_EQ(RowText(m, 1), std::string(20, ' ') + "Tamanhos e distancias comparados entre Terra, Lua e Sol");
    EXPECT_EQ(RowText(m, 3), " [T]amanhos comparados");
    EXPECT_EQ(RowText(m, 4), " [D]istancias comparadas");
    EXPECT_EQ(RowText(m, 5), "");
    EXPECT_EQ(m.Text(1, 6, 19), "[ ]Opcao  [/]Fim = ");
  }
  EXPECT_TRUE(EndsWithFarewell(run));
}

TEST(ScaleCmpDiameters, SunCutByTheEdgeEarthAndMoon) {
  const RunResult run = RunKeys("ScaleCmp", " T   / ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(SceneCaptions(run), (std::vector<Bar>{{4, 0, "Diametro do Sol"},
                                                  {9, 15, "Diametro da Terra"},
                                                  {14, 0, "Comparacao entre os tamanhos do Sol, da Terra e da Lua"}}));
  const auto g = GraphShots(run);
  ASSERT_EQ(g.size(), 3u);
  const GraphShot& sun = *g[0];
  EXPECT_EQ(sun.palette[0], 0);
  EXPECT_EQ(sun.At(1, 250), 4);  // the centre on the edge: only the right half
  EXPECT_EQ(sun.At(0, 250), 2);  // the frame left of it
  EXPECT_EQ(sun.At(200, 250), 4);
  EXPECT_EQ(sun.At(203, 250), 0);
  EXPECT_EQ(sun.At(1, 52), 4);
  EXPECT_EQ(sun.At(1, 448), 4);
  EXPECT_EQ(ReadInkText(sun, 10, 255, 3, 15), "SOL");
  EXPECT_EQ(ReadInkText(sun, 2, 280, 12, 15), "1.400.000 km");
  EXPECT_GT(CountIn(sun, 2, 60, 3, 580, 60), 300);  // the title
  struct Body {
    const GraphShot& shot;
    int x, radius, color;
    int nameX;
    std::string name;
    int sizeX;
    std::string size;
  };
  for (const Body& b : {Body{*g[1], 410, 2, 9, 395, "Terra", 390, "12.700"},
                        Body{*g[2], 600, 1, 14, 590, "Lua", 580, "3.500"}}) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.shot.At(b.x, 250), b.color);
    EXPECT_EQ(b.shot.At(b.x + b.radius, 250), b.color);
    EXPECT_EQ(b.shot.At(b.x + b.radius + 2, 250), 0);
    EXPECT_EQ(ReadInkText(b.shot, b.nameX, 265, static_cast<int>(b.name.size()), 15), b.name);
    EXPECT_EQ(ReadInkText(b.shot, b.sizeX, 280, static_cast<int>(b.size.size()), 15), b.size);
  }
  EXPECT_TRUE(EndsWithFarewell(run));
}

TEST(ScaleCmpDistances, WaitsAfterEachBodyAndSpreadsTheLight) {
  const RunResult run = RunKeys("ScaleCmp", " D     / ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const Bar stays{12, 15, "Distancias comparadas.    [C]ontinuar"};
  // The start caption does not wait: the scene waits after the Sun, the
  // Earth, the Moon and the Moon's light text.
  EXPECT_EQ(SceneCaptions(run),
            (std::vector<Bar>{stays, stays, stays, stays,
                              {9, 15, "Da Terra, o Sol esta cerca de 400 vezes mais longe que a Lua"}}));
  EXPECT_EQ(CountDelays(run, 10), 50);
  const auto g = GraphShots(run);
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[0]->At(50, 250), 4);
  EXPECT_EQ(ReadInkText(*g[0], 40, 260, 3, 4), "SOL");
  EXPECT_EQ(ReadInkText(*g[1], 530, 260, 5, 3), "Terra");
  EXPECT_EQ(ReadInkText(*g[1], 5, 380, 37, 3), "Dist~ncia Sol-Terra = 150 000 000 km.");
  EXPECT_EQ(ReadInkText(*g[2], 543, 225, 3, 14), "Lua");
  EXPECT_EQ(ReadInkText(*g[2], 5, 400, 37, 14), "Dist~ncia Lua-Terra =     380 000 km.");
  EXPECT_EQ(ReadInkText(*g[3], 320, 400, 39, 14), "A Luz da Lua chega a Terra em 1 segundo");
  EXPECT_EQ(g[3]->At(300, 250), 0);  // no light yet
  const GraphShot& light = *g[4];
  EXPECT_EQ(ReadInkText(light, 320, 380, 39, 3), "A luz do Sol viaja 8min 15s at~ a Terra");
  for (int a : {1, 25, 49}) EXPECT_EQ(light.At(50 + 10 * a, 250), 4) << a;
  const Xy edge = PointOnCircle(50, 250, 500, 4, Rounding::CoordinatesHalfAway);  // the last arc, just off the line
  EXPECT_TRUE(Near(light, edge.x, edge.y, 4));
  EXPECT_EQ(light.At(550, 250), 3);  // the Earth drawn again over the last arc
  EXPECT_EQ(light.At(554, 250), 14);
  EXPECT_TRUE(EndsWithFarewell(run));
}

}  // namespace
}  // namespace animtest
