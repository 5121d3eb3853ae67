// Drawing cost of the sphere view: one full daily circle, and the figures of a
// sun-sphere scene (floor, cardinal points, equator, meridian, the day's path,
// the date box and the ecliptic inset).
#include <benchmark/benchmark.h>


#include "benchkit.h"
#include "vt/graph.h"
#include "vt/sphereview.h"

namespace {

void BM_FullDiurnalCircle(benchmark::State& state) {
  vt::bench::StartGraphics();
  vt::SetColor(14);
  for (auto _ : state) vt::DrawDiurnalCircle(319, 318, 250, 0, 360, -23.5L, 15, 30, 20, 14);
  vt::CloseGraph();
}
BENCHMARK(BM_FullDiurnalCircle);

void BM_ProjectPoint(benchmark::State& state) {
  vt::Extended sa, ca, se, ce;
  vt::SetViewAngles(30, 20, sa, ca, se, ce);
  int depth, sx, sy;
  vt::Extended x = 12.5L;
  for (auto _ : state) {
    vt::ProjectPoint(319, 318, x, 100, 50, sa, ca, se, ce, depth, sx, sy);
    benchmark::DoNotOptimize(sx);
    benchmark::DoNotOptimize(sy);
  }
}
BENCHMARK(BM_ProjectPoint);

void BM_SceneFigures(benchmark::State& state) {
  vt::bench::StartGraphics();
  const vt::Extended lat = -23.5L, dec = 15, h = 30, v = 20;
  for (auto _ : state) {
    vt::ClearDevice();
    vt::ViewDay = 21;
    vt::ViewMonth = 3;
    vt::DrawDateBox();
    vt::DrawEclipticSphere(570, 80, 60, 10, 20);
    vt::DrawStarOnCircle(570, 80, 60, 180 - 90, 66.5L, 0, 10, 20, 4);
    vt::DrawDiurnalCircle(319, 318, 250, 0, 360, 90, 0, h, v, 2);  // the floor
    vt::SetFillStyle(vt::SolidFill, 2);
    vt::FloodFill(319, 318, 2);
    vt::DrawCardinalPoints(319, 318, 250, 15, h, v);
    vt::SetColor(4);
    vt::SetLineStyle(vt::SolidLn, 0, vt::ThickWidth);
    vt::DrawDiurnalCircle(319, 318, 250, 0, 180, lat, 0, h, v, 4);  // the equator
    vt::SetLineStyle(vt::SolidLn, 0, vt::NormWidth);
    vt::SetColor(9);
    vt::DrawVerticalCircle(319, 318, 250, -90, 90, 180, h, v, 9);  // the meridian
    vt::SetColor(14);
    vt::DrawDiurnalCircle(319, 318, 250, 0, 197, lat, dec, h, v, 14);  // the day's path
    vt::DrawGnomon(319, 318, 40, 15);
    int sx, sy;
    vt::DrawGnomonShadow(319, 318, 120, 40, lat, 30, dec, sx, sy);
  }
  vt::CloseGraph();
}
BENCHMARK(BM_SceneFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
