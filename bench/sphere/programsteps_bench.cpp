// Drawing cost of one animation step of SunArcs, ViewHelp, SkyPose, OneStar
// and SunYear, to hold against their frame delays at speed 9 (1000 / 81 ms,
// about 12.3 ms, for the day animations; 2000 / 81 ms, about 24.7 ms, for
// SunYear's day). Each program runs whole, headless, from build/bin, twice:
// once ended by "F" after a few steps, once after many more; the difference
// of the processor time the two runs took over the difference of their steps
// is the cost of a step (averaged over the iterations). The headless delays
// take no real time, so what is measured is the step's drawing and its key
// poll.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "vt/testkit.h"

namespace {

struct Animation {
  std::string program;
  std::string formKeys;   // to speed 9 and a long path; then the go key
  std::string toSteps;    // the scene's keys up to the first step
  std::string afterStop;  // the keys after "F": back to the form, quit, farewell
  std::string clock;
  unsigned stepMs;        // the delay of one step at speed 9
  bool yearLoop;          // SunYear: the key is polled after the step's delay, and "F" ends at once
};

// Processor time (user and system) of the ended child processes, in seconds.
double ChildrenSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double RunSeconds(const Animation& a, int steps) {
  // The key that ends the animation reaches the poll of step `steps`.
  const unsigned at = (a.yearLoop ? steps : steps - 1) * a.stepMs;
  vt::testkit::RunOptions options;
  options.keys = " " + a.formKeys + a.toSteps + "{+" + std::to_string(at) + "}" + (a.yearLoop ? "F" : "xF") +
                 a.afterStop;
  options.clock = a.clock;
  const double before = ChildrenSeconds();
  const vt::testkit::RunResult run = vt::testkit::Run(a.program, options);
  if (run.exitCode != 0) std::abort();
  return ChildrenSeconds() - before;
}

void StepCost(benchmark::State& state, const Animation& a) {
  const int few = 10, many = a.yearLoop ? 80 : 350;
  for (auto _ : state) {
    const double shortRun = RunSeconds(a, few);
    const double longRun = RunSeconds(a, many);
    state.SetIterationTime((longRun - shortRun) / (many - few));
  }
  state.counters["frame_delay_ms"] = a.stepMs;
}

// The December solstice at latitude -70: the Sun never sets, its path is the
// whole circle (361 steps), and the cardinal points are drawn at each step.
const std::string kPolarSummer = "L-70{Enter}D21 12{Enter}T9{Enter}";
const std::string kClock = "1995-06-15 10:00:00";

// Every option of the scene on but the noon stop and the insets.
const Animation kSunArcs{"SunArcs", kPolarSummer + "OSP=", "ccccccc" "c", "R/ ", kClock, 12, false};
const Animation kViewHelp{"ViewHelp", kPolarSummer + "P=", "ccccccccccc" "c", "c/ ", kClock, 12, false};
const Animation kSkyPose{"SkyPose", kPolarSummer + "PN", "cccccccc" "c", "cK ", kClock, 12, false};
// A star that never sets at Sao Paulo: the whole circle too.
const Animation kOneStar{"OneStar", "D-70{Enter}T9{Enter}O=", "ccccccc" "c", "c/ ", kClock, 12, false};
// From 1 April: no season's caption before the 82nd day.
const Animation kSunYear{"SunYear", "T9{Enter}=", "cccccc", "/ ", "1995-04-01 10:00:00", 25, true};

}  // namespace

int main(int argc, char** argv) {
  setenv("VT_BACKEND", "headless", 1);
  for (const Animation* a : {&kSunArcs, &kViewHelp, &kSkyPose, &kOneStar, &kSunYear})
    benchmark::RegisterBenchmark(("StepOf" + a->program).c_str(), [a](benchmark::State& s) { StepCost(s, *a); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(20);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
