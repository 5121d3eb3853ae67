// Drawing cost of DuskKind and SignRing, to hold against their waits: one
// step of a DuskKind twilight run (the Sun drawn, erased, the wedge grown;
// 800 ms at speed 5, 247 ms at speed 9) and of its day (the Sun's disc drawn
// and erased; 40 and 12 ms), and SignRing's ring drawings: the 12
// constellations (1500 ms a constellation at speed 5), the 12 signs (1000 ms
// a sign) and one precession step (the Sun stepped back and the turned ring,
// 14 waits of 10 ms). The headless backend's delays take no real time, so
// what is measured is the drawing alone.
#include <benchmark/benchmark.h>

#include "duskfigures.h"
#include "vt/graph.h"
#include "vt/zodiac.h"

namespace {

using namespace vt;

void StartGraphics() {
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
}

void BM_DuskKindTwilightStep(benchmark::State& state) {
  StartGraphics();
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
  StartGraphics();
  int a = 0;
  for (auto _ : state) {
    dusk::SunDisc(320, a, 14);
    dusk::SunDisc(320, a, 0);
    a = a >= 181 ? 0 : a + 1;
  }
  CloseGraph();
}
BENCHMARK(BM_DuskKindDayStep)->Unit(benchmark::kMicrosecond);

void BM_SignRingZodiacRing(benchmark::State& state) {
  StartGraphics();
  const zodiac::RingSettings s;  // no waits
  for (auto _ : state) zodiac::DrawZodiacRing(s, 350, 250, 142, 157);
  CloseGraph();
}
BENCHMARK(BM_SignRingZodiacRing)->Unit(benchmark::kMicrosecond);

void BM_SignRingSignRing(benchmark::State& state) {
  StartGraphics();
  const zodiac::RingSettings s;
  for (auto _ : state) zodiac::DrawSignRing(s, 350, 250, 122, 137);
  CloseGraph();
}
BENCHMARK(BM_SignRingSignRing)->Unit(benchmark::kMicrosecond);

void BM_SignRingPrecessionStep(benchmark::State& state) {
  StartGraphics();
  const zodiac::RingSettings s;
  int shift = 1;
  for (auto _ : state) {
    zodiac::StepSunBack(s, 350, 250, 112, -shift);
    zodiac::DrawShiftedSignRing(s, 350, 250, 122, 137, shift);
    shift = shift >= 34 ? 1 : shift + 1;
  }
  CloseGraph();
}
BENCHMARK(BM_SignRingPrecessionStep)->Unit(benchmark::kMicrosecond);

}  // namespace
