// Drawing cost of SignRing's ring drawings, to hold against its waits: the 12
// constellations (1500 ms a constellation at speed 5), the 12 signs (1000 ms
// a sign) and one precession step (the Sun stepped back and the turned ring,
// 14 waits of 10 ms). The headless backend's delays take no real time, so
// what is measured is the drawing alone.
#include <benchmark/benchmark.h>

#include "benchkit.h"
#include "vt/graph.h"
#include "vt/zodiac.h"

namespace {

using namespace vt;

void BM_SignRingZodiacRing(benchmark::State& state) {
  bench::StartGraphics();
  const zodiac::RingSettings s;  // no waits
  for (auto _ : state) zodiac::DrawZodiacRing(s, 350, 250, 142, 157);
  CloseGraph();
}
BENCHMARK(BM_SignRingZodiacRing)->Unit(benchmark::kMicrosecond);

void BM_SignRingSignRing(benchmark::State& state) {
  bench::StartGraphics();
  const zodiac::RingSettings s;
  for (auto _ : state) zodiac::DrawSignRing(s, 350, 250, 122, 137);
  CloseGraph();
}
BENCHMARK(BM_SignRingSignRing)->Unit(benchmark::kMicrosecond);

void BM_SignRingPrecessionStep(benchmark::State& state) {
  bench::StartGraphics();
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
