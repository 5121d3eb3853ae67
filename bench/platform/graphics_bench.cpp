// The cost of the drawing operations that the scenes and animations lean on.
// The main runs them from build/bin, where the font files are.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vt/graph.h"
#include "vt/screen.h"

namespace {

using namespace vt;

// The static flag lets InitGraph run once for the whole process. The benchmarks here never close
// the graphics, so colours, line width, fonts and text alignment carry over from one to the next.
void Open() {
  static bool open = false;
  if (open) return;
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) {
    std::fprintf(stderr, "graphics did not start: run from the directory of the font files\n");
    std::exit(1);
  }
  open = true;
}

void BM_FloodFillFullScreen(benchmark::State& state) {
  Open();
  SetFillStyle(SolidFill, 2);
  for (auto _ : state) {
    // The clearing stays outside the timing, so each timed fill starts from a blank screen. No
    // pixel then has the border colour 4, and the fill spreads from the centre to the screen
    // edges.
    state.PauseTiming();
    ClearDevice();
    state.ResumeTiming();
    FloodFill(320, 240, 4);
    benchmark::DoNotOptimize(TheScreen().pixels.data());
  }
}
BENCHMARK(BM_FloodFillFullScreen)->Unit(benchmark::kMicrosecond);

void BM_FloodFillPatternDisc(benchmark::State& state) {
  Open();
  ClearDevice();
  SetColor(4);
  Circle(320, 240, 200);
  SetFillStyle(WideDotFill, 9);
  // The pattern is drawn in colour 9, not the border colour 4, so repeated fills without a
  // clearing still stop at the circle.
  for (auto _ : state) FloodFill(320, 240, 4);
}
BENCHMARK(BM_FloodFillPatternDisc)->Unit(benchmark::kMicrosecond);

void BM_ThousandLinesAcrossTheScreen(benchmark::State& state) {
  Open();
  ClearDevice();
  SetLineStyle(SolidLn, 0, NormWidth);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      // Colours run from 1 to 15 and never reach the background's 0. At i = 100 the colour is 11
      // and the line goes from (0, 220) to (639, 100).
      SetColor(1 + i % 15);
      Line(0, (i * 7) % 480, 639, (i * 13 + 240) % 480);
    }
  }
}
BENCHMARK(BM_ThousandLinesAcrossTheScreen)->Unit(benchmark::kMicrosecond);

void BM_ThousandThickLinesFarOffScreen(benchmark::State& state) {
  Open();
  ClearDevice();
  SetLineStyle(SolidLn, 0, ThickWidth);
  for (auto _ : state) {
    // Only 640 of some 200,000 columns are on the screen, so the cost depends on how Line treats
    // the parts outside it.
    for (int i = 0; i < 1000; ++i) Line(-100000, i % 480, 100000, (i * 13) % 480);
  }
  // Back to normal width, or the benchmarks that set no line style would draw thick lines.
  SetLineStyle(SolidLn, 0, NormWidth);
}
BENCHMARK(BM_ThousandThickLinesFarOffScreen)->Unit(benchmark::kMicrosecond);

void BM_Circle250(benchmark::State& state) {
  Open();
  ClearDevice();
  SetColor(14);
  // The lowest point would be at row 318 + 250 = 568, below the last row 479, so part of the
  // circle falls off the screen.
  for (auto _ : state) Circle(319, 318, 250);
}
BENCHMARK(BM_Circle250)->Unit(benchmark::kMicrosecond);

void BM_ThickHalfArc250(benchmark::State& state) {
  Open();
  ClearDevice();
  SetLineStyle(SolidLn, 0, ThickWidth);
  for (auto _ : state) Arc(319, 318, 0, 180, 252);
  SetLineStyle(SolidLn, 0, NormWidth);
}
BENCHMARK(BM_ThickHalfArc250)->Unit(benchmark::kMicrosecond);

void BM_PieSlice150(benchmark::State& state) {
  Open();
  ClearDevice();
  SetColor(4);
  SetFillStyle(SolidFill, 2);
  for (auto _ : state) PieSlice(320, 240, 20, 250, 150);
}
BENCHMARK(BM_PieSlice150)->Unit(benchmark::kMicrosecond);

