// Drawing cost of one animation step of GeoShape (the last step's figure
// erased in colour 0, the equator radius and the ellipse mended, the new
// figure computed and drawn; its delay is 500 ms a step) and of SpinOrb (one
// two-hour step: the Earth's marker and day sectors, the Moon, the inset, the
// erasing, and once a day the Earth's erasing and night half; its delay is
// 10 * (10 - speed) ms, 10 ms at speed 9). The headless backend's delays take
// no real time, so what is measured is the drawing alone.
#include <benchmark/benchmark.h>


#include "earthmoon.h"
#include "latitudes.h"
#include "vt/graph.h"
#include "vt/graphkit.h"

namespace {

using namespace vt;

void BM_GeoShapeStep(benchmark::State& state) {
  InitGraphics();
  geoshape::DrawEarthFigure();
  geoshape::DrawLatitudeBox();
  geoshape::LatitudeStep previous = geoshape::ComputeLatitudeStep(0);
  geoshape::DrawLatitudeFigure(previous, false);
  int g = 0;
  for (auto _ : state) {
    g = g == 90 ? 1 : g + 1;
    geoshape::DrawLatitudeFigure(previous, true);
    geoshape::MendEarth();
    previous = geoshape::ComputeLatitudeStep(g);
    geoshape::DrawLatitudeFigure(previous, false);
  }
  CloseGraph();
}
BENCHMARK(BM_GeoShapeStep)->Unit(benchmark::kMicrosecond);

void BM_SpinOrbStep(benchmark::State& state) {
  InitGraphicsBgiDir();
  SetTextStyle(SmallFont, HorizDir, 4);  // the run's font, for the inset's labels
  spinorb::DrawSunDisc();
  const spinorb::Point sun{ScreenMaxX / 2, ScreenMaxY / 2};
  long c = 0;
  int t = 0;
  spinorb::Point earth = spinorb::PointAt(sun, 130, t);
  for (auto _ : state) {
    const int k = 11 - static_cast<int>(c % 12);
    if (k == 11) {  // a new day: the last Earth erased, the night half drawn
      SetFillStyle(SolidFill, 0);
      SetColor(0);
      Sector(earth.x, earth.y, 0, 360, 29, 28);
      t = static_cast<int>(c / 12);
      earth = spinorb::PointAt(sun, 130, t);
      spinorb::DrawArcSector(earth.x, earth.y, t + 270, t + 450, 18, 8);
    }
    const spinorb::StepFigure fig = spinorb::DrawTwoHourStep(earth, t, k, spinorb::MoonAngle(c));
    spinorb::MoonPhaseInset(c);
    ++c;
    spinorb::EraseTwoHourStep(fig);
  }
  CloseGraph();
}
BENCHMARK(BM_SpinOrbStep)->Unit(benchmark::kMicrosecond);

}  // namespace
