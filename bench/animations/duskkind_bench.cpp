// Drawing cost of DuskKind, to hold against its waits: one step of a twilight
// run (the Sun drawn, erased, the wedge grown; 800 ms at speed 5, 247 ms at
// speed 9) and of its day (the Sun's disc drawn and erased; 40 and 12 ms).
// The headless backend's delays take no real time, so what is measured is the
// drawing alone.
#include <benchmark/benchmark.h>

#include "duskfigures.h"
#include "benchkit.h"
#include "vt/graph.h"

namespace {

using namespace vt;

void BM_DuskKindTwilightStep(benchmark::State& state) {
  bench::StartGraphics();
  int a = 343;
  for (auto _ : state) {
    dusk::SunCircle(320, a, 14);
    dusk::SunCircle(320, a, 0);
    dusk::Wedge(320, 343, a, 8);
    a = a >= 347 ? 343 : a + 1;
  }
  CloseGraph();
}
BENCHMARK(BM_DuskKindTwilightStep)->Unit(benchmark::kMicrosecond);

void BM_DuskKindDayStep(benchmark::State& state) {
  bench::StartGraphics();
  int a = 0;
  for (auto _ : state) {
    dusk::SunDisc(320, a, 14);
    dusk::SunDisc(320, a, 0);
    a = a >= 181 ? 0 : a + 1;
  }
  CloseGraph();
}
BENCHMARK(BM_DuskKindDayStep)->Unit(benchmark::kMicrosecond);

}  // namespace
