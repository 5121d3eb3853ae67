// Drawing cost of the Sun-sphere programs, to hold against their frame delays
// (1000 / speed^2 ms: 40 ms at speed 5, about 12 ms at speed 9): one step of
// the Sun's day animation (restore, save, disc, cardinal points), the same
// with ShadeDay's shadow and gnomon, and a whole SunSweep scene with every
// option on. The headless backend answers every key wait at once and its
// delays take no real time, so what is measured is the drawing alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "benchkit.h"
#include "vt/graph.h"
#include "vt/headless.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

constexpr int kPathStart = 0;
constexpr int kPathEnd = 180;  // an equinox at the equator: 181 steps

// The delays as the calibration measures them headless.
void StartHeadless() { DelayFactor = 1; }

SkyMotionValues Values(bool everyOption) {
  SkyMotionValues v;
  SkyMotionDefaults d;
  d.optionsYes = SunSweepOptionsYes();
  d.dateFromClock = false;
  SetSkyMotionDefaults(d, v);
  if (!everyOption) v.Flag(Option::stopAtMeridian) = kNao;  // no noon stop: the animation never waits
  ViewDay = 15;
  ViewMonth = 6;
  v.SpeedLevel = 9;
  v.FrameDelay = 1000.0L / 81;
  v.JulianDate = 2449883.5L;  // 15 June 1995
  SunEquatorial(v.JulianDate, v.SunRightAscension, v.SunDeclination);
  return v;
}

void RunSteps(benchmark::State& state, const SunDayVariant& day) {
  StartHeadless();
  bench::StartGraphics();
  SkyMotionValues v = Values(false);
  SunScene scene;
  scene.SunSpriteImage.assign(ImageSize(0, 0, 10, 10), 0);
  for (auto _ : state) AnimateSunDay(day, v, scene, 319, 318, 250, kPathStart, kPathEnd, 0, 0, 10, 20, 14);
  state.SetItemsProcessed(state.iterations() * (kPathEnd - kPathStart + 1));
  state.counters["step_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * (kPathEnd - kPathStart + 1),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                 benchmark::Counter::kIs1000);
  CloseGraph();
}

// One step of SunSweep's animation: the sprite restored and saved, the disc,
// the cardinal points drawn again.
void BM_SunDayStep(benchmark::State& state) { RunSteps(state, SunDayVariant{}); }
BENCHMARK(BM_SunDayStep)->Unit(benchmark::kMicrosecond);

// The same with a shadow erased and drawn and the gnomon drawn again.
void BM_SunDayStepWithShadow(benchmark::State& state) {
  SunDayVariant day;
  static int tipX = 319, tipY = 318;
  day.beforeDisc = [](int) {
    SetLineStyle(SolidLn, 0, ThickWidth);
    SetColor(2);
    Line(319, 318, tipX, tipY);
    SetLineStyle(SolidLn, 0, NormWidth);
  };
  day.afterDisc = [](int i) { DrawGnomonShadow(319, 318, 250, 50, -0.01L, 90 - i, 0, tipX, tipY); };
  day.endOfStep = [](int) { DrawGnomon(319, 318, 50, 4); };
  RunSteps(state, day);
}
BENCHMARK(BM_SunDayStepWithShadow)->Unit(benchmark::kMicrosecond);

// A whole SunSweep scene, every option on, every caption answered at once.
void BM_SunSweepScene(benchmark::State& state) {
  StartHeadless();
  const SunSceneVariant variant;
  SunScene scene;
  for (auto _ : state) {
    SkyMotionValues v = Values(true);
    headless::SetKeyScript(std::string(64, 'c'));
    DrawSunSphereScene(variant, v, scene);
  }
}
BENCHMARK(BM_SunSweepScene)->Unit(benchmark::kMillisecond);

}  // namespace
