// Drawing cost of one comet frame, to hold against the frame delays: 5 ms in
// IceCloud (5 x 1 / DelayFactor) and 70 ms in TailGrow (0.7 x 100 /
// DelayFactor). A frame puts back the 121 x 121 square saved under the last
// figure, saves the square at the new place and draws the figure (tail
// sectors, coma and nucleus). The headless backend's delays take no real time,
// so a whole run measures the drawing and the key polls alone.
#include <benchmark/benchmark.h>

#include "benchkit.h"
#include "vt/comets.h"
#include "vt/graph.h"

namespace {

using namespace vt;
using namespace vt::comets;

// The graphics screen with the orbit the comet runs on.
void StartScene() {
  bench::StartGraphics();
  PlotOrbit(239, 184, 170, 110, 14);
}

// One frame at a fixed eccentric anomaly, over and over on the same place.
void BM_CometFrameAt(benchmark::State& state) {
  StartScene();
  const CometRun run = StagedRun(100, nullptr);
  CometSprite sprite;
  const int anomaly = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(DrawCometFrame(sprite, run, 239, 184, 170, 110, anomaly));
  CloseGraph();
}
// Aphelion (the nucleus alone), halfway, perihelion (coma 10, tail 54), and
// a tail across 0 degrees (two sectors).
BENCHMARK(BM_CometFrameAt)->Arg(180)->Arg(270)->Arg(360)->Arg(355)->Unit(benchmark::kMicrosecond);

// The frames of a whole orbit in turn, as the animation draws them.
void BM_CometOrbitFrames(benchmark::State& state) {
  StartScene();
  const CometRun run = StagedRun(100, nullptr);
  CometSprite sprite;
  int anomaly = 180;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawCometFrame(sprite, run, 239, 184, 170, 110, anomaly));
    anomaly = anomaly == 360 ? 1 : anomaly + 1;
  }
  state.SetItemsProcessed(state.iterations());
  CloseGraph();
}
BENCHMARK(BM_CometOrbitFrames)->Unit(benchmark::kMicrosecond);

// IceCloud's whole half orbit (180 frames) through MoveComet, delays and key
// polls included.
void BM_HalfOrbitRun(benchmark::State& state) {
  StartScene();
  char key = 0;
  for (auto _ : state) MoveComet(HalfOrbitRun(1), 188, 245, 200, 150, key);
  state.counters["frame_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * 180,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  CloseGraph();
}
BENCHMARK(BM_HalfOrbitRun)->Unit(benchmark::kMillisecond);

}  // namespace
