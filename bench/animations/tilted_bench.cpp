// Drawing cost of the tilted-sphere programs, to hold against their waits:
// one step of Seasons' Sun (the Sun on the ecliptic, the Earth picture with
// its rays, the square put back; 100 ms at speed 5, 56 ms at speed 9), one
// point of a projected circle (5 ms at speed 5, 3 ms at speed 9), and one
// frame of AxisWob's cone (the saved scene, the axis, the Earth's equator;
// 50 ms). The headless backend's delays take no real time, so what is
// measured is the drawing alone.
#include <benchmark/benchmark.h>

#include "axiswobcone.h"
#include "benchkit.h"
#include "seasonsearth.h"
#include "vt/graph.h"
#include "vt/tilted.h"

namespace {

using namespace vt;
using namespace vt::tilted;

EdgeTable Table;
const CircleVariant kSeasons{.arithmetic = CircleArithmetic::Real48, .centreX = 150, .centreY = 180,
                             .edgeTable = &Table};

void BM_SeasonsSunStep(benchmark::State& state) {
  bench::StartGraphics();
  DrawSphereWithPlane(kSeasons, {.radius = 100, .globeRadius = 10});
  DrawCircleThickNear(kSeasons, 100, 67, 0, Real48(0.96), 4);
  ImageBuffer earth;
  seasons::DrawSeasonsEarth(350, 350, 50, 250, earth);
  const ProjectedCircle sun(kSeasons, 98, 67, 0, Real48(0.96));
  ImageBuffer under;
  long i = -98;
  for (auto _ : state) {
    const Point p = SunPosition(sun, Half::Near, i);
    SetColor(14);
    SetFillStyle(SolidFill, 14);
    DrawSunAt(kSeasons, Half::Near, p, under);
    seasons::DrawSeasonRays(350, 350, 50, 250, 12, Real48(Round(Real48(23.5) * Real48(i) / Real48(98))), earth, 0);
    RestoreSunSquare(p, under);
    i = i >= 94 ? -98 : i + 4;
  }
  CloseGraph();
}
BENCHMARK(BM_SeasonsSunStep)->Unit(benchmark::kMicrosecond);

// A whole equator in mode "C": 402 points.
void BM_ProjectedCircle402Points(benchmark::State& state) {
  bench::StartGraphics();
  for (auto _ : state) DrawProjectedCircle(kSeasons, 100, 90, 0, Real48(0.96), 2, 'C');
  state.SetItemsProcessed(402 * state.iterations());  // points
  CloseGraph();
}
BENCHMARK(BM_ProjectedCircle402Points)->Unit(benchmark::kMicrosecond);

void BM_AxisWobConeFrame(benchmark::State& state) {
  bench::StartGraphics();
  const Real48 degToRad(3.14159265358979323846L / 180);
  axiswob::DrawPrecessionFrame(degToRad);
  ImageBuffer scene;
  GetImage(180, 50, 460, 350, scene);
  int j = 0;
  for (auto _ : state) {
    axiswob::DrawConeFrame(degToRad, j, scene);
    j = (j + 1) % 181;
  }
  CloseGraph();
}
BENCHMARK(BM_AxisWobConeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