// One step of a moving disc: put back the square under it, save the square at
// the new place, draw the disc of radius 5.
void BM_SpriteStep11(benchmark::State& state) {
  Open();
  ClearDevice();
  ImageBuffer under;
  int x = 100, y = 100;
  // The first pass puts a square back before it saves one, so the buffer must already hold the
  // background.
  GetImage(x - 5, y - 5, x + 5, y + 5, under);
  SetColor(14);
  SetFillStyle(SolidFill, 14);
  for (auto _ : state) {
    // Putting back comes before saving: neighbouring places share 10 of their 11 columns, and a
    // square saved first would contain the old disc.
    PutImage(x - 5, y - 5, under, NormalPut);
    x = x == 500 ? 100 : x + 1;
    GetImage(x - 5, y - 5, x + 5, y + 5, under);
    Sector(x, y, 0, 360, 5, 5);
  }
}
BENCHMARK(BM_SpriteStep11)->Unit(benchmark::kNanosecond);

void BM_Text30Font0(benchmark::State& state) {
  Open();
  ClearDevice();
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  const String text = "Trajetoria descrita pelo Sol. ";  // 30 characters
  for (auto _ : state) OutTextXY(200, 466, text);
}
BENCHMARK(BM_Text30Font0)->Unit(benchmark::kMicrosecond);

void BM_Text30Triplex3(benchmark::State& state) {
  Open();
  ClearDevice();
  SetTextStyle(TriplexFont, HorizDir, 3);
  SetTextJustify(CenterText, TopText);
  const String text = "Movimento Diurno do Sol de Sao";  // 30 characters
  for (auto _ : state) OutTextXY(319, 0, text);
  SetTextJustify(LeftText, TopText);
}
BENCHMARK(BM_Text30Triplex3)->Unit(benchmark::kMicrosecond);

// A whole sphere scene as the sphere programs build it: the title frame, the
// horizon circle drawn as 360 chords and flood-filled, the sky as a thick
// arc, a daily circle, labels in the small font and a caption bar.
void BM_SphereScene(benchmark::State& state) {
  Open();
  const int cx = 319, cy = 318, r = 250;
  for (auto _ : state) {
    ClearDevice();
    SetColor(6);
    SetLineStyle(SolidLn, 0, ThickWidth);
    Rectangle(0, 0, 639, 479);
    SetLineStyle(SolidLn, 0, NormWidth);
    SetTextStyle(TriplexFont, HorizDir, 3);
    SetTextJustify(CenterText, TopText);
    OutTextXY(319, 0, "Movimento Diurno do Sol");
    SetTextJustify(LeftText, TopText);
    SetColor(2);
    // Starts at angle 0, the point (569, 318), where the chord for t = 360 also ends. The outline
    // must close, or the flood fill would leak out.
    int px = cx + r, py = cy;
    for (int t = 1; t <= 360; ++t) {
      const double a = t * static_cast<double>(kRadPerDegree);
      // The factor 0.34 flattens the circle to a half height of 85 rows. Sine is subtracted
      // because rows grow downwards: t = 90 lands near row 233.
      const int x = cx + static_cast<int>(r * std::cos(a)), y = cy - static_cast<int>(r * 0.34 * std::sin(a));
      Line(px, py, x, y);
      px = x;
      py = y;
    }
    SetFillStyle(SolidFill, 2);
    // Filled before the labels, because the fill stops only at colour 2 and would paint over those
    // inside the horizon.
    FloodFill(cx, cy, 2);
    SetColor(1);
    SetLineStyle(SolidLn, 0, ThickWidth);
    Arc(cx, cy, 0, 180, r + 2);
    SetLineStyle(SolidLn, 0, NormWidth);
    SetColor(14);
    Ellipse(cx, cy - 60, 0, 180, 230, 150);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(15);
    OutTextXY(cx + r - 15, cy - 15, "Leste");
    OutTextXY(cx - r - 15, cy + 3, "Oeste");
    OutTextXY(cx + 10, cy + 78, "Sul");
    OutTextXY(cx - 35, cy - 92, "Norte");
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetFillStyle(SolidFill, 14);
    Bar(2, 462, 637, 477);
    SetColor(0);
    // The caption's 42 characters are 8 pixels wide each, so starting 21 characters left of column
    // 320, at column 152, centres it.
    OutTextXY(320 - 8 * 21, 466, "Trajetoria descrita pelo Sol durante o dia");
  }
}
BENCHMARK(BM_SphereScene)->Unit(benchmark::kMicrosecond);

}  // namespace
