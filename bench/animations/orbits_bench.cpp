// Drawing cost of one animation step of OrbLaws (per law; the second law's
// steps averaged over a sector and alone when they close one) and of one
// frame of Aspects (averaged over a synodic turn, triangles and their
// captions included), to hold against their delays: 50 ms a step in the
// first law, 100 ms in the second and third and 100 ms a frame in Aspects.
// The headless backend answers every caption at once and its delays take no
// real time, so what is measured is the drawing alone.
#include <benchmark/benchmark.h>

#include <string>

#include "aspectscenes.h"
#include "lawscenes.h"
#include "vt/graph.h"
#include "vt/headless.h"

namespace {

using namespace vt;

void StartHeadless() {
  orblaws::DelayScale = 1;
  aspects::DelayScale = 1;
}

void Answers() { headless::SetKeyScript(std::string(4096, 'c')); }

void Report(benchmark::State& state, unsigned delayMs, long steps) {
  const double n = static_cast<double>(steps);
  state.counters["step_us"] =
      benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.counters["delay_ms"] = delayMs;
}

void LawSteps(benchmark::State& state, orblaws::Law law, int warmUp) {
  StartHeadless();
  Answers();
  orblaws::LawScene scene;
  orblaws::StartLawScene(law, scene);
  for (int i = 0; i < warmUp; ++i) {
    orblaws::DrawLawStep(scene);
    orblaws::AdvanceLawScene(scene);
  }
  long steps = 0;
  for (auto _ : state) {
    orblaws::DrawLawStep(scene);
    orblaws::AdvanceLawScene(scene);
    ++steps;
  }
  Report(state, orblaws::StepDelay(scene), steps);
  CloseGraph();
}

void BM_OrbLawsFirstLawStep(benchmark::State& state) { LawSteps(state, orblaws::Law::First, 360); }
BENCHMARK(BM_OrbLawsFirstLawStep)->Unit(benchmark::kMicrosecond);

// After a whole turn, so every sector is already filled once.
void BM_OrbLawsSecondLawStep(benchmark::State& state) { LawSteps(state, orblaws::Law::Second, 360); }
BENCHMARK(BM_OrbLawsSecondLawStep)->Unit(benchmark::kMicrosecond);

// Only the steps that close a sector (its lines, the dotted flood fill, the Sun).
void BM_OrbLawsSecondLawSectorStep(benchmark::State& state) {
  StartHeadless();
  Answers();
  orblaws::LawScene scene;
  orblaws::StartLawScene(orblaws::Law::Second, scene);
  orblaws::DrawLawStep(scene);  // M 0, where the first sector starts
  orblaws::AdvanceLawScene(scene);
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 14; ++i) {
      orblaws::DrawLawStep(scene);
      orblaws::AdvanceLawScene(scene);
    }
    state.ResumeTiming();
    orblaws::DrawLawStep(scene);  // M a multiple of 15
    orblaws::AdvanceLawScene(scene);
    ++steps;
  }
  Report(state, orblaws::StepDelay(scene), steps);
  CloseGraph();
}
BENCHMARK(BM_OrbLawsSecondLawSectorStep)->Unit(benchmark::kMicrosecond);

void BM_OrbLawsThirdLawStep(benchmark::State& state) { LawSteps(state, orblaws::Law::Third, 360); }
BENCHMARK(BM_OrbLawsThirdLawStep)->Unit(benchmark::kMicrosecond);

void AspectFrames(benchmark::State& state, aspects::Planets planets) {
  StartHeadless();
  Answers();
  aspects::AspectScene scene;
  aspects::StartAspectScene(planets, scene);
  long frames = 0;
  for (auto _ : state) {
    aspects::DrawAspectFrame(scene);
    aspects::AdvanceAspectScene(scene);
    if (++frames % 2048 == 0) {
      state.PauseTiming();
      Answers();
      state.ResumeTiming();
    }
  }
  Report(state, aspects::FrameDelay(), frames);
  CloseGraph();
}

void BM_AspectsInnerFrame(benchmark::State& state) { AspectFrames(state, aspects::Planets::Inner); }
BENCHMARK(BM_AspectsInnerFrame)->Unit(benchmark::kMicrosecond);

void BM_AspectsOuterFrame(benchmark::State& state) { AspectFrames(state, aspects::Planets::Outer); }
BENCHMARK(BM_AspectsOuterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
